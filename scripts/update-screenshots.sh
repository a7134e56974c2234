#!/usr/bin/env bash
# Runs the end-to-end suite and copies the screenshots that the README shows into docs/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --tests
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON >/dev/null
cmake --build build --parallel "$(nproc)" >/dev/null
(cd build && ctest -L e2e --output-on-failure --parallel "$(nproc)")

shots=build/tests/e2e/screenshots
# docs/<name>.png: the first of these end-to-end screenshots that exists.
chosen=(
    "welcome welcome"
    "question question-1 taille-1 taille"
    "results results-revealed results resultats"
    "card card-1 fiche-1 fiche"
)
status=0
for entry in "${chosen[@]}"; do
    read -r name candidates <<<"$entry"
    found=
    for candidate in $candidates; do
        if [ -f "$shots/$candidate.png" ]; then
            found=$shots/$candidate.png
            break
        fi
    done
    if [ -n "$found" ]; then
        cp "$found" "docs/$name.png"
        echo "docs/$name.png <- $found"
    else
        echo "no screenshot for docs/$name.png (looked for: $candidates)" >&2
        status=1
    fi
done
exit $status
