#!/usr/bin/env bash
# Ctrl+Q and Alt+F4 end the program with status 0 within a second; Ctrl+Alt+Q does not.
source "$(dirname "$0")/xvfb_lib.sh" "$1"
start_x

for keys in ctrl+q alt+F4; do
    start_mero
    win=$(mero_window) || fail "no window for $keys: $(cat "$WORK/mero.log")"
    sleep 0.5
    send_keys "$win" "$keys"
    status=$(wait_exit 1)
    [ "$status" = "0" ] || fail "$keys: expected exit 0 within 1 s, got '$status'"
    echo "ok: $keys quits with status 0"
done

start_mero
win=$(mero_window) || fail "no window: $(cat "$WORK/mero.log")"
sleep 0.5
send_keys "$win" ctrl+alt+q
status=$(wait_exit 1)
[ "$status" = "running" ] || fail "ctrl+alt+q must not quit, got '$status'"
echo "ok: ctrl+alt+q keeps running"
send_keys "$win" ctrl+q
status=$(wait_exit 2)
[ "$status" = "0" ] || fail "ctrl+q after ctrl+alt+q: '$status'"
echo "1 passed, 0 failed"
