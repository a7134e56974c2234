#!/usr/bin/env bash
# The benchmarks of tendrelia, run by hand (never part of the tests):
#   start-up time to the first complete frame and peak memory, against a minimal Qt window,
#   bare and with the welcome window's picture and the window icon, and against a twin of the
#   welcome window written by hand in plain Qt, checked to draw the same pixels;
#   instructions to the first frame under callgrind, against the same three;
#   CPU time and wakeups while the program waits on its welcome window;
#   the timed reveal of the results window, and its cost;
#   the web build (web, once scripts/web.sh has made it): the .wasm's size, raw and gzipped, and
#   what each size step buys, and its first frame in headless Chromium.
# Usage: bench/run.sh [--runs N] [startup|instructions|idle|reveal|web]...   (default: all of them)
# It builds in the program's own folder (CMake preset "default", build/) with the benchmarks on;
# JOBS sets the parallel jobs (the number of processors by default).
set -euo pipefail
cd "$(dirname "$0")/.."
runs=20
parts=()
while [ $# -gt 0 ]; do
    case $1 in
        --runs) runs=$2; shift 2 ;;
        *) parts+=("$1"); shift ;;
    esac
done
[ ${#parts[@]} -gt 0 ] || parts=(startup instructions idle reveal web)

scripts/setup.sh --bench
cmake --preset default -DTENDRELIA_BENCH=ON >/dev/null
# Only what the benchmarks run.
cmake --build --preset default --parallel "${JOBS:-$(nproc)}" --target tendrelia tendrelia_reference tendrelia_reference_pictures \
    tendrelia_twin tendrelia_reveal xbench >/dev/null
program=$PWD/build/tendrelia
reference=$PWD/build/bench/tendrelia_reference
pictured=$PWD/build/bench/tendrelia_reference_pictures
twin=$PWD/build/bench/tendrelia_twin

work=$(mktemp -d)
children=()
cleanup() {
    for pid in "${children[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR=$work/runtime LC_ALL=C.UTF-8
mkdir -m 700 "$XDG_RUNTIME_DIR"

# A screen of its own, started as the end-to-end tests start theirs. The display number is
# picked here rather than by the server's -displayfd, which turns the server's lock off: given a
# number, the server takes the lock or exits at once when the number is taken, and the next one
# is tried. A server started elsewhere without a lock file answers for a moment in the place of
# ours, so ours must hold the lock and listen at the display's abstract socket, the address
# clients try first. openbox announces itself on the root window before it is ready to manage
# windows, so its --startup command marks when it is.
listens_at() { # pid display
    local socket fd
    # /proc/net/unix: Num RefCount Protocol Flags Type St Inode Path; the flag 00010000 marks a listener.
    socket=$(awk -v a="@/tmp/.X11-unix/X$2" '$8 == a && $4 == "00010000" { print "socket:[" $7 "]" }' /proc/net/unix)
    [ -n "$socket" ] || return 1
    for fd in /proc/"$1"/fd/*; do
        [ "$(readlink "$fd" 2>/dev/null)" != "$socket" ] || return 0
    done
    return 1
}

x_started=
start_x() {
    [ -z "$x_started" ] || return 0
    x_started=1
    local first=$((100 + $$ * 7 % 400)) n server='' tries
    for ((n = first; n < first + 50; ++n)); do
        Xvfb ":$n" -noreset -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
        server=$!
        for ((tries = 0; tries < 400; ++tries)); do
            kill -0 "$server" 2>/dev/null || break
            listens_at "$server" "$n" && DISPLAY=:$n xprop -root -len 0 >/dev/null 2>&1 && break
            sleep 0.05
        done
        if kill -0 "$server" 2>/dev/null && listens_at "$server" "$n" &&
            [ "$(tr -d ' \n' 2>/dev/null <"/tmp/.X$n-lock")" = "$server" ]; then
            break
        fi
        kill "$server" 2>/dev/null || true
        wait "$server" 2>/dev/null || true
        server=
    done
    [ -n "$server" ] || { echo "no display of our own between :$first and :$((first + 49))" >&2; exit 1; }
    children+=("$server")
    export DISPLAY=:$n QT_QPA_PLATFORM=xcb
    openbox --sm-disable --startup "touch '$work/openbox-ready'" >"$work/openbox.log" 2>&1 &
    local manager=$!
    children+=("$manager")
    for ((tries = 0; tries < 400; ++tries)); do
        [ ! -e "$work/openbox-ready" ] || return 0
        kill -0 "$manager" 2>/dev/null || break
        sleep 0.05
    done
    echo "openbox does not start on :$n: $(cat "$work/openbox.log")" >&2
    exit 1
}

# Instructions from the start of a program to its first frame, with Qt's hash order fixed so
# that two runs count alike. The count is taken when the first frame is handed to the
# platform; the program is ended then.
instructions() {
    local out=$work/callgrind.$1
    QT_QPA_PLATFORM=offscreen QT_HASH_SEED=0 valgrind --tool=callgrind \
        --dump-before='QBackingStore::flush*' --callgrind-out-file="$out" "$2" >/dev/null 2>&1 &
    local pid=$!
    until grep -qs '^totals:' "$out.1"; do sleep 0.1; done
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    sed -n 's/^totals: //p' "$out.1"
}

for part in "${parts[@]}"; do
    case $part in
        startup)
            start_x
            echo "== the twin against the program: the welcome window, pixel for pixel"
            build/bench/xbench same "$program" "$twin" 2>"$work/same.log" || echo "(the twin is no yardstick until it is)"
            echo "== start-up: first complete frame and peak memory, $runs interleaved runs"
            build/bench/xbench startup --runs "$runs" tendrelia="$program" ref+pictures="$pictured" \
                twin="$twin" reference="$reference" 2>"$work/startup.log"
            ;;
        instructions)
            echo "== instructions to the first frame (callgrind, offscreen), 3 runs each"
            ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a / b }'; }
            for k in 1 2 3; do
                t=$(instructions "tendrelia.$k" "$program")
                p=$(instructions "pictures.$k" "$pictured")
                w=$(instructions "twin.$k" "$twin")
                r=$(instructions "reference.$k" "$reference")
                echo "tendrelia $t  ref+pictures $p  twin $w  reference $r"
                echo "  ratio to ref+pictures $(ratio "$t" "$p") (goal: at most 1.15), to twin $(ratio "$t" "$w")," \
                    "to reference $(ratio "$t" "$r")"
            done
            ;;
        idle)
            start_x
            echo "== idle: waiting on the welcome window for 10 s (goal: no CPU, no wakeups)"
            build/bench/xbench idle --seconds 10 "$program" 2>"$work/idle.log"
            ;;
        reveal)
            start_x
            echo "== reveal of the results window, 5 runs (goal: every step 0 to +20 ms late)"
            # Driven through the questionnaire; a build without it starts on the results window.
            if ! build/bench/xbench reveal --runs 5 "$program" 2>"$work/reveal.log"; then
                tail -1 "$work/reveal.log"
                echo "(started on the results window instead: lateness counted from its creation on the X server)"
                build/bench/xbench reveal --runs 5 --direct build/bench/tendrelia_reveal 2>>"$work/reveal.log"
            fi
            ;;
        web)
            echo "== web build: sizes, and the first frame of 10 loads from 127.0.0.1 (goals: at most 5 MB gzipped, 1 s)"
            if [ ! -f build-web/tendrelia.wasm ] || [ ! -d build-web-check/tests/web/packages/node_modules ]; then
                echo "(no web build: scripts/web.sh makes it)"
                continue
            fi
            bench/web-sizes.sh
            TENDRELIA_WEB_PACKAGES=$PWD/build-web-check/tests/web/packages node bench/web.mjs build-web 10
            ;;
        *) echo "unknown part: $part" >&2; exit 2 ;;
    esac
done
