#!/usr/bin/env bash
# Installs what is missing, builds tendrelia with its tests and runs every test through CTest;
# then builds it again with AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/) and
# runs the unit and soak suites in that build too.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --tests
jobs="$(nproc)"

# The soak's figures: the summary line that each of its parts prints, as it is.
soak_figure() {
    local log="$1/Testing/Temporary/LastTest.log" label="$2"
    echo "soak ($label):"
    grep -h '^soak: [0-9]* sessions' "$log" | sed 's/^/  /' || echo "  no soak summary in $log"
}

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON
cmake --build build --parallel "$jobs"
# The figure is printed whether the tests passed or not; a failure still fails the script.
status=0
(cd build && ctest --output-on-failure --parallel "$jobs") || status=$?
soak_figure build "build"
[ "$status" -eq 0 ] || exit "$status"

# clang, not g++: g++ 12's bounds check miscompiles a call through an array of member
# function pointers (it reads the index before computing it).
# It keeps Q_ASSERT too: a window created twice or a control missing from its definition
# stops the run there.
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON -DTENDRELIA_SANITIZE=ON \
    -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS=-DQT_FORCE_ASSERTS
cmake --build build-asan --parallel "$jobs"
(cd build-asan && ctest --output-on-failure --parallel "$jobs" --label-regex '^(unit|soak)$') || status=$?
soak_figure build-asan "AddressSanitizer + UndefinedBehaviorSanitizer"
[ "$status" -eq 0 ] || exit "$status"
echo "sanitizers: unit and soak suites clean"
