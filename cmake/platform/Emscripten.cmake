# The web page: the program built with emscripten and the page around it, in the build folder as
# a static server serves it and installed likewise (no package). Included from the top
# folder, once the program's targets are defined.

# The web platform has none of the system's faces: the stand-in for the layouts' face goes
# inside the program.
include(${PROJECT_SOURCE_DIR}/cmake/standin-face.cmake)
if(NOT TENDRELIA_LIBERATION_DIR)
    message(FATAL_ERROR "The web build needs Liberation Sans 2: run scripts/setup.sh --web")
endif()
tendrelia_standin_face(standin_fonts ${PROJECT_BINARY_DIR}/webfonts TendreliaSans)
# Qt's web platform has a resource "wasmfonts" of its own.
qt_add_resources(tendrelia_core "tendrelia_webfonts"
    PREFIX "/webfonts"
    BASE ${PROJECT_BINARY_DIR}/webfonts
    FILES ${standin_fonts})

# A message box's exec() must come back with the answer to the handler that opened it: the
# event loop nests through asyncify.
target_link_options(tendrelia PRIVATE "SHELL:-s ASYNCIFY")
# Only the functions that can be on the stack then are built to unwind and wind back up.
set(suspending_list ${PROJECT_SOURCE_DIR}/packaging/web/suspending-functions.txt)
file(STRINGS ${suspending_list} suspending REGEX "^[^#]")
list(JOIN suspending "\n" suspending)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/suspending-functions.txt CONTENT "${suspending}\n" @ONLY)
target_link_options(tendrelia PRIVATE
    "SHELL:-s ASYNCIFY_ONLY=@suspending-functions.txt")
set_property(TARGET tendrelia APPEND PROPERTY LINK_DEPENDS ${suspending_list})
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${suspending_list})
# The functions' names by their numbers, beside the program but not installed: the web checks
# name what is on the stack while a box waits.
target_link_options(tendrelia PRIVATE --emit-symbol-map)
# No WebGL extension is turned on unasked (the program draws with WebGL 2's own calls): turning
# them all on takes the page a tenth of a second.
target_link_options(tendrelia PRIVATE "SHELL:-s GL_SUPPORT_AUTOMATIC_ENABLE_EXTENSIONS=0"
    "SHELL:-s GL_SUPPORT_SIMPLE_ENABLE_EXTENSIONS=0")
# The page's loader hands its settings to the program as its environment: the scale factor of a
# small screen.
set_target_properties(tendrelia PROPERTIES QT_WASM_EXTRA_EXPORTED_METHODS ENV)
# Nothing is made from text at run time (the page forbids eval): embind's calls are plain
# functions.
target_link_options(tendrelia PRIVATE "SHELL:-s DYNAMIC_EXECUTION=0")
# The heap starts at what a run on a desktop's page takes, 16 MB, and grows if it must (a
# phone's screen, with three device pixels to one CSS pixel, takes about twice that); Qt's
# default is 50 MB.
set_target_properties(tendrelia PROPERTIES QT_WASM_INITIAL_MEMORY 16MB)

# The page's files, each made here into the build folder: our page and loader in the place of
# Qt's, and the stand-in face's licence beside the program that carries it, copied from
# packaging/web/; the page, which names the size of the program for the share received while it
# comes; the page's icon, the program's own; and the program, as the link writes it.
set(page_copies page.css page.js loader.js TendreliaSans-LICENSE.txt)
set(page_files ${page_copies} index.html tendrelia.svg tendrelia.js tendrelia.wasm)

set(page_made)
foreach(file ${page_copies})
    add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/${file}
        COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/packaging/web/${file} ${PROJECT_BINARY_DIR}/${file}
        DEPENDS ${PROJECT_SOURCE_DIR}/packaging/web/${file}
        VERBATIM)
    list(APPEND page_made ${PROJECT_BINARY_DIR}/${file})
endforeach()
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/index.html
    COMMAND ${CMAKE_COMMAND} -DWASM=$<TARGET_FILE_DIR:tendrelia>/tendrelia.wasm
        -DIN=${PROJECT_SOURCE_DIR}/packaging/web/index.html -DOUT=${PROJECT_BINARY_DIR}/index.html
        -P ${PROJECT_SOURCE_DIR}/packaging/web/page.cmake
    DEPENDS ${PROJECT_SOURCE_DIR}/packaging/web/index.html ${PROJECT_SOURCE_DIR}/packaging/web/page.cmake
        tendrelia $<TARGET_FILE:tendrelia>
    VERBATIM)
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/tendrelia.svg
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/assets/src/icon.svg ${PROJECT_BINARY_DIR}/tendrelia.svg
    DEPENDS ${PROJECT_SOURCE_DIR}/assets/src/icon.svg
    VERBATIM)
list(APPEND page_made ${PROJECT_BINARY_DIR}/index.html ${PROJECT_BINARY_DIR}/tendrelia.svg)
# The link writes the .wasm beside the .js and Qt's own page, logo and loader, which ours
# replace: named here, so that a first build knows where the compressed copy's input comes from.
add_custom_command(TARGET tendrelia POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E rm -f $<TARGET_FILE_DIR:tendrelia>/tendrelia.html
        $<TARGET_FILE_DIR:tendrelia>/qtlogo.svg $<TARGET_FILE_DIR:tendrelia>/qtloader.js
    BYPRODUCTS ${PROJECT_BINARY_DIR}/tendrelia.wasm
    VERBATIM)

# Each file also compressed beside it, for a server that sends a browser what it accepts: gzip
# and brotli at their best, with no time stamp.
find_program(TENDRELIA_GZIP gzip REQUIRED)
find_program(TENDRELIA_BROTLI brotli REQUIRED)
set(compressed)
foreach(file ${page_files})
    set(plain ${PROJECT_BINARY_DIR}/${file})
    add_custom_command(OUTPUT ${plain}.gz ${plain}.br
        COMMAND ${TENDRELIA_GZIP} -9 -n -k -f ${plain}
        COMMAND ${TENDRELIA_BROTLI} -q 11 -k -f ${plain}
        DEPENDS ${plain} tendrelia
        VERBATIM)
    list(APPEND compressed ${plain}.gz ${plain}.br)
endforeach()
add_custom_target(tendrelia_page ALL DEPENDS ${page_made} ${compressed})

# Installed under the prefix as a static server serves it, each file with its gzip and brotli
# copies, for a server that sends them as they are.
foreach(file ${page_files})
    set(plain ${PROJECT_BINARY_DIR}/${file})
    install(FILES ${plain} ${plain}.gz ${plain}.br DESTINATION .)
endforeach()
