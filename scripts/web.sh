#!/usr/bin/env bash
# Builds tendrelia for the web on Debian 12 (build-web/: the page, its style and scripts, the
# program's .js and .wasm, each with its gzip and brotli copies, which any static web server can
# serve as they are), with Debian's emscripten; on a release whose Qt is 6.5 or later it stops at
# once, in one line. Then
# checks it (CTest label "web"): complete runs in headless Chromium, driven by real mouse,
# keyboard and touch events.
#
# Qt, its cache and JOBS: as scripts/lib/cross.sh says.
# Usage: scripts/web.sh [--serve]   (--serve: installs the page into build-web/site/ and serves it
# on 127.0.0.1 instead of checking, as scripts/serve-web.py does; PORT sets the port, 8000 by
# default)
set -euo pipefail
serve=
for option in "$@"; do
    case $option in
        --serve) serve=1 ;;
        *) echo "usage: scripts/web.sh [--serve]" >&2; exit 2 ;;
    esac
done
# shellcheck source=lib/cross.sh
. "$(dirname "$0")/lib/cross.sh"
# The page and its checks are made for Qt 6.4's web platform, Debian 12's, which draws every
# window on the page's one canvas. Qt 6.5 and later make each window an element of the page and
# start the program otherwise (qtLoad()): with such a Qt, say so before building anything, and
# before installing anything where apt already knows the release's Qt.
refuse_later_qt() {
    if [ -n "$1" ] && [ "$1" != "(none)" ] && dpkg --compare-versions "$1" ge 6.5~; then
        echo "web.sh: the web build needs Debian 12 (Qt 6.4): the page is made for Qt 6.4's web platform, this release has Qt $1" >&2
        exit 1
    fi
}
release_qt=$({ dpkg-query -W -f='${db:Status-Abbrev} ${Version}' qt6-base-dev 2>/dev/null || true; } | sed -n 's/^ii *//p')
[ -n "$release_qt" ] ||
    release_qt=$({ LC_ALL=C apt-cache policy qt6-base-dev 2>/dev/null || true; } | sed -n 's/^ *Candidate: //p')
refuse_later_qt "$release_qt"
scripts/setup.sh --tests --web

emscripten=/usr/share/emscripten
toolchain="$emscripten/cmake/Modules/Platform/Emscripten.cmake"
# emcc's JavaScript optimiser finds Debian's acorn there; Debian's python runs emcc; wasm-opt
# takes no more threads than the build.
export NODE_PATH=/usr/share/nodejs EMSDK_PYTHON=/usr/bin/python3 BINARYEN_CORES="$jobs"
export EMSCRIPTEN="$emscripten"
qt_version="$(host_qt_version)"
refuse_later_qt "$qt_version"
qt_options=(
    -DCMAKE_BUILD_TYPE=MinSizeRel "${qt_static[@]}" -DFEATURE_thread=OFF "${qt_no_extras[@]}"
    # OpenGL stays: the web platform draws through WebGL.
    "${qt_modules_off[@]}"
    # Nor any widget, dialog or format beyond labels, frames, option and push buttons, message
    # boxes, pictures and timers: the static link keeps what the styles name of them. Qt 6.4
    # needs its main window, tool bar and menu bar to build at all, and the web platform its
    # MIME types and file-system model.
    -DFEATURE_style_stylesheet=OFF -DFEATURE_textedit=OFF
    -DFEATURE_dockwidget=OFF -DFEATURE_mdiarea=OFF
    -DFEATURE_statusbar=OFF -DFEATURE_toolbox=OFF -DFEATURE_tabwidget=OFF -DFEATURE_calendarwidget=OFF
    -DFEATURE_datetimeedit=OFF -DFEATURE_spinbox=OFF -DFEATURE_combobox=OFF -DFEATURE_colordialog=OFF
    -DFEATURE_filedialog=OFF -DFEATURE_fontdialog=OFF -DFEATURE_inputdialog=OFF
    -DFEATURE_errormessage=OFF -DFEATURE_progressdialog=OFF -DFEATURE_wizard=OFF -DFEATURE_undoview=OFF
    -DFEATURE_columnview=OFF -DFEATURE_treewidget=OFF -DFEATURE_listwidget=OFF -DFEATURE_tablewidget=OFF
    -DFEATURE_datawidgetmapper=OFF -DFEATURE_completer=OFF -DFEATURE_lcdnumber=OFF -DFEATURE_dial=OFF
    -DFEATURE_graphicsview=OFF -DFEATURE_splashscreen=OFF -DFEATURE_splitter=OFF
    -DFEATURE_keysequenceedit=OFF -DFEATURE_commandlinkbutton=OFF -DFEATURE_rubberband=OFF
    -DFEATURE_whatsthis=OFF -DFEATURE_systemtrayicon=OFF -DFEATURE_pdf=OFF
    -DFEATURE_textodfwriter=OFF -DFEATURE_textmarkdownreader=OFF -DFEATURE_textmarkdownwriter=OFF
    -DFEATURE_movie=OFF -DFEATURE_imageformat_ppm=OFF -DFEATURE_imageformat_xbm=OFF
    -DFEATURE_jalalicalendar=OFF -DFEATURE_islamiccivilcalendar=OFF
    -DFEATURE_xmlstream=OFF -DFEATURE_sessionmanager=OFF -DFEATURE_undocommand=OFF
    # Nor the Fusion style (the program sets the Windows one before any window), the shared
    # basis of the Islamic calendars, nor the built-in MIME database (a third of a megabyte,
    # compressed: the program looks no file's type up).
    -DFEATURE_style_fusion=OFF -DFEATURE_hijricalendar=OFF -DFEATURE_mimetype_database=OFF
    # Qt's own copies: Debian's emscripten has no ports and a cache it never adds to.
    "${qt_bundled[@]}"
    "${qt_cross_off[@]}"
)
# Qt 6.8's MIME database, which the web platform needs, reads its XML with the stream reader.
if dpkg --compare-versions "$qt_version" ge 6.8; then
    qt_options=("${qt_options[@]/#-DFEATURE_xmlstream=OFF/-DFEATURE_xmlstream=ON}")
fi
# Qt's CMake looks for an emsdk: a folder with its .emscripten, naming the emscripten folder,
# which holds the compilers and the CMake files. Debian's are linked in.
export EMSDK="${XDG_CACHE_HOME:-$HOME/.cache}/tendrelia/emsdk"
mkdir -p "$EMSDK/emscripten"
printf "EMSCRIPTEN_ROOT = 'emscripten'\n" >"$EMSDK/.emscripten"
ln -sfn /usr/bin/emcc "$EMSDK/emscripten/emcc"
ln -sfn /usr/bin/em++ "$EMSDK/emscripten/em++"
ln -sfn "$emscripten/cmake" "$EMSDK/emscripten/cmake"

start=$SECONDS
# Where Qt has no option, a patch leaves out what the program never shows: the platform's
# embedded faces, the styles' PNG icons, the image encoders.
qt_patches=()
for patch in scripts/qt-patches/wasm-*.patch; do
    qt_patches+=(--patch "$patch")
done
build_qt wasm "$toolchain" "$(emcc --version | head -1)" \
    "${qt_patches[@]}" -DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten "${qt_options[@]}"
echo "Qt ready in $qt_seconds s: $qt"

# The program: the same sources and CMake project as on Linux, with Qt's own toolchain file,
# which hands on to emscripten's (CMake preset "web", which finds that Qt through
# TENDRELIA_WEB_QT).
export TENDRELIA_WEB_QT="$qt"
build_program web build-web
page_seconds=$((SECONDS - start - qt_seconds))
wasm="$root/build-web/tendrelia.wasm"
echo "tendrelia.wasm: $(stat -c %s "$wasm") bytes, $(stat -c %s "$wasm.gz") gzipped, $(stat -c %s "$wasm.br") brotli;" \
    "Qt ready in $qt_seconds s, the program built in $page_seconds s"

if [ -n "$serve" ]; then
    # The page as it installs, served with its compressed copies and its security policy: none
    # of the build's own files.
    port="${PORT:-8000}"
    rm -rf build-web/site
    cmake --install build-web --prefix build-web/site >/dev/null
    echo "Serving the installed page (build-web/site/); Ctrl+C ends. Open:"
    exec scripts/serve-web.py build-web/site "$port"
fi

# The checks: a host build makes each run's plan on Linux; Chromium, headless, repeats it on
# the page. puppeteer-core and pngjs come from npm as the lock file pins them.
cmake --preset tests -B build-web-check -DTENDRELIA_BENCH=OFF -DTENDRELIA_WEB_DIR="$root/build-web"
cmake --build build-web-check --parallel "$jobs" --target tst_web_plan
packages="$root/build-web-check/tests/web/packages"
(cd "$packages" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error)
echo "web.sh: $((SECONDS - start)) s in all before the checks"
cd build-web-check
ctest --output-on-failure --parallel "$jobs" --label-regex '^web$'
