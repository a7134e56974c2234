#!/usr/bin/env bash
# The benchmarks of tendrelia, run by hand (never part of the tests):
#   start-up time to the first complete frame and peak memory, against a minimal Qt window;
#   instructions to the first frame under callgrind;
#   CPU time and wakeups while the program waits on its welcome window;
#   the timed reveal of the results window, and its cost.
# Usage: bench/run.sh [--runs N] [startup|instructions|idle|reveal]...   (default: all of them)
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
[ ${#parts[@]} -gt 0 ] || parts=(startup instructions idle reveal)

scripts/setup.sh --bench
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --parallel "$(nproc)" >/dev/null
program=$PWD/build/tendrelia
reference=$PWD/build/bench/tendrelia_reference

work=$(mktemp -d)
children=()
cleanup() {
    for pid in "${children[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR=$work/runtime LC_ALL=C.UTF-8
mkdir -m 700 "$XDG_RUNTIME_DIR"

# A screen of its own, with a window manager so that frames and placement are real.
x_started=
start_x() {
    [ -z "$x_started" ] || return 0
    x_started=1
    exec {fd}<> <(:)
    Xvfb -displayfd "$fd" -noreset -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    children+=($!)
    read -r -u "$fd" display
    export DISPLAY=:$display QT_QPA_PLATFORM=xcb
    openbox >"$work/openbox.log" 2>&1 &
    children+=($!)
    # openbox is ready once it owns the window manager selection of screen 0.
    until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do sleep 0.05; done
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
            echo "== start-up: first complete frame and peak memory, $runs interleaved runs"
            build/bench/xbench startup --runs "$runs" tendrelia="$program" reference="$reference" 2>"$work/startup.log"
            ;;
        instructions)
            echo "== instructions to the first frame (callgrind, offscreen), 3 runs each"
            for k in 1 2 3; do
                t=$(instructions "tendrelia.$k" "$program")
                r=$(instructions "reference.$k" "$reference")
                echo "tendrelia $t  reference $r  ratio $(awk -v a="$t" -v b="$r" 'BEGIN { printf "%.3f", a / b }') (goal: at most 1.15)"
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
        *) echo "unknown part: $part" >&2; exit 2 ;;
    esac
done
