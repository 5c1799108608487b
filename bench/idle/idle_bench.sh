#!/usr/bin/env bash
# Whole-process idle benchmark. On one Xvfb, the program and a minimal SDL loop (poll, then
# SDL_Delay(1)) run side by side; their CPU time is read over the same intervals, on the
# title screen and then in the main menu, and reported as a ratio (median of five intervals).
# Then the time from a key press to the screen is measured in the main menu, typing into the
# name field (median of five presses).
# Usage: idle_bench.sh BUILD_DIR   (the program folder is BUILD_DIR/game)
set -u
BUILD=$(cd "${1:-build}" && pwd) || exit 2
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
source "$ROOT/tests/e2e/xvfb_lib.sh" "$BUILD/game"
MINIMAL=$BUILD/bench/minimal_loop
PROBE=$BUILD/bench/key_latency
[ -x "$MINIMAL" ] || fail "$MINIMAL is missing: build the target minimal_loop"
[ -x "$PROBE" ] || fail "$PROBE is missing: install libxtst-dev and libxdamage-dev, build key_latency"
INTERVAL=${IDLE_BENCH_SECONDS:-3}
RUNS=5
NAME_FIELD="100 37 226 26" # x y w h of the main menu's name field in the window

# Nanoseconds a process has run on a CPU so far.
cpu_ns() { cut -d' ' -f1 "/proc/$1/schedstat"; }
median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# One interval: "mero% minimal% ratio xserver%" over INTERVAL seconds of wall time.
measure() {
    local m0 l0 x0 t0 m1 l1 x1 t1
    t0=$(date +%s%N); m0=$(cpu_ns "$MPID"); l0=$(cpu_ns "$LPID"); x0=$(cpu_ns "$XPID")
    sleep "$INTERVAL"
    t1=$(date +%s%N); m1=$(cpu_ns "$MPID"); l1=$(cpu_ns "$LPID"); x1=$(cpu_ns "$XPID")
    awk -v m=$((m1 - m0)) -v l=$((l1 - l0)) -v x=$((x1 - x0)) -v t=$((t1 - t0)) \
        'BEGIN { printf "%.2f %.2f %.3f %.2f\n", 100*m/t, 100*l/t, (l > 0 ? m/l : 0), 100*x/t }'
}

# RUNS intervals; prints the medians of each column.
screen_figures() {
    local rows
    rows=$(for _ in $(seq 1 "$RUNS"); do measure; done)
    echo "$rows" >"$WORK/$1.rows"
    for col in 1 2 3 4; do
        echo "$rows" | awk -v c="$col" '{ print $c }' | median
    done | paste -sd' '
}

# report LABEL "mero minimal ratio xserver"
report() {
    local label=$1
    # shellcheck disable=SC2086
    set -- $2
    printf '  %-13s mero %5s %%   minimal loop %5s %%   ratio %s   (X server %s %%)\n' \
        "$label" "$1" "$2" "$3" "$4"
}

start_x
# The same software drawing path as the program's shipped config.ini chooses.
SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 "$MINIMAL" &
LPID=$!
start_mero
win=$(mero_window) || fail "no window: $(cat "$WORK/mero.log")"
kill -0 "$LPID" 2>/dev/null || fail "the minimal loop did not start"
sleep 2

echo "Idle CPU, side by side on one Xvfb, median of $RUNS intervals of $INTERVAL s:"
title=$(screen_figures title)
report "title screen" "$title"
send_keys "$win" Return
sleep 2
menu=$(screen_figures menu)
report "main menu" "$menu"

# shellcheck disable=SC2086
lat=$("$PROBE" "$win" $NAME_FIELD a BackSpace b BackSpace c) || fail "key presses: $lat"
samples=$(echo "$lat" | awk '{ print $2 }' | paste -sd' ')
echo "Key press to screen (main menu, the name field): median $(echo "$lat" | awk '{ print $2 }' | median) ms of $RUNS ($samples)"

ratio_title=$(echo "$title" | cut -d' ' -f3)
ratio_menu=$(echo "$menu" | cut -d' ' -f3)
awk -v a="$ratio_title" -v b="$ratio_menu" 'BEGIN { exit !(a <= 1.3 && b <= 1.3) }' ||
    echo "NOTE: idle CPU above 1.3 times the minimal loop"
kill "$LPID" 2>/dev/null
send_keys "$win" ctrl+q
wait_exit 2 >/dev/null
