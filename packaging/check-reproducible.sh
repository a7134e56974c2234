#!/usr/bin/env bash
# Builds the last commit twice, from two clones in two folders of different names and depths,
# whose files carry times an hour apart, and checks that the two Debian packages are the same
# to the byte. On a difference it names the files that differ, and how; it also fails when a
# folder of either build shows up in a packaged file.
# Usage: check-reproducible.sh SOURCE_DIR
set -euo pipefail
source=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

commit=$(git -C "$source" rev-parse HEAD)
git -C "$source" diff --quiet HEAD -- || echo "note: uncommitted changes are not built, only $commit"
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)

# build <folder> <build folder name> <hours back>: the package of the commit, as <folder>/tendrelia.deb
build() {
    local tree=$1/tendrelia
    git clone -q --no-checkout "$source" "$tree"
    git -C "$tree" checkout -q --detach "$commit"
    if [ "$3" -gt 0 ]; then
        git -C "$tree" ls-files -z | (cd "$tree" && xargs -0 touch -h -d "$3 hours ago")
    fi
    cmake -S "$tree" -B "$tree/$2" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
        >"$1/build.log" 2>&1 || { cat "$1/build.log" >&2; fail "configuring in $1"; }
    cmake --build "$tree/$2" --parallel "${JOBS:-4}" >>"$1/build.log" 2>&1 ||
        { tail -50 "$1/build.log" >&2; fail "building in $1"; }
    (cd "$tree/$2" && cpack -G DEB -B "$1/out") >>"$1/build.log" 2>&1 || { tail -50 "$1/build.log" >&2; fail "cpack in $1"; }
    mv "$1"/out/*.deb "$1/tendrelia.deb"
}
build "$work/one" build 1
build "$work/a-second-folder/further/down" out-of-the-way 0
one=$work/one/tendrelia.deb two=$work/a-second-folder/further/down/tendrelia.deb

status=0
# No folder of either build, nor of the clones, in any packaged file.
for deb in "$one" "$two"; do
    root=${deb%.deb}.root
    dpkg-deb -R "$deb" "$root"
    if found=$(grep -rlaF -e "$work/one" -e "$work/a-second-folder" "$root"); then
        echo "a build folder is written in: ${found//$root/}" >&2
        status=1
    fi
done
if ! cmp -s "$one" "$two"; then
    status=1
    echo "the two packages differ ($(cmp "$one" "$two" | head -1)):" >&2
    # The archive's members, then the files' metadata, then their contents.
    diff <(ar tv "$one") <(ar tv "$two") | sed 's/^/  members: /' >&2 || true
    for part in ctrl-tarfile fsys-tarfile; do
        diff <(dpkg-deb --$part "$one" | tar -tv --full-time) <(dpkg-deb --$part "$two" | tar -tv --full-time) |
            sed "s/^/  $part: /" >&2 || true
    done
    diff -rq "${one%.deb}.root" "${two%.deb}.root" | sed "s|$work/||g; s/^/  contents: /" >&2 || true
fi
[ "$status" -eq 0 ] || fail "two builds of $commit give two packages"
echo "two builds of $commit, in two folders, give one package: sha256 $(sha256sum "$one" | cut -d' ' -f1)" \
    "and $(sha256sum "$two" | cut -d' ' -f1)"
