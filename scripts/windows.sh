#!/usr/bin/env bash
# Builds tendrelia.exe for 64-bit Windows on Debian 12 or 13 (build-windows/tendrelia.exe): one
# file, Qt and the C++ runtime linked in. Then checks it (CTest label "windows"): its icon and
# version information read back, and complete runs under Wine on the end-to-end suite's desktop.
#
# Qt, its cache and JOBS: as scripts/lib/cross.sh says.
set -euo pipefail
if [ $# -gt 0 ]; then
    echo "usage: scripts/windows.sh (no arguments; JOBS=N sets the parallel jobs)" >&2
    exit 2
fi
# shellcheck source=lib/cross.sh
. "$(dirname "$0")/lib/cross.sh"
scripts/setup.sh --tests --windows

toolchain="$root/cmake/mingw-w64.cmake"
# The host's moc, rcc and uic build the Windows Qt, so both are one version.
qt_version="$(host_qt_version)"
qt_options=(
    -DCMAKE_BUILD_TYPE=Release "${qt_static[@]}" -DFEATURE_static_runtime=ON "${qt_no_extras[@]}"
    # Nor OpenGL or Vulkan: Windows' own raster drawing is all it needs.
    -DINPUT_opengl=no -DFEATURE_opengl=OFF -DFEATURE_vulkan=OFF
    "${qt_modules_off[@]}"
    "${qt_bundled[@]}"
    # Debian's tarball leaves out the tablet library. Without direct2d there is no DirectWrite
    # font database, so only its 1.1 part goes.
    -DFEATURE_tabletevent=OFF -DFEATURE_direct2d1_1=OFF
    "${qt_cross_off[@]}"
)
start=$SECONDS
build_qt mingw "$toolchain" "$("$(toolchain_cxx "$toolchain")" -dumpfullversion)" "${qt_options[@]}"
echo "Qt for Windows: $qt"

# The program: the same sources and CMake project as on Linux. Qt's installed toolchain file
# names the one it was built with by its old path; the tree's own is handed on explicitly.
# (CMake preset "windows", which finds that Qt through TENDRELIA_WINDOWS_QT.)
export TENDRELIA_WINDOWS_QT="$qt"
build_program windows build-windows
exe="$root/build-windows/tendrelia.exe"
exe_seconds=$((SECONDS - start - qt_seconds))

# The checks run on Linux: a host build of the end-to-end suite, pointed at the .exe.
cmake --preset tests -B build-windows/check -DTENDRELIA_BENCH=OFF -DTENDRELIA_WINDOWS_EXE="$exe"
cmake --build build-windows/check --parallel "$jobs" --target tst_e2e_run
echo "tendrelia.exe: $(stat -c %s "$exe") bytes; Qt ready in $qt_seconds s, the program built in $exe_seconds s"
cd build-windows/check
ctest --output-on-failure --parallel "$jobs" --label-regex '^windows$'
