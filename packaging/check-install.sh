#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks what a desktop finds there: the program,
# its desktop entry, its AppStream metainfo and its icons, each where freedesktop tools look;
# and its manual page, in English and in French.
# Usage: check-install.sh BUILD_DIR SOURCE_DIR APP_ID GAMES_DIR
set -euo pipefail
build=$1 source=$2 id=$3 games=$4
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

program=$prefix/$games/tendrelia
[ -x "$program" ] || fail "$games/tendrelia is not installed"

desktop=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
[ -f "$desktop" ] || fail "no desktop entry at share/applications/$id.desktop"
[ -f "$metainfo" ] || fail "no metainfo at share/metainfo/$id.metainfo.xml"
desktop-file-validate "$desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net --pedantic "$metainfo" || fail "appstreamcli validate"
appstreamcli validate-tree --no-net "$prefix" || fail "appstreamcli validate-tree"

# The entry starts the installed program by name and shows the installed icon.
entry() { sed -n "s/^$1=//p" "$desktop"; }
[ "$(entry Exec)" = tendrelia ] || fail "Exec is '$(entry Exec)'"
[ "$(entry Icon)" = "$id" ] || fail "Icon is '$(entry Icon)'"
[ "$(entry Name)" = "L'agence tendrelia" ] || fail "Name is '$(entry Name)'"
case ";$(entry Categories)" in *";Game;"*) ;; *) fail "Categories lack Game" ;; esac
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch $id.desktop"

# Every icon drawn for the program is installed, at the size its folder names.
icons=$prefix/share/icons/hicolor
count=0
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }'; }
for source_icon in "$source"/assets/icons/hicolor/*/apps/"$id".png; do
    [ -e "$source_icon" ] || continue
    size=$(basename "$(dirname "$(dirname "$source_icon")")")
    installed=$icons/$size/apps/$id.png
    [ -f "$installed" ] || fail "icon $size is not installed"
    [ "$(png_size "$installed")" = "$size" ] || fail "icon $size is $(png_size "$installed") pixels"
    count=$((count + 1))
done
for size in 16x16 32x32 48x48 64x64 128x128 256x256; do
    [ -f "$icons/$size/apps/$id.png" ] || fail "no $size icon"
done

# The manual page reads without a warning in both languages, and names every option of --help.
options=$("$program" --help | grep -o -- '^  -[^ ]*\(, --[^ ]*\)\?' | tr -d ',' | xargs)
[ -n "$options" ] || fail "--help lists no option"
for page in share/man/man6/tendrelia.6.gz share/man/fr/man6/tendrelia.6.gz; do
    [ -f "$prefix/$page" ] || fail "$page is not installed"
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$prefix/$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "$page: $warnings"
    text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -E UTF-8 -l "$prefix/$page" 2>/dev/null)
    grep -q '^TENDRELIA(6)' <<<"$text" || fail "$page is not tendrelia(6)"
    for option in $options; do
        grep -Eq -- "(^|[ ,(])$option([ ,)]|$)" <<<"$text" || fail "$page does not describe $option"
    done
done
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
    "$prefix/share/doc/tendrelia/copyright" || fail "no machine-readable copyright"

echo "installed and valid: $games/tendrelia, $id.desktop, $id.metainfo.xml, $count icons," \
    "tendrelia(6) in English and French ($options)"
