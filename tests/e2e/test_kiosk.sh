#!/usr/bin/env bash
# Full screen asked for on a desktop larger than 640x480 that has no window manager (a kiosk
# started with xinit): nobody would give the window the whole screen, so the program runs in
# a window instead, says so on stderr, and shows its whole picture, not an enlarged corner.
source "$(dirname "$0")/xvfb_lib.sh" "$1"
command -v import >/dev/null || fail "ImageMagick's import is needed"
start_x 1024x768
copy_game
set_config FULLSCREEN 1
run_mero
win=$(mero_window) || fail "no window: $(cat "$WORK/mero.log")"
sleep 1
grep -q "no window manager" "$WORK/mero.log" || fail "no warning: $(cat "$WORK/mero.log")"
eval "$(xdotool getwindowgeometry --shell "$win")"
[ "$WIDTH,$HEIGHT" = "640,480" ] || fail "the window is ${WIDTH}x${HEIGHT}"
import -window root "$WORK/kiosk.png" || fail "screenshot"
# The title picture inside the window: its sky (top left) and its meadow (bottom right).
mean() {
    convert "$WORK/kiosk.png" -crop "$1+$((X + $2))+$((Y + $3))" +repage \
        -format "%[fx:mean.b-mean.r] %[fx:mean.g-mean.r]" info:
}
read -r skyBlue _ <<<"$(mean 100x30 60 90)"
read -r _ meadowGreen <<<"$(mean 60x12 500 280)"
awk -v b="$skyBlue" -v g="$meadowGreen" 'BEGIN { exit !(b > 0.03 && g > 0.03) }' ||
    fail "the window does not show the title picture as a whole (sky $skyBlue, meadow $meadowGreen)"
echo "ok: without a window manager the program runs in a window and shows its whole picture"
send_keys "$win" ctrl+q
[ "$(wait_exit 2)" = "0" ] || fail "mero did not quit cleanly"
