#!/usr/bin/env bash
# Installs what is missing, builds tendrelia with its tests (CMake preset "tests", build-tests/)
# and runs every test through CTest; then builds it again with AddressSanitizer and
# UndefinedBehaviorSanitizer (preset "sanitize", build-asan/) and runs the unit and soak suites
# in that build too. JOBS sets the parallel jobs (the number of processors by default).
set -euo pipefail
if [ $# -gt 0 ]; then
    echo "usage: scripts/test.sh (no arguments; JOBS=N sets the parallel jobs)" >&2
    exit 2
fi
cd "$(dirname "$0")/.."
scripts/setup.sh --tests
jobs="${JOBS:-$(nproc)}"

# The soak's figures: the summary line that each of its parts prints, as it is.
soak_figure() {
    local log="$1/Testing/Temporary/LastTest.log" label="$2"
    echo "soak ($label):"
    grep -h '^soak: [0-9]* sessions' "$log" | sed 's/^/  /' || echo "  no soak summary in $log"
}

cmake --preset tests
cmake --build --preset tests --parallel "$jobs"
# The figure is printed whether the tests passed or not; a failure still fails the script.
status=0
ctest --preset tests --parallel "$jobs" || status=$?
soak_figure build-tests "build-tests"
[ "$status" -eq 0 ] || exit "$status"

# clang, not g++: g++ 12's bounds check miscompiles a call through an array of member
# function pointers (it reads the index before computing it).
# It keeps Q_ASSERT too: a window created twice stops the run there.
cmake --preset sanitize
cmake --build --preset sanitize --parallel "$jobs"
ctest --preset sanitize --parallel "$jobs" || status=$?
soak_figure build-asan "AddressSanitizer + UndefinedBehaviorSanitizer"
[ "$status" -eq 0 ] || exit "$status"
echo "sanitizers: unit and soak suites clean"
