#!/usr/bin/env bash
# Builds tendrelia.exe for 64-bit Windows on Debian 12 or 13 (build-windows/tendrelia.exe): one
# file, Qt and the C++ runtime linked in. Then checks it (CTest label "windows"): its icon and
# version information read back, and complete runs under Wine on the end-to-end suite's desktop.
#
# Qt comes from Debian's own source package of the host's Qt, built once, statically, by
# scripts/qt-build.sh into ${XDG_CACHE_HOME:-~/.cache}/tendrelia/ under a name that changes with
# its version, its options, the compiler, the toolchain file and that script; a later run that
# finds it complete reuses it.
# JOBS sets the parallel jobs (the number of processors by default).
set -euo pipefail
if [ $# -gt 0 ]; then
    echo "usage: scripts/windows.sh (no arguments; JOBS=N sets the parallel jobs)" >&2
    exit 2
fi
cd "$(dirname "$0")/.."
root="$PWD"
jobs="${JOBS:-$(nproc)}"
scripts/setup.sh --tests --windows

toolchain="$root/cmake/mingw-w64.cmake"
triplet=x86_64-w64-mingw32
# The host's moc, rcc and uic build the Windows Qt, so both are one version.
qt_version="$(dpkg-query -W -f='${source:Version}' qt6-base-dev)"
qt_options=(
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF -DFEATURE_static_runtime=ON
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    # Core, Gui and Widgets are all the program uses.
    -DINPUT_opengl=no -DFEATURE_opengl=OFF -DFEATURE_vulkan=OFF -DFEATURE_sql=OFF -DFEATURE_network=OFF
    -DFEATURE_dbus=OFF -DFEATURE_testlib=OFF -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF
    -DFEATURE_xml=OFF -DFEATURE_icu=OFF -DFEATURE_glib=OFF
    # The image formats and the rest from Qt's own copies, nothing from the host.
    -DFEATURE_system_zlib=OFF -DFEATURE_system_jpeg=OFF -DFEATURE_system_png=OFF
    -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF
    -DFEATURE_system_doubleconversion=OFF
    # Debian's tarball leaves out the tablet library. Without direct2d there is no DirectWrite
    # font database, so only its 1.1 part goes.
    -DFEATURE_tabletevent=OFF -DFEATURE_direct2d1_1=OFF
    # Debian turns the Android deployment tool back on when cross-compiling.
    -DFEATURE_androiddeployqt=OFF -DFEATURE_pkg_config=OFF
)
start=$SECONDS
qt="$(JOBS="$jobs" scripts/qt-build.sh mingw "$qt_version" "$toolchain" "$("$triplet-g++-posix" -dumpfullversion)" \
    "${qt_options[@]}")"
qt_seconds=$((SECONDS - start))
echo "Qt for Windows: $qt"

# The program: the same sources and CMake project as on Linux. Qt's installed toolchain file
# names the one it was built with by its old path; the tree's own is handed on explicitly.
# (CMake preset "windows", which finds that Qt through TENDRELIA_WINDOWS_QT.)
export TENDRELIA_WINDOWS_QT="$qt"
# A build folder set up with another Qt starts afresh: CMake keeps the Qt it found first.
fresh=()
if [ -f build-windows/CMakeCache.txt ] && ! grep -qxF "Qt6_DIR:PATH=$qt/lib/cmake/Qt6" build-windows/CMakeCache.txt; then
    fresh=(--fresh)
fi
cmake --preset windows "${fresh[@]}"
cmake --build --preset windows --parallel "$jobs"
exe="$root/build-windows/tendrelia.exe"
exe_seconds=$((SECONDS - start - qt_seconds))

# The checks run on Linux: a host build of the end-to-end suite, pointed at the .exe.
cmake --preset tests -B build-windows/check -DTENDRELIA_BENCH=OFF -DTENDRELIA_WINDOWS_EXE="$exe"
cmake --build build-windows/check --parallel "$jobs" --target tst_e2e_run
echo "tendrelia.exe: $(stat -c %s "$exe") bytes; Qt ready in $qt_seconds s, the program built in $exe_seconds s"
cd build-windows/check
ctest --output-on-failure --parallel "$jobs" --label-regex '^windows$'
