# Writes the page with the size of the program it loads.
# Usage: cmake -DWASM=<tendrelia.wasm> -DIN=<index.html> -DOUT=<page> -P page.cmake
file(SIZE ${WASM} TENDRELIA_WASM_SIZE)
configure_file(${IN} ${OUT} @ONLY)
