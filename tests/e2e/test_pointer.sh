#!/usr/bin/env bash
# The program draws its own pointer: it starts at the centre of the window, follows the mouse
# moved through the X server, and leaves nothing of itself behind. Every check compares a
# 24x24 square (the pointer's size) between screenshots, so it holds on any background.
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
    convert "$WORK/$1.png" -crop "24x24+$((WX + $2))+$((WY + $3))" +repage -format '%#' info:
}
shot() { import -window root "$WORK/$1.png" || fail "screenshot $1"; }
move() {
    xdotool mousemove --window "$win" "$1" "$2"
    sleep 0.5
}
same() { [ "$(square "$1" "$3" "$4")" = "$(square "$2" "$3" "$4")" ]; }

# The points lie over the title picture, away from the buttons.
shot start                 # pointer at the centre
move 100 100
shot at100                 # pointer at 100,100
move 500 150
shot at500                 # pointer at 500,150

same start at500 100 100 || fail "100,100 changed although the pointer was never there"
same at100 at500 100 100 && fail "no pointer drawn at 100,100 after the move"
same start at100 320 240 && fail "no pointer at the centre at start"
same at100 at500 320 240 || fail "the centre does not show the background after the pointer left"
echo "ok: the pointer starts at the centre, follows the mouse and its old places show the background"

# Several quick moves leave no trail either.
for p in "150 120" "200 160" "260 200" "560 280"; do
    # shellcheck disable=SC2086
    xdotool mousemove --window "$win" $p
    sleep 0.05
done
sleep 0.5
shot trail
for p in "100 100" "150 120" "200 160" "260 200" "320 240"; do
    # shellcheck disable=SC2086
    same trail at500 $p || fail "pointer left behind at $p"
done
same trail at500 560 280 && fail "no pointer at 560,280 after the quick moves"
echo "ok: quick moves leave no trail"

send_keys "$win" ctrl+q
[ "$(wait_exit 2)" = "0" ] || fail "mero did not quit cleanly"
echo "1 passed, 0 failed"
