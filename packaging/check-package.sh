#!/usr/bin/env bash
# Builds the Debian package of a build and checks its control fields, its dependencies (found
# by dpkg-shlibdeps from the libraries the program links, plus what it loads at run time) and
# the files it installs.
# Usage: check-package.sh BUILD_DIR APP_ID
set -euo pipefail
build=$1 id=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; fail "cpack"; }
deb=$(ls "$work"/*.deb)
field() { dpkg-deb -f "$deb" "$1"; }

[ "$(field Package)" = tendrelia ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = 1.0.0.0 ] || fail "Version is '$(field Version)'"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture is '$(field Architecture)'"
depends=$(field Depends)
echo "Depends: $depends"
names=$(tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/[ (].*//')
for package in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins fonts-liberation2; do
    grep -Fqx "$package" <<<"$names" || fail "Depends lacks $package"
done

contents=$(dpkg-deb -c "$deb" | awk '{ print $6 }')
for path in ./usr/bin/tendrelia ./usr/share/applications/$id.desktop ./usr/share/metainfo/$id.metainfo.xml \
    ./usr/share/icons/hicolor/{16x16,32x32,48x48,256x256}/apps/$id.png; do
    grep -qx "$path" <<<"$contents" || fail "the package lacks $path"
done

# Unpacked, the program finds every library it links.
dpkg-deb -x "$deb" "$work/root"
if ldd "$work/root/usr/bin/tendrelia" | grep -q 'not found'; then
    ldd "$work/root/usr/bin/tendrelia" >&2
    fail "unresolved libraries"
fi
echo "package $(basename "$deb") is complete"
