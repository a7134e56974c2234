#!/usr/bin/env bash
# Installs the web build into an empty folder and checks that it is the page a static server
# serves: the files listed in tests/support/packaging.sh, none of them empty, nothing else, and
# none of the program's or Qt's folders on the machine that built it written in them.
# Usage: packaging/check-web-install.sh <build-web> <source folder>
set -euo pipefail
build="$1" source="$2"
# shellcheck source=../tests/support/packaging.sh
. "$source/tests/support/packaging.sh"
folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT
cmake --install "$build" --prefix "$folder" >/dev/null
found="$(cd "$folder" && find . -mindepth 1 -printf '%P\n' | LC_ALL=C sort | tr '\n' ' ' | sed 's/ $//')"
if [ "$found" != "$web_files" ]; then
    echo "the installed page holds: $found" >&2
    echo "where it should hold:     $web_files" >&2
    exit 1
fi
for file in $web_files; do
    [ -s "$folder/$file" ] || { echo "the installed $file is empty" >&2; exit 1; }
done
# Nor any folder of the machine that built it. The folder where Qt was built stays in a few of
# HarfBuzz's function names kept as text: there an unnamed struct is named by its source file,
# which emscripten's clang 14 writes out whole, whatever -ffile-prefix-map says.
"$source/packaging/check-build-paths.sh" "$build" "$source" "$folder"/*
echo "the installed page: $found"
