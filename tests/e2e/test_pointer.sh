#!/usr/bin/env bash
# The program draws its own pointer: it starts at the centre of the window, follows the mouse
# moved through the X server, and leaves nothing of itself behind.
source "$(dirname "$0")/xvfb_lib.sh" "$1"
command -v import >/dev/null || fail "ImageMagick's import is needed"
start_x
start_mero
win=$(mero_window) || fail "no window: $(cat "$WORK/mero.log")"
sleep 1

# The window's place on the X screen (no window manager: usually 0,0).
eval "$(xdotool getwindowgeometry --shell "$win")"
WX=$X
WY=$Y

# Signature of the pixels of the 24x24 square at window position $2,$3 of screenshot $1.
square() {
    convert "$1" -crop "24x24+$((WX + $2))+$((WY + $3))" +repage -format '%#' info:
}
# Share of pixels of a 24x24 square at window position $2,$3 of screenshot $1 that are
# near white (the pointer's inside is white, the background is dark).
white_share() {
    convert "$1" -crop "24x24+$((WX + $2))+$((WY + $3))" +repage -colorspace Gray \
        -threshold 85% -format '%[fx:mean]' info:
}
# Whether the share $1 is above $2.
above() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a > b) }'; }

shot() { import -window root "$WORK/$1.png" || fail "screenshot $1"; }

shot start
centre=$(white_share "$WORK/start.png" 320 240)
corner=$(white_share "$WORK/start.png" 100 100)
above "$centre" 0.05 || fail "no pointer at the centre at start (white share $centre)"
above "$corner" 0.01 && fail "pointer pixels at 100,100 before the mouse moved ($corner)"
echo "ok: the pointer starts at the centre"

xdotool mousemove --window "$win" 100 100
sleep 0.5
shot moved
old=$(white_share "$WORK/moved.png" 320 240)
new=$(white_share "$WORK/moved.png" 100 100)
above "$new" 0.05 || fail "no pointer at 100,100 after the move (white share $new)"
above "$old" 0.01 && fail "the old place still shows the pointer (white share $old)"
echo "ok: the pointer moved to 100,100 and its old place shows the background"

# Several quick moves leave no trail either.
for p in "150 120" "200 160" "260 200" "40 300"; do
    # shellcheck disable=SC2086
    xdotool mousemove --window "$win" $p
    sleep 0.05
done
sleep 0.5
shot trail
for p in "100 100" "150 120" "200 160" "260 200"; do
    # shellcheck disable=SC2086
    share=$(white_share "$WORK/trail.png" $p)
    above "$share" 0.01 && fail "pointer left behind at $p (white share $share)"
done
above "$(white_share "$WORK/trail.png" 40 300)" 0.05 || fail "no pointer at 40,300"
echo "ok: quick moves leave no trail"

# Where the pointer has been, the screen is exactly as it was before it came: 100,100 as
# at start (the pointer had never been there), the centre as right after it first left.
[ "$(square "$WORK/trail.png" 100 100)" = "$(square "$WORK/start.png" 100 100)" ] ||
    fail "100,100 differs from the picture before the pointer passed"
xdotool mousemove --window "$win" 330 250
sleep 0.3
xdotool mousemove --window "$win" 40 300
sleep 0.5
shot back
[ "$(square "$WORK/back.png" 320 240)" = "$(square "$WORK/moved.png" 320 240)" ] ||
    fail "the centre differs after the pointer came back and left again"
echo "ok: the places the pointer left show the background again"

send_keys "$win" ctrl+q
[ "$(wait_exit 2)" = "0" ] || fail "mero did not quit cleanly"
echo "1 passed, 0 failed"
