#!/usr/bin/env bash
# Unpacks Debian's own qt6-base source package of one version into a folder and prints the
# source tree's path. The package comes through a sources list of our own: the machine's apt
# setup is left as is. Used by qt-build.sh.
# Usage: scripts/qt-source.sh VERSION FOLDER
set -euo pipefail
version="$1" folder="$2"
mkdir -p "$folder/apt/lists/partial" "$folder/apt/cache/archives/partial" "$folder/apt/parts" "$folder/src"
printf 'deb-src http://deb.debian.org/debian %s main\n' bookworm bookworm-updates >"$folder/apt/sources.list"
printf 'deb-src http://deb.debian.org/debian-security bookworm-security main\n' >>"$folder/apt/sources.list"
apt=(-o "Dir::Etc::SourceList=$folder/apt/sources.list" -o "Dir::Etc::SourceParts=$folder/apt/parts"
    -o "Dir::State::Lists=$folder/apt/lists" -o "Dir::Cache=$folder/apt/cache"
    -o "APT::Sandbox::User=$(id -un)")
apt-get "${apt[@]}" -qq update >&2
# dpkg-source warns about Debian's own patches; only a failure is worth showing.
(cd "$folder/src" && apt-get "${apt[@]}" -qq source "qt6-base=$version") >"$folder/source.log" 2>&1 ||
    { cat "$folder/source.log" >&2; exit 1; }
find "$folder/src" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*'
