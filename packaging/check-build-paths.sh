#!/usr/bin/env bash
# Checks that files made for other machines name no folder of the machine that built them: the
# sources, the build and the Qt the build used (from its CMake cache); with --qt-build, the
# folder that Qt was built in too.
# Usage: packaging/check-build-paths.sh [--qt-build] <build folder> <source folder> <file>...
set -euo pipefail
qt_build=
if [ "${1:-}" = --qt-build ]; then
    qt_build=1
    shift
fi
build="$1" source="$2"
shift 2
qt="$(sed -n 's|^Qt6_DIR:PATH=\(.*\)/lib/cmake/Qt6$|\1|p' "$build/CMakeCache.txt")"
[ -n "$qt" ] || { echo "no Qt6_DIR in $build/CMakeCache.txt" >&2; exit 1; }
paths=("$(cd "$source" && pwd)" "$(cd "$build" && pwd)" "$qt")
# The folders Qt is built in lie beside it.
[ -z "$qt_build" ] || paths+=("$(dirname "$qt")")
for path in "${paths[@]}"; do
    if grep -q -a -F -- "$path" "$@"; then
        echo "a folder of the machine that built them is written in $(grep -l -a -F -- "$path" "$@" | tr '\n' ' '):" >&2
        grep -a -o -h -- "${path}[^[:cntrl:]\"]*" "$@" | sort -u | head -5 | sed 's/^/  /' >&2
        exit 1
    fi
done
