#!/usr/bin/env bash
# With DIRECTX=0 (as shipped) the program draws through the plain software path: no GL
# library is mapped into the process. Catches an SDL upgrade that loads GL anyway.
source "$(dirname "$0")/xvfb_lib.sh" "$1"
start_x
start_mero
grep -q '^DIRECTX=0' "$WORK/game/config.ini" || fail "the shipped config.ini must set DIRECTX=0"
win=$(mero_window) || fail "no window: $(cat "$WORK/mero.log")"
sleep 0.5
gl=$(grep -E 'lib(GL|EGL|GLX)[^/]*\.so' "/proc/$MPID/maps" | awk '{print $6}' | sort -u)
send_keys "$win" ctrl+q
[ -z "$gl" ] || fail "GL libraries mapped with DIRECTX=0: $gl"
echo "1 passed, 0 failed"
