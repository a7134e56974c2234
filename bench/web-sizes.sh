#!/usr/bin/env bash
# The web build's sizes (build-web/, made by scripts/web.sh), raw, gzipped (gzip -9) and brotli
# (brotli -q 11), as the page's compressed copies are made, and what each size step buys: the
# program linked again with every function built to unwind (asyncify without its list), at -Oz
# rather than -Os, without asyncify (which the message boxes need), binaryen's wasm-opt -Oz once
# more over the linked program, and the stand-in face cut down to the Western characters.
set -euo pipefail
cd "$(dirname "$0")/../build-web"
export NODE_PATH=/usr/share/nodejs EMSDK_PYTHON=/usr/bin/python3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

size() { # file: "raw / gzipped / brotli", in bytes and MB
    local raw gz br
    raw=$(stat -c %s "$1")
    gz=$(gzip -9 -n -c "$1" | wc -c)
    br=$(brotli -q 11 -c "$1" | wc -c)
    awk -v r="$raw" -v g="$gz" -v b="$br" 'BEGIN { printf "%d bytes (%.2f MB) raw, %d bytes (%.2f MB) gzipped, %d bytes (%.2f MB) brotli", r, r / 1e6, g, g / 1e6, b, b / 1e6 }'
}
echo "tendrelia.wasm as built (-Os, asyncify for the listed functions): $(size tendrelia.wasm)"
echo "tendrelia.js:                             $(size tendrelia.js)"

# The link command of the program, run again with one change, into the scratch folder.
link=$(ninja -t commands tendrelia | tail -1)
relink() { # description sed-expression
    local command
    command=$(sed -e "$2" -e "s| -o tendrelia.js | -o $work/tendrelia.js |" <<<"$link")
    (eval "$command") >/dev/null 2>&1 || { echo "$1: the link fails"; return; }
    echo "$1 $(size "$work/tendrelia.wasm")"
}
relink "linked with every function built to unwind:" 's/ -s ASYNCIFY_ONLY=[^ ]* / /'
relink "linked at -Oz:                            " 's/ -Os / -Oz /g'
relink "linked without asyncify:                  " 's/ -s ASYNCIFY -s ASYNCIFY_ONLY=[^ ]* / /'

wasm-opt -Oz --enable-mutable-globals --enable-sign-ext --enable-bulk-memory tendrelia.wasm -o "$work/opt.wasm" 2>/dev/null &&
    echo "wasm-opt -Oz over it:                    $(size "$work/opt.wasm")" ||
    echo "wasm-opt -Oz over it: fails"

liberation=$(sed -n 's/^TENDRELIA_LIBERATION_DIR:PATH=//p' CMakeCache.txt)
full=$(cat "$liberation"/LiberationSans-{Regular,Bold,Italic,BoldItalic}.ttf | gzip -9 | wc -c)
cut=$(cat webfonts/TendreliaSans-{Regular,Bold,Italic,BoldItalic}.ttf | gzip -9 | wc -c)
echo "the four faces gzipped: $full bytes whole, $cut bytes cut down to the Western characters"
