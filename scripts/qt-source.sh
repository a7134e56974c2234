#!/usr/bin/env bash
# Unpacks Debian's own qt6-base source package of one version into a folder and prints the
# source tree's path. The package comes through a sources list of our own, the source twin of
# the Debian suites the machine installs from, through the same mirrors: so the release is the
# machine's own and its apt setup is left as is. Used by qt-build.sh.
# Usage: scripts/qt-source.sh VERSION FOLDER
set -euo pipefail
version="$1" folder="$2"
mkdir -p "$folder/apt/lists/partial" "$folder/apt/cache/archives/partial" "$folder/apt/parts" "$folder/src"
# Debian's own key signs them, whether or not the machine trusts it for every source.
keyring=/usr/share/keyrings/debian-archive-keyring.gpg
signed=
[ ! -f "$keyring" ] || signed="[signed-by=$keyring] "
apt-get indextargets --format '$(REPO_URI) $(RELEASE)' 'Created-By: Packages' 'Origin: Debian' 'Component: main' |
    sort -u | sed "s|^|deb-src $signed|; s|\$| main|" >"$folder/apt/sources.list"
if [ ! -s "$folder/apt/sources.list" ]; then
    echo "qt-source.sh: no Debian suite in this machine's apt sources (apt-get update first?)" >&2
    exit 1
fi
apt=(-o "Dir::Etc::SourceList=$folder/apt/sources.list" -o "Dir::Etc::SourceParts=$folder/apt/parts"
    -o "Dir::State::Lists=$folder/apt/lists" -o "Dir::Cache=$folder/apt/cache"
    -o "APT::Sandbox::User=$(id -un)")
apt-get "${apt[@]}" -qq update >&2
# dpkg-source warns about Debian's own patches; only a failure is worth showing.
(cd "$folder/src" && apt-get "${apt[@]}" -qq source "qt6-base=$version") >"$folder/source.log" 2>&1 ||
    { cat "$folder/source.log" >&2; exit 1; }
find "$folder/src" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*'
