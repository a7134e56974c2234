# shellcheck shell=bash disable=SC2034,SC2154 # the scripts that source this use its names and give it qt_version
# What scripts/web.sh and scripts/windows.sh share, sourced by both once they have read their
# arguments: each builds tendrelia for another system on Debian, with a static Qt of its own.
#
# Qt comes from Debian's own source package of the host's Qt, built once, statically, by
# scripts/qt-build.sh into ${XDG_CACHE_HOME:-~/.cache}/tendrelia/ under a name that changes with
# its version, its options and patches, the compiler, the toolchain file and that script; a later
# run that finds it complete reuses it.
# JOBS sets the parallel jobs (the number of processors by default).

cd "$(dirname "${BASH_SOURCE[0]}")/../.." || exit
root="$PWD"
jobs="${JOBS:-$(nproc)}"

# The host's Qt, as its source package names it: the cross-built Qt is of the same version.
host_qt_version() {
    dpkg-query -W -f='${source:Version}' qt6-base-dev
}

# The C++ compiler a CMake toolchain file names.
toolchain_cxx() {
    cmake -DTOOLCHAIN="$1" -P scripts/lib/toolchain-cxx.cmake
}

# Qt's options that both builds give, in the order each gives them (the order is part of the
# cached Qt's name). A static Qt without its examples, tests and benchmarks.
qt_static=(-DBUILD_SHARED_LIBS=OFF)
qt_no_extras=(-DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF)
# Core, Gui and Widgets are all the program uses.
qt_modules_off=(
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_testlib=OFF
    -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_icu=OFF
    -DFEATURE_glib=OFF
)
# The image formats and the rest from Qt's own copies, nothing from the host.
qt_bundled=(
    -DFEATURE_system_zlib=OFF -DFEATURE_system_jpeg=OFF -DFEATURE_system_png=OFF
    -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF
    -DFEATURE_system_doubleconversion=OFF
)
# Debian turns the Android deployment tool back on when cross-compiling.
qt_cross_off=(-DFEATURE_androiddeployqt=OFF -DFEATURE_pkg_config=OFF)

# build_qt NAME TOOLCHAIN COMPILER ARGUMENT...: the cached Qt's folder in $qt, made first if it
# is not there yet, and the seconds that took in $qt_seconds.
build_qt() {
    local name="$1" toolchain="$2" compiler="$3" start=$SECONDS
    shift 3
    qt="$(JOBS="$jobs" scripts/qt-build.sh "$name" "$qt_version" "$toolchain" "$compiler" "$@")"
    qt_seconds=$((SECONDS - start))
}

# build_program PRESET FOLDER: the program with the CMake preset that finds $qt, in its build
# folder. A build folder set up with another Qt starts afresh: CMake keeps the Qt it found first.
build_program() {
    local preset="$1" folder="$2" fresh=()
    if [ -f "$folder/CMakeCache.txt" ] && ! grep -qxF "Qt6_DIR:PATH=$qt/lib/cmake/Qt6" "$folder/CMakeCache.txt"; then
        fresh=(--fresh)
    fi
    cmake --preset "$preset" "${fresh[@]}"
    cmake --build --preset "$preset" --parallel "$jobs"
}
