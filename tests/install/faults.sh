#!/usr/bin/env bash
# Plants the faults of a table, one at a time, in copies of an installed tree, and runs the
# install check (packaging/check-installed.sh) on each: each must fail it, with the one line
# that names what a user would see wrong. Then gives the package check's matching of Depends
# (packaging/check-lib.sh) names that only look like the ones it wants.
# Usage: faults.sh BUILD_DIR SOURCE_DIR APP_ID GAMES_DIR VERSION QT_OPTIONS_LIST
set -euo pipefail
build=$1 source=$2 id=$3 version=$5
facts=("${@:3}")
check=$source/packaging/check-installed.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --install "$build" --prefix "$work/sound" >/dev/null
if ! "$check" "$work/sound" "$source" "${facts[@]}" >"$work/out" 2>&1; then
    cat "$work/out"
    echo "FAIL: the tree as installed fails the check"
    exit 1
fi

failures=0
failed() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# fault NAME FILE SED_SCRIPT EXPECTED_LINE: FILE of the tree (gzipped or not) edited by the sed
# script fails the check with "FAIL: EXPECTED_LINE".
fault() {
    local name=$1 file=$2 script=$3 expected=$4 tree=$work/tree actual
    rm -rf "$tree"
    cp -a "$work/sound" "$tree"
    case $file in
    *.gz) gzip -dc "$tree/$file" >"$work/plain" ;;
    *) cp "$tree/$file" "$work/plain" ;;
    esac
    sed -e "$script" "$work/plain" >"$work/edited"
    if cmp -s "$work/plain" "$work/edited"; then
        failed "$name: nothing to plant the fault in, $file has changed: '$script'"
        return
    fi
    case $file in
    *.gz) gzip -9 -n -c "$work/edited" >"$tree/$file" ;;
    *) cp "$work/edited" "$tree/$file" ;;
    esac
    if "$check" "$tree" "$source" "${facts[@]}" >"$work/out" 2>&1; then
        failed "$name: the check passes"
        return
    fi
    actual=$(grep '^FAIL: ' "$work/out" | tail -1 || true)
    if [ "$actual" != "FAIL: $expected" ]; then
        failed "$name: the check says '$actual', not 'FAIL: $expected'"
        return
    fi
    echo "ok: $name: $actual"
}

desktop=share/applications/$id.desktop
metainfo=share/metainfo/$id.metainfo.xml
english=share/man/man6/tendrelia.6.gz
french=share/man/fr/man6/tendrelia.6.gz
copyright=share/doc/tendrelia/copyright
changelog=share/doc/tendrelia/changelog.gz

# shellcheck disable=SC2016 # sed scripts
{
fault "the entry without startup notification" "$desktop" 's/^StartupNotify=true$/StartupNotify=false/' \
    "the entry's StartupNotify (the busy pointer while the program starts) is 'false', not 'true'"
fault "the entry without its English comment" "$desktop" '/^Comment\[en\]=/d' \
    "the entry has no Comment[en]: English desktops show the French tooltip"
fault "the entry without its English keywords" "$desktop" '/^Keywords\[en\]=/d' \
    "the entry has no Keywords[en]: English desktops show the French search keywords"
fault "the entry starting another program" "$desktop" 's/^Exec=.*/Exec=tendrelia-agence/' \
    "the entry's Exec, the program the menu starts, is 'tendrelia-agence', not 'tendrelia'"
fault "the metainfo naming a command that is not installed" "$metainfo" 's|<binary>tendrelia</binary>|<binary>tendrelia-agence</binary>|' \
    "the metainfo provides the command 'tendrelia-agence', which the package does not install"
fault "the metainfo of a console program" "$metainfo" 's/type="desktop-application"/type="console-application"/' \
    "the metainfo's component is a 'console-application', not a 'desktop-application': software centres do not list it among the applications"
fault "the metainfo without its French name" "$metainfo" '/<name xml:lang="fr">/d' \
    "the metainfo has no French name: French software centres show 'The tendrelia agency'"
fault "the French manual without a refused option" "$french" 's/\\-title\b/\\-titre/g' \
    "the French manual ($french) does not name -title, which the program refuses"
fault "the English manual without an accepted option" "$english" 's/\\-widgetcount\b/\\-widgetcounts/g' \
    "the English manual ($english) does not name -widgetcount, which the program accepts"
fault "the English manual with -v only inside --version" "$english" 's/\\-v\b/\\-w/g' \
    "the English manual ($english) does not describe -v, which --help lists"
fault "the English manual with a status never returned" "$english" '/^\.TP$/{n;s/^\.B 1$/.B 3/}' \
    "the English manual ($english) documents exit status 3, which the program never returns (it returns 0, 1)"
fault "the French manual without a status returned" "$french" '/^\.TP$/{n;s/^\.B 1$/.B Autre/}' \
    "the French manual ($french) does not document exit status 1, which the program returns"
fault "the copyright's licence without one of its lines" "$copyright" '/^ copies or substantial portions of the Software\.$/d' \
    "the copyright's licence text lacks LICENSE's line 'copies or substantial portions of the Software.'"
fault "the copyright's licence with a line of its own" "$copyright" '$a\ Or so we hope.' \
    "the copyright's licence text has a line that LICENSE lacks: 'Or so we hope.'"
fault "the copyright without the pictures and icons" "$copyright" \
    's|^Files: \*$|Files: src/* packaging/* tests/* scripts/* bench/* cmake/* docs/* .* LICENSE README.md CMakeLists.txt CMakePresets.json|' \
    "the copyright gives no licence for files of the source in assets, assets/icons, assets/pictures, assets/src, assets/windows"
fault "the changelog of another version" "$changelog" '1s/^tendrelia ([^)]*)/tendrelia (1.0)/' \
    "the changelog's latest version is '1.0', not '$version'"
}

# The package check's Depends: a package named whole, never one whose name only holds it.
# shellcheck source=../../packaging/check-lib.sh
. "$source/packaging/check-lib.sh"
depends() { # VERDICT DEPENDS PACKAGE
    local verdict=no
    depends_on "$2" "$3" && verdict=yes
    [ "$verdict" = "$1" ] || failed "Depends: '$2': depends on $3 is $verdict, not $1"
}
depends yes "libc6 (>= 2.34), fonts-liberation2 (>= 2.1)" fonts-liberation2
depends yes "libc6 (>= 2.34), fonts-dejavu-core | fonts-liberation2" fonts-liberation2
depends no "libc6 (>= 2.34), fonts-liberation2-doc" fonts-liberation2
depends no "libc6 (>= 2.34), xfonts-liberation2" fonts-liberation2
depends no "libqt6core6t64 (>= 6.4.2)" libqt6core6

[ "$failures" -eq 0 ] || exit 1
echo "every planted fault fails the install check with its line; Depends is matched by whole names"
