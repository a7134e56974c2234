#!/usr/bin/env bash
# Installs what is missing, builds tendrelia (CMake preset "default", build/) and starts it.
# JOBS sets the parallel jobs (the number of processors by default).
set -euo pipefail
if [ $# -gt 0 ]; then
    echo "usage: scripts/start.sh (no arguments; JOBS=N sets the parallel jobs)" >&2
    exit 2
fi
cd "$(dirname "$0")/.."
jobs="${JOBS:-$(nproc)}"
scripts/setup.sh
cmake --preset default
cmake --build --preset default --parallel "$jobs"
exec build/tendrelia
