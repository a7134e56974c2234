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
# It finds Qt where the system keeps it, with no search path of its own.
! readelf -d "$program" | grep -E '\((RPATH|RUNPATH)\)' || fail "the installed program carries a library search path"

desktop=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
[ -f "$desktop" ] || fail "no desktop entry at share/applications/$id.desktop"
[ -f "$metainfo" ] || fail "no metainfo at share/metainfo/$id.metainfo.xml"
desktop-file-validate "$desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net --pedantic "$metainfo" || fail "appstreamcli validate"
appstreamcli validate-tree --no-net "$prefix" || fail "appstreamcli validate-tree"

# What the entry, the metainfo, the manual pages and the copyright say, against the values
# written out by hand in the tests' support folder.
# shellcheck source=../tests/support/packaging.sh
. "$source/tests/support/packaging.sh"
same() { # what value expected
    [ "$2" = "$3" ] || fail "$1 is '$2', not '$3'"
}

[ "$("$program" --version)" = "tendrelia $version" ] || fail "--version says '$("$program" --version)'"

# The entry starts the installed program by name, out of a terminal, among the games, with the
# installed icon and the program's names.
entry() { sed -n "s/^$(sed 's/[][]/\\&/g' <<<"$1")=//p" "$desktop"; }
for key in Exec Terminal Categories Icon Name Name[en] GenericName GenericName[en] StartupWMClass; do
    variable=entry_$(tr -d ']' <<<"$key" | tr '[' '_')
    same "the entry's $key" "$(entry "$key")" "${!variable}"
done

xpath() { xmllint --xpath "$1" "$metainfo"; }
same "the metainfo's id" "$(xpath 'string(/component/id)')" "$metainfo_id"
same "the metainfo's metadata_license" "$(xpath 'string(/component/metadata_license)')" "$metainfo_metadata_license"
same "the metainfo's project_license" "$(xpath 'string(/component/project_license)')" "$metainfo_project_license"
same "the metainfo's launchable" "$(xpath 'string(/component/launchable[@type="desktop-id"])')" \
    "$metainfo_launchable"
same "the metainfo's content rating" "$(xpath 'string(/component/content_rating/@type)')" "$metainfo_rating_type"
rating=$(xpath '/component/content_rating/content_attribute' |
    sed -n 's|.*<content_attribute id="\([^"]*\)">\([^<]*\)</content_attribute>.*|\1=\2|p' | sort | xargs)
same "the metainfo's content attributes" "$rating" "$metainfo_rating"
same "the metainfo's releases" "$(xpath 'count(/component/releases/release)')" 1
same "the metainfo's release" "$(xpath 'string(/component/releases/release/@version)')" "$version"
same "the metainfo's release date" "$(xpath 'string(/component/releases/release/@date)')" "$release_date"
same "the metainfo's release, against --version" \
    "tendrelia $(xpath 'string(/component/releases/release/@version)')" "$("$program" --version)"

copyright=$prefix/share/doc/tendrelia/copyright
same "the copyright's licences" "$(sed -n 's/^License: *//p' "$copyright" | sort -u | xargs)" "$copyright_license"
# The paragraph that gives the licence's text: its name, then the text.
licence_text=$(awk -v RS= -v name="License: $copyright_license" \
    'index($0, name "\n") == 1 { split($0, line, "\n"); sub(/^ +/, "", line[2]); print line[2]; exit }' "$copyright")
same "the copyright's licence text" "$licence_text" "$copyright_license_text_start"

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
# The drawing, for every other size.
scalable=$icons/scalable/apps/$id.svg
[ -f "$scalable" ] || fail "no scalable icon"
xmllint --noout "$scalable" || fail "the scalable icon is not well-formed"
same "the scalable icon's root" "$(xmllint --xpath 'local-name(/*)' "$scalable")" svg

# The manual page reads without a warning in both languages, and names every option of --help.
options=$("$program" --help | grep -o -- '^  -[^ ]*\(, --[^ ]*\)\?' | tr -d ',' | xargs)
[ -n "$options" ] || fail "--help lists no option"
# One line per option: its description, with the lines --help wraps it on joined.
help_descriptions=$("$program" --help | sed -n '/^Options:/,$p' | tail -n +2 |
    awk '/^  -/ { if (d) print d; sub(/^  -[^ ]*(, --[^ ]*)?( <[^>]*>)? +/, ""); d = $0; next }
         { sub(/^ +/, ""); d = d " " $0 } END { if (d) print d }')
for page in share/man/man6/tendrelia.6.gz share/man/fr/man6/tendrelia.6.gz; do
    [ -f "$prefix/$page" ] || fail "$page is not installed"
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$prefix/$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "$page: $warnings"
    text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -E UTF-8 -l "$prefix/$page" 2>/dev/null)
    grep -q '^TENDRELIA(6)' <<<"$text" || fail "$page is not tendrelia(6)"
    # The footer: the source with its version, as --version gives it, and the release date.
    footer=$(grep -v '^ *$' <<<"$text" | tail -1 | xargs)
    same "the footer of $page" "$footer" "$man_footer $release_date TENDRELIA(6)"
    same "the footer of $page, against --version" "${footer%% $release_date *}" "$("$program" --version)"
    # Each option's description, as --help gives it, quoted whole: read unwrapped.
    wide=$(LC_ALL=C.UTF-8 MANWIDTH=1000 man -E UTF-8 -l "$prefix/$page" 2>/dev/null | tr -s ' \n' ' ')
    while IFS= read -r description; do
        grep -qF -- "$description" <<<"$wide" || fail "$page does not quote '$description'"
    done <<<"$help_descriptions"
    for option in $options; do
        grep -Eq -- "(^|[ ,(])$option([ ,)]|$)" <<<"$text" || fail "$page does not describe $option"
    done
done
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
    "$prefix/share/doc/tendrelia/copyright" || fail "no machine-readable copyright"

echo "installed and valid: $games/tendrelia, $id.desktop, $id.metainfo.xml, $count icons and a scalable one," \
    "tendrelia(6) in English and French ($options)"
