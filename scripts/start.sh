#!/usr/bin/env bash
# Installs what is missing, builds tendrelia (CMake preset "default", build/) and starts it.
# JOBS sets the parallel jobs (the number of processors by default).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${JOBS:-$(nproc)}"
scripts/setup.sh
cmake --preset default
cmake --build --preset default --parallel "$jobs"
exec build/tendrelia
