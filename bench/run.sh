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
# It builds in a folder of its own (CMake preset "bench", build-bench/), with the benchmarks on;
# JOBS sets the parallel jobs (the number of processors by default). The parts that watch the
# screen run on a desktop of their own, started as the end-to-end tests start theirs.
set -euo pipefail
cd "$(dirname "$0")/.."
arguments=("$@")
runs=20
parts=()
while [ $# -gt 0 ]; do
    case $1 in
        --runs) runs=$2; shift 2 ;;
        *) parts+=("$1"); shift ;;
    esac
done
[ ${#parts[@]} -gt 0 ] || parts=(startup instructions idle reveal web)
build=$PWD/build-bench

# Built once, then the script again on the desktop (TENDRELIA_BENCH_DESKTOP marks that second pass).
if [ -z "${TENDRELIA_BENCH_DESKTOP:-}" ]; then
    scripts/setup.sh --bench
    cmake --preset bench >/dev/null
    # Only what the benchmarks run.
    cmake --build --preset bench --parallel "${JOBS:-$(nproc)}" --target tendrelia tendrelia_reference \
        tendrelia_reference_pictures tendrelia_twin xbench bench_desktop >/dev/null
    for part in "${parts[@]}"; do
        case $part in
            startup | idle | reveal)
                TENDRELIA_BENCH_DESKTOP=1 exec "$build/bench/bench_desktop" bench/run.sh "${arguments[@]}" ;;
        esac
    done
fi
program=$build/tendrelia
reference=$build/bench/tendrelia_reference
pictured=$build/bench/tendrelia_reference_pictures
twin=$build/bench/tendrelia_twin
xbench=$build/bench/xbench

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work/runtime LC_ALL=C.UTF-8
mkdir -m 700 "$XDG_RUNTIME_DIR"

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
            echo "== the twin against the program: the welcome window, pixel for pixel"
            "$xbench" same "$program" "$twin" 2>"$work/same.log" || echo "(the twin is no yardstick until it is)"
            echo "== start-up: first complete frame and peak memory, $runs interleaved runs"
            "$xbench" startup --runs "$runs" tendrelia="$program" ref+pictures="$pictured" \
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
            echo "== idle: waiting on the welcome window for 10 s (goal: no CPU, no wakeups)"
            "$xbench" idle --seconds 10 "$program" 2>"$work/idle.log"
            ;;
        reveal)
            echo "== reveal of the results window, 5 runs (goal: every step 0 to +20 ms late)"
            # Driven through the questionnaire, the reveal timed from the last click.
            "$xbench" reveal --runs 5 "$program" 2>"$work/reveal.log" || tail -1 "$work/reveal.log"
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
