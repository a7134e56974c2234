#!/usr/bin/env bash
# Runs the end-to-end suite and copies the screenshots that the README shows into docs/.
# JOBS sets the parallel jobs (the number of processors by default).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --tests
jobs="${JOBS:-$(nproc)}"
cmake --preset tests >/dev/null
cmake --build --preset tests --parallel "$jobs" >/dev/null
ctest --preset tests --label-regex '^e2e$' --parallel "$jobs"

shots=build-tests/tests/e2e/screenshots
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
