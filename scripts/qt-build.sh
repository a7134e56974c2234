#!/usr/bin/env bash
# Builds Debian's own Qt source of one version, statically, for another platform, once: into
# ${XDG_CACHE_HOME:-~/.cache}/tendrelia/ under a name that changes with the version, the
# compiler, the toolchain file, the options and this script; a later call that finds it complete
# reuses it. Prints the installed Qt's folder; all else goes to the standard error. JOBS sets
# the parallel jobs. Used by windows.sh and web.sh.
# Usage: scripts/qt-build.sh NAME VERSION TOOLCHAIN COMPILER [--patch FILE]... CONFIGURE-OPTION...
#   NAME: the platform's part of the folder's name; COMPILER: the compiler's version, as text;
#   --patch: a patch applied to the source first (patch -p1), where Qt has no option for it.
set -euo pipefail
name="$1" version="$2" toolchain="$3" compiler="$4"
shift 4
patches=()
while [ "${1:-}" = --patch ]; do
    patches+=("$(realpath "$2")")
    shift 2
done
cd "$(dirname "$0")/.."
jobs="${JOBS:-$(nproc)}"
cache="${XDG_CACHE_HOME:-$HOME/.cache}/tendrelia"
key="$({ printf '%s\n' "$version" "$compiler" "$@"; cat "$toolchain" "$0" ${patches[@]+"${patches[@]}"}; } | sha256sum | cut -c1-12)"
qt="$cache/qt-${version//[^A-Za-z0-9.+~-]/_}-$name-$key"

if [ ! -f "$qt/.complete" ]; then
    {
        echo "Building Qt $version ($name) into $qt (once)"
        mkdir -p "$cache"
        rm -rf "$qt"
        work="$(mktemp -d "$cache/qt-build.XXXXXX")"
        trap 'rm -rf "$work"' EXIT
        source="$(scripts/qt-source.sh "$version" "$work")"
        for patch in ${patches[@]+"${patches[@]}"}; do
            patch -p1 --quiet --directory="$source" <"$patch"
        done
        # No folder of this machine goes into the programs: Qt's paths to its sources (a few
        # assertion messages keep them) lose the build folder, and Qt is configured for a
        # prefix of no machine's, then installed into the cache (its CMake files find their
        # own place). The host's Qt of the same version gives moc, rcc and uic.
        cmake -G Ninja -S "$source" -B "$work/build" -Wno-dev \
            -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX=/qt \
            "-DCMAKE_C_FLAGS=-ffile-prefix-map=$work/=" "-DCMAKE_CXX_FLAGS=-ffile-prefix-map=$work/=" \
            -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake" \
            "$@" >"$work/configure.log" 2>&1 || { tail -40 "$work/configure.log"; exit 1; }
        cmake --build "$work/build" --parallel "$jobs"
        cmake --install "$work/build" --prefix "$qt" >/dev/null
        touch "$qt/.complete"
    } >&2
fi
echo "$qt"
