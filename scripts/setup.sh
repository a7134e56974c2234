#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing tendrelia need,
# only those that are missing; through sudo when not root. --tests, --assets, --bench,
# --windows and --web (any of them) add what the tests, the asset rendering, the benchmarks, the
# Windows build and the web build need; any other option is refused.
set -euo pipefail

packages=(
    # build
    cmake g++ make qt6-base-dev
    # run: Qt's GUI library with its X11 platform plugin and image plugins, and a face
    # metric-close to the layouts' one
    libqt6gui6 fonts-liberation2
)
for option in "$@"; do
    case $option in
        --tests | --assets | --bench | --windows | --web) ;;
        *) echo "setup.sh: unknown option $option (options: --tests --assets --bench --windows --web)" >&2; exit 2 ;;
    esac
done
for option in "$@"; do
    if [ "$option" = "--tests" ]; then
        packages+=(
            # end-to-end tests: a virtual X server, a light window manager, input and screenshots
            xvfb xauth openbox xdotool x11-utils x11-apps imagemagick
            # install and package checks: freedesktop validators, dpkg-shlibdeps for the .deb, the
            # Debian policy checker, the manual page reader and an XPath reader for the metainfo
            desktop-file-utils appstream dpkg-dev file lintian man-db groff-base libxml2-utils
            # the checked build: clang with its AddressSanitizer and UndefinedBehaviorSanitizer
            # runtimes (libclang-rt-dev: those of the release's own clang, whichever its version)
            libclang-rt-dev clang
            # the format check of the sources
            clang-format
            # the layouts' own face for the font tests: a free face renamed, by the font subsetter
            python3-fonttools
        )
    fi
    if [ "$option" = "--assets" ]; then
        packages+=(
            # assets/render-assets.sh: SVG rendering, JPEG and GIF encoding, header checks
            librsvg2-bin imagemagick python3
        )
    fi
    if [ "$option" = "--bench" ]; then
        packages+=(
            # benchmarks: a virtual X server and a window manager, the xcb extensions the outside
            # watcher uses, callgrind
            xvfb xauth openbox x11-utils libxcb1-dev libxcb-damage0-dev libxcb-xtest0-dev valgrind
        )
    fi
    if [ "$option" = "--windows" ]; then
        packages+=(
            # the Windows build: MinGW-w64 with posix threads, Ninja, and Qt's source package
            # unpacked by apt-get source (dpkg-source)
            g++-mingw-w64-x86-64-posix ninja-build dpkg-dev xz-utils
            # its checks: Wine to run it, pefile to read its resources back
            wine wine64 python3 python3-pefile
        )
    fi
    if [ "$option" = "--web" ]; then
        packages+=(
            # the web build: emscripten with the JavaScript parser its optimiser loads, Ninja, Qt's
            # source package unpacked by apt-get source (dpkg-source), the font subsetter, and
            # brotli for the page's files compressed beside them
            emscripten node-acorn ninja-build dpkg-dev xz-utils python3-fonttools fonts-liberation2 brotli
            # its checks: Chromium, headless, driven from node (with its npm) through puppeteer-core
            chromium nodejs
        )
        # Debian's npm is a package of its own; a node.js from elsewhere may bring its own npm.
        command -v npm >/dev/null || packages+=(npm)
    fi
done

if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
    echo "setup.sh: no apt-get or dpkg here: tendrelia is made on Debian 12 or 13" >&2
    exit 1
fi
missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
echo "Installing: ${missing[*]}"
# A fresh machine may be installing its own updates: wait for apt's lock rather than fail.
apt=(apt-get -o DPkg::Lock::Timeout=600)
"${sudo[@]}" "${apt[@]}" update -qq
# A release without one of them is not one the program is made on: say so, in one line.
unknown=()
for p in "${missing[@]}"; do
    candidate=$(LC_ALL=C apt-cache policy "$p" | sed -n 's/^ *Candidate: //p')
    [ -n "$candidate" ] && [ "$candidate" != "(none)" ] || unknown+=("$p")
done
if [ ${#unknown[@]} -gt 0 ]; then
    echo "setup.sh: this release has no ${unknown[*]}: tendrelia is made on Debian 12 or 13" >&2
    exit 1
fi
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" "${apt[@]}" install -y -qq --no-install-recommends --no-upgrade "${missing[@]}"
