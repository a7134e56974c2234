#!/usr/bin/env bash
# Builds the Debian package of a build and checks its control fields, its dependencies (found
# by dpkg-shlibdeps from the libraries the program links, plus what it loads at run time) and
# the files it installs; and that lintian finds neither an error nor a warning in it.
# Usage: check-package.sh BUILD_DIR SOURCE_DIR APP_ID VERSION
set -euo pipefail
build=$1 source=$2 id=$3 version=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# shellcheck source=check-lib.sh
. "$source/packaging/check-lib.sh"

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; fail "cpack"; }
deb=$(ls "$work"/*.deb)
field() { dpkg-deb -f "$deb" "$1"; }

[ "$(field Package)" = tendrelia ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', not '$version'"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture is '$(field Architecture)'"
depends=$(field Depends)
echo "Depends: $depends"
# The X11 platform plugin, as the system installs it.
xcb=$(dpkg-query -S '*/platforms/libqxcb.so' | sed 's/[:,].*//')
for package in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 "$xcb" fonts-liberation2; do
    # Debian 13 renamed the libraries of the 64-bit time_t transition (libqt6core6t64): the same ones.
    depends_on "$depends" "$package" || depends_on "$depends" "${package}t64" ||
        fail "Depends lacks $package: apt installs the program without it"
done
# No other platform plugin: that package holds the VNC one, which serves the windows to the network.
if depends_on "$depends" qt6-qpa-plugins; then
    fail "Depends names qt6-qpa-plugins"
fi

contents=$(dpkg-deb -c "$deb" | awk '{ print $6 }')
for path in ./usr/games/tendrelia ./usr/share/applications/$id.desktop ./usr/share/metainfo/$id.metainfo.xml \
    ./usr/share/icons/hicolor/{16x16,32x32,48x48,256x256}/apps/$id.png ./usr/share/icons/hicolor/scalable/apps/$id.svg \
    ./usr/share/man/man6/tendrelia.6.gz ./usr/share/man/fr/man6/tendrelia.6.gz \
    ./usr/share/doc/tendrelia/copyright ./usr/share/doc/tendrelia/changelog.gz; do
    grep -qx "$path" <<<"$contents" || fail "the package lacks $path"
done

# Unpacked, the program finds every library it links.
dpkg-deb -x "$deb" "$work/root"
if ldd "$work/root/usr/games/tendrelia" | grep -q 'not found'; then
    ldd "$work/root/usr/games/tendrelia" >&2
    fail "unresolved libraries"
fi
# The program finds Qt where the system keeps it, with no search path of its own.
if readelf -d "$work/root/usr/games/tendrelia" | grep -Eq '\((RPATH|RUNPATH)\)'; then
    readelf -d "$work/root/usr/games/tendrelia" | grep -E '\((RPATH|RUNPATH)\)' >&2
    fail "the program carries a library search path"
fi
# Debian's policy checker, every tag shown; informational notes are not counted.
lintian --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 || true
grep -v 'running with root privileges is not recommended' "$work/lintian.log" || true
if grep -q '^[EW]: ' "$work/lintian.log"; then
    fail "lintian reports errors or warnings"
fi
lintian --fail-on error,warning "$deb" >/dev/null 2>&1 || fail "lintian fails the package"
echo "package $(basename "$deb") is complete and lintian-clean"
