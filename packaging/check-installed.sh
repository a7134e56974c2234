#!/usr/bin/env bash
# Checks an installed tree as a desktop finds it: the program, its desktop entry, its AppStream
# metainfo and its icons, each where freedesktop tools look; its manual page in English and in
# French; its Debian copyright and changelog. What they say is held against facts found
# elsewhere: the program installed and what it answers, Qt's options as the command-line tests
# give them, the project's LICENSE, its source files and its version.
# Usage: check-installed.sh PREFIX SOURCE_DIR APP_ID GAMES_DIR VERSION QT_OPTIONS_LIST
# (QT_OPTIONS_LIST: a program that prints Qt's options, "refuses -title", "accepts -style", one a line)
set -euo pipefail
prefix=$1 source=$2 id=$3 games=$4 version=$5 qt_options_list=$6
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# shellcheck source=check-lib.sh
. "$source/packaging/check-lib.sh"
# What the installed files say that no other file states, written out by hand.
# shellcheck source=../tests/support/packaging.sh
. "$source/tests/support/packaging.sh"

# The program: the one file installed among the games.
programs=$(find "$prefix/$games" -maxdepth 1 -type f -perm -u+x -printf '%f\n' 2>/dev/null | sort)
[ -n "$programs" ] || fail "no program is installed in $games"
[ "$(wc -l <<<"$programs")" -eq 1 ] || fail "$games holds several programs: $(xargs <<<"$programs")"
name=$programs
program=$prefix/$games/$name
# It finds Qt where the system keeps it, with no search path of its own.
! readelf -d "$program" | grep -E '\((RPATH|RUNPATH)\)' || fail "the installed program carries a library search path"
same "--version" "$("$program" --version)" "$name $version"

desktop=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
[ -f "$desktop" ] || fail "no desktop entry at share/applications/$id.desktop"
[ -f "$metainfo" ] || fail "no metainfo at share/metainfo/$id.metainfo.xml"
desktop-file-validate "$desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net --pedantic "$metainfo" || fail "appstreamcli validate"
appstreamcli validate-tree --no-net "$prefix" || fail "appstreamcli validate-tree"

# --- The desktop entry -----------------------------------------------------------------------------
entry() { sed -n "s/^$(sed 's/[][]/\\&/g' <<<"$1")=//p" "$desktop"; }
has_key() { grep -q "^$(sed 's/[][]/\\&/g' <<<"$1")=" "$desktop"; }
same "the entry's Exec, the program the menu starts," "$(entry Exec)" "$name"
same "the entry's Icon" "$(entry Icon)" "$id"
[ -f "$prefix/share/icons/hicolor/48x48/apps/$(entry Icon).png" ] ||
    fail "the entry's icon $(entry Icon) is not installed: the menu shows no icon"
same "the entry's Type" "$(entry Type)" "Application"
same "the entry's Terminal (true opens a terminal beside the windows)" "$(entry Terminal)" "$entry_Terminal"
same "the entry's Categories, the menus it is listed in," "$(entry Categories)" "$entry_Categories"
same "the entry's StartupNotify (the busy pointer while the program starts)" "$(entry StartupNotify)" \
    "$entry_StartupNotify"
same "the entry's StartupWMClass (the windows' task bar entry)" "$(entry StartupWMClass)" "$entry_StartupWMClass"
same "the entry's Name" "$(entry Name)" "$entry_Name"
same "the entry's Name[en]" "$(entry 'Name[en]')" "$entry_Name_en"
same "the entry's GenericName" "$(entry GenericName)" "$entry_GenericName"
same "the entry's GenericName[en]" "$(entry 'GenericName[en]')" "$entry_GenericName_en"
# Every text a desktop shows, in French and in English of its own.
for pair in "Name:name" "GenericName:description" "Comment:tooltip" "Keywords:search keywords"; do
    key=${pair%%:*} shown=${pair#*:}
    has_key "$key" || fail "the entry has no $key: French desktops show no $shown"
    has_key "${key}[en]" || fail "the entry has no ${key}[en]: English desktops show the French $shown"
    [ -n "$(entry "$key")" ] || fail "the entry's $key is empty: French desktops show no $shown"
    [ "$(entry "$key")" != "$(entry "${key}[en]")" ] || fail "the entry's ${key}[en] is its French $key"
done

# --- The metainfo ------------------------------------------------------------------------------------
xpath() { xmllint --xpath "$1" "$metainfo"; }
type=$(xpath 'string(/component/@type)')
[ "$type" = desktop-application ] || fail "the metainfo's component is a '$type', not a 'desktop-application':" \
    "software centres do not list it among the applications"
binaries=$(xpath '/component/provides/binary/text()' 2>/dev/null | sort | xargs)
[ -n "$binaries" ] || fail "the metainfo provides no command: a software centre cannot say how to start it"
for binary in $binaries; do
    [ "$binary" = "$name" ] && [ -x "$prefix/$games/$binary" ] ||
        fail "the metainfo provides the command '$binary', which the package does not install"
done
same "the metainfo's id" "$(xpath 'string(/component/id)')" "$metainfo_id"
same "the metainfo's metadata_license" "$(xpath 'string(/component/metadata_license)')" "$metainfo_metadata_license"
same "the metainfo's project_license" "$(xpath 'string(/component/project_license)')" "$metainfo_project_license"
same "the metainfo's launchable" "$(xpath 'string(/component/launchable[@type="desktop-id"])')" "$id.desktop"
[ -f "$prefix/share/applications/$(xpath 'string(/component/launchable[@type="desktop-id"])')" ] ||
    fail "the metainfo's launchable is not installed: a software centre cannot start the program"
# Its names in English and in French are the entry's.
same "the metainfo's name" "$(xpath 'string(/component/name[not(@xml:lang)])')" "$(entry 'Name[en]')"
[ "$(xpath 'count(/component/name[@xml:lang="fr"])')" -eq 1 ] ||
    fail "the metainfo has no French name: French software centres show '$(entry 'Name[en]')'"
same "the metainfo's French name" "$(xpath 'string(/component/name[@xml:lang="fr"])')" "$(entry Name)"
# Each text in English and in French.
for pair in "summary:summary" "description/p:paragraphs of description"; do
    element=${pair%%:*} shown=${pair#*:}
    english=$(xpath "count(/component/${element}[not(@xml:lang)])")
    french=$(xpath "count(/component/${element}[@xml:lang=\"fr\"])")
    [ "$english" -gt 0 ] || fail "the metainfo has no English $shown"
    [ "$french" -eq "$english" ] ||
        fail "the metainfo has $english English $shown and $french French: French software centres show English"
done
same "the metainfo's content rating" "$(xpath 'string(/component/content_rating/@type)')" "$metainfo_rating_type"
rating=$(xpath '/component/content_rating/content_attribute' |
    sed -n 's|.*<content_attribute id="\([^"]*\)">\([^<]*\)</content_attribute>.*|\1=\2|p' | sort | xargs)
same "the metainfo's content attributes" "$rating" "$metainfo_rating"
same "the metainfo's releases" "$(xpath 'count(/component/releases/release)')" 1
same "the metainfo's release" "$(xpath 'string(/component/releases/release/@version)')" "$version"
same "the metainfo's release date" "$(xpath 'string(/component/releases/release/@date)')" "$release_date"

# --- The icons ---------------------------------------------------------------------------------------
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

# --- The manual pages --------------------------------------------------------------------------------
# The options --help lists, each with its description (the lines --help wraps it on joined).
options=$("$program" --help | grep -o -- '^  -[^ ]*\(, --[^ ]*\)\?' | tr -d ',' | xargs)
[ -n "$options" ] || fail "--help lists no option"
help_descriptions=$("$program" --help | sed -n '/^Options:/,$p' | tail -n +2 |
    awk '/^  -/ { if (d) print d; sub(/^  -[^ ]*(, --[^ ]*)?( <[^>]*>)? +/, ""); d = $0; next }
         { sub(/^ +/, ""); d = d " " $0 } END { if (d) print d }')
# Qt's own options, those the program refuses and those it accepts, one spelling each.
qt_options=$("$qt_options_list")
[ -n "$qt_options" ] || fail "no Qt option to look for"
# The exit statuses the program returns, with no display to open: each one found by running it.
statuses=$(
    for arguments in --help --version --bidon "$(awk '$1 == "refuses" { print $2 " bidon"; exit }' <<<"$qt_options")"; do
        # shellcheck disable=SC2086 # an option and its value
        env -u DISPLAY -u WAYLAND_DISPLAY timeout 60 "$program" $arguments >/dev/null 2>&1 && echo 0 || echo $?
    done
    env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb timeout 60 "$program" >/dev/null 2>&1 && echo 0 || echo $?
)
statuses=$(sort -nu <<<"$statuses" | xargs)
for language in en fr; do
    page=share/man/man6/tendrelia.6.gz manual="the English manual"
    [ "$language" = en ] || page=share/man/$language/man6/tendrelia.6.gz manual="the French manual"
    [ -f "$prefix/$page" ] || fail "$page is not installed"
    manual="$manual ($page)"
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$prefix/$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "$manual: $warnings"
    text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -E UTF-8 -l "$prefix/$page" 2>/dev/null)
    grep -q '^TENDRELIA(6)' <<<"$text" || fail "$manual is not tendrelia(6)"
    # The footer: the source with its version, as --version gives it, and the release date.
    footer=$(grep -v '^ *$' <<<"$text" | tail -1 | xargs)
    same "the footer of $manual" "$footer" "$name $version $release_date TENDRELIA(6)"
    # Read unwrapped, so that no word is broken at a line's end.
    wide=$(LC_ALL=C.UTF-8 MANWIDTH=1000 man -E UTF-8 -l "$prefix/$page" 2>/dev/null | tr -s ' \n' ' ')
    # Each option's description, as --help gives it, quoted whole.
    while IFS= read -r description; do
        grep -qF -- "$description" <<<"$wide" || fail "$manual does not quote '$description'"
    done <<<"$help_descriptions"
    for option in $options; do
        has_word "$wide" "$option" || fail "$manual does not describe $option, which --help lists"
    done
    # Qt's options, each named with one dash or two.
    while read -r verdict option; do
        has_word "$wide" "$option" || has_word "$wide" "-$option" ||
            fail "$manual does not name $option, which the program $verdict"
    done <<<"$qt_options"
    # The exit statuses: the tags of its indented paragraphs that are numbers, and no other.
    documented=$(gzip -dc "$prefix/$page" | awk 'tag { if (match($0, /^(\.B[RI]? +)?"?[0-9]+"?$/)) { gsub(/[^0-9]/, ""); print } tag = 0 }
        /^\.TP/ { tag = 1 }' | sort -nu | xargs)
    for status in $documented; do
        has_word "$statuses" "$status" ||
            fail "$manual documents exit status $status, which the program never returns (it returns ${statuses// /, })"
    done
    for status in $statuses; do
        has_word "$documented" "$status" || fail "$manual does not document exit status $status, which the program returns"
    done
done

# --- The Debian copyright and changelog --------------------------------------------------------------
# The package's name, as its documentation's folder is named.
package=tendrelia
copyright=$prefix/share/doc/$package/copyright
[ -f "$copyright" ] || fail "share/doc/$package/copyright is not installed"
grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$copyright" ||
    fail "no machine-readable copyright"
same "the copyright's licences" "$(sed -n 's/^License: *//p' "$copyright" | sort -u | xargs)" "$copyright_license"
# The licence's text is LICENSE's, line for line, from its permission on: the paragraph that
# names the licence and gives its text, each line indented by one blank, "." for an empty one.
awk -v RS= -v name="License: $copyright_license" 'index($0, name "\n") == 1 { print; exit }' "$copyright" |
    tail -n +2 | sed 's/^ //; s/^\.$//' >"$work/copyright-licence"
sed -n '/^Permission is hereby granted/,$p' "$source/LICENSE" >"$work/licence"
[ -s "$work/licence" ] || fail "LICENSE gives no permission"
if ! diff -q "$work/licence" "$work/copyright-licence" >/dev/null; then
    first=$(diff "$work/licence" "$work/copyright-licence" | grep -m1 '^[<>]' || true)
    case $first in
    "<"*) fail "the copyright's licence text lacks LICENSE's line '${first#< }'" ;;
    *) fail "the copyright's licence text has a line that LICENSE lacks: '${first#> }'" ;;
    esac
fi
# Its holders are LICENSE's.
same "the copyright's holders" "$(sed -n 's/^Copyright: *//p' "$copyright" | sort -u)" \
    "$(sed -n 's/^Copyright (c) *//p' "$source/LICENSE")"
# Every file of the source, the pictures and icons included, falls under a Files: paragraph.
patterns=$(awk '/^Files:/ { files = 1; sub(/^Files:/, ""); print; next } files && /^[ \t]/ { print; next } { files = 0 }' \
    "$copyright" | tr -s ' \t' '\n\n' | sed '/^$/d')
[ -n "$patterns" ] || fail "the copyright has no Files: paragraph"
if git -C "$source" rev-parse --show-toplevel >/dev/null 2>&1; then
    git -C "$source" ls-files >"$work/sources"
else
    (cd "$source" && find . -type f ! -path './.git/*' | sed 's|^\./||') >"$work/sources"
fi
uncovered=()
while IFS= read -r file; do
    covered=0
    while IFS= read -r pattern; do
        # shellcheck disable=SC2053 # a pattern, matched as the copyright format says: * across folders too
        if [[ $file == $pattern ]]; then
            covered=1
            break
        fi
    done <<<"$patterns"
    [ "$covered" -eq 1 ] || uncovered+=("$file")
done <"$work/sources"
if [ ${#uncovered[@]} -gt 0 ]; then
    folders=$(printf '%s\n' "${uncovered[@]}" | xargs -n1 dirname | cut -d/ -f1-2 | sort -u | xargs | sed 's/ /, /g')
    fail "the copyright gives no licence for files of the source in $folders"
fi

changelog=$prefix/share/doc/$package/changelog.gz
[ -f "$changelog" ] || fail "share/doc/$package/changelog.gz is not installed"
gzip -dc "$changelog" >"$work/changelog"
same "the changelog's package" "$(dpkg-parsechangelog -l "$work/changelog" -S Source)" "$package"
same "the changelog's latest version" "$(dpkg-parsechangelog -l "$work/changelog" -S Version)" "$version"
same "the changelog's latest date" "$(date -u -d "$(dpkg-parsechangelog -l "$work/changelog" -S Date)" +%F)" "$release_date"

echo "installed and valid: $games/$name, $id.desktop, $id.metainfo.xml, $count icons and a scalable one," \
    "tendrelia(6) in English and French ($options; exit statuses $statuses)"
