#!/usr/bin/env bash
# Runs the end-to-end suite and copies the screenshots that the README shows into docs/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --tests
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON >/dev/null
cmake --build build --parallel "$(nproc)" >/dev/null
(cd build && ctest -L e2e --output-on-failure --parallel "$(nproc)")

shots=build/tests/e2e/screenshots
# docs/<name>.png: the first end-to-end screenshot that matches one of these, in order.
chosen=(
    "welcome welcome"
    "question question-1-hf question-1-* question-*"
    "results results-revealed-hf results-revealed-*"
    "card card-1-hf card-1-* card-*"
)
status=0
for entry in "${chosen[@]}"; do
    read -r name patterns <<<"$entry"
    found=
    for pattern in $patterns; do
        for file in "$shots"/$pattern.png; do
            if [ -f "$file" ]; then
                found=$file
                break 2
            fi
        done
    done
    if [ -n "$found" ]; then
        cp "$found" "docs/$name.png"
        echo "docs/$name.png <- $found"
    else
        echo "no screenshot for docs/$name.png (looked for: $patterns)" >&2
        status=1
    fi
done
exit $status
