#!/usr/bin/env bash
# check-console.sh EXE VERSION: where tendrelia.exe, a program with windows and no console of
# its own, writes its command line's answers under Wine, by how it was started: with standard
# handles (redirected), it writes to them; with none, but from a console (cmd's start in a
# terminal), to that console; with none and no console, into a message box. VERSION: the
# project's, which --version says.
set -euo pipefail
exe=$1 version=$2
# Each run ends by itself at once; a program waiting on a box no one sees is stopped.
net=120
work=$(mktemp -d)
export WINEPREFIX="$work/wine" WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=
cleanup() {
    wineserver --kill 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
unset DISPLAY
wine wineboot --init >/dev/null 2>&1
wineserver --wait
# A name cmd takes as it is.
cp "$exe" "$work/tendrelia.exe"
cd "$work"

# Its own handles: the help names what holds on Windows, and no X11 option.
status=0
timeout $net wine tendrelia.exe --help >out 2>err || status=$?
[ "$status" -eq 0 ] || fail "--help: status $status"
[ ! -s err ] || fail "--help wrote on the standard error: $(cat err)"
tr -d '\r' <out | head -1 | grep -Eqx 'Usage: .*tendrelia\.exe \[options\]' || fail "--help: usage line: $(head -1 out)"
help="L'agence tendrelia: a mock matchmaking agency, a joke program in French.

Options:
  -h, --help         Displays this help.
  -v, --version      Displays version information.
  --platform <name>  Qt's platform plugin that shows the windows: windows (the
                     default)."
[ "$(tr -d '\r' <out | tail -n +2)" = "$help" ] || fail "--help says:
$(cat out)"
echo "--help, its own handles:"
tr -d '\r' <out

status=0
timeout $net wine tendrelia.exe -display :0 >out 2>err || status=$?
[ "$status" -eq 1 ] || fail "-display: status $status"
[ "$(tr -d '\r' <err)" = "tendrelia: unknown option '-display'; see tendrelia --help." ] || fail "-display: $(cat err)"
[ ! -s out ] || fail "-display wrote on the standard output"

# No handle, from a terminal's console: the answer is on the console, not in the file that the
# console's own standard output goes to.
status=0
timeout $net script -qec "wine cmd /c start /wait tendrelia.exe --version >redirected" typescript </dev/null >/dev/null ||
    status=$?
[ "$status" -eq 0 ] || fail "--version in a console: status $status"
tr -d '\r' <typescript | grep -Fq "tendrelia $version" || fail "--version is not on the console: $(cat typescript)"
[ ! -s redirected ] || fail "--version went to the console's standard output: $(cat redirected)"
status=0
timeout $net script -qec "wine cmd /c start /wait tendrelia.exe --bogus 2>redirected" typescript </dev/null >/dev/null ||
    status=$?
[ "$status" -eq 1 ] || fail "--bogus in a console: status $status"
tr -d '\r' <typescript | grep -Fq "tendrelia: unknown option '--bogus'; see tendrelia --help." ||
    fail "--bogus is not on the console: $(cat typescript)"
[ ! -s redirected ] || fail "--bogus went to the console's standard error: $(cat redirected)"

# No handle and no console, as from the desktop: a box, titled by the program, which Enter
# closes; then the status of the answer.
cat >box.sh <<'EOF'
set -euo pipefail
setsid wine start /wait tendrelia.exe --bogus </dev/null >out 2>err &
pid=$!
# Every step ends as soon as it can; the count is only a safety net.
for _ in $(seq 600); do
    box=$(xdotool search --name '^tendrelia$' 2>/dev/null | head -1) || true
    [ -n "$box" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
[ -n "$box" ] || { echo "no box"; exit 3; }
xdotool key --window "$box" Return
status=0
wait "$pid" || status=$?
# Nothing of Wine left to see its screen go.
wineserver --kill
wineserver --wait
exit "$status"
EOF
# Wine's desktop started without a display: a new one, on that screen.
wineserver --kill
wineserver --wait
status=0
timeout $net xvfb-run -a -s "-screen 0 800x600x24" bash box.sh >box.log 2>&1 || status=$?
[ "$status" -ne 3 ] || fail "no message box: $(cat box.log out err)"
[ "$status" -eq 1 ] || fail "the box's run ended with status $status: $(cat box.log)"
[ ! -s out ] && [ ! -s err ] || fail "the box's run wrote on a standard stream: $(cat out err)"
echo "console checks passed: its own handles, a console it was started from, a message box"
