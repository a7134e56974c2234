#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks what a desktop finds there
# (packaging/check-installed.sh).
# Usage: check-install.sh BUILD_DIR SOURCE_DIR APP_ID GAMES_DIR VERSION QT_OPTIONS_LIST
set -euo pipefail
build=$1 source=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
"$source/packaging/check-installed.sh" "$prefix" "$source" "${@:3}"
