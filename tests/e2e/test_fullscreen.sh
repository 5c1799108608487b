#!/usr/bin/env bash
# Full screen under a window manager. The mouse moved through the X server reports absolute
# positions, as touch screens and classroom whiteboards do: the program's own pointer follows
# it, and a click lands where it is made (on "Entra" of the title screen: the main menu opens).
source "$(dirname "$0")/xvfb_lib.sh" "$1"
command -v import >/dev/null || fail "ImageMagick's import is needed"
start_x
start_wm
copy_game
set_config FULLSCREEN 1
run_mero
win=$(mero_window) || fail "no window: $(cat "$WORK/mero.log")"
sleep 1

eval "$(xdotool getwindowgeometry --shell "$win")"
[ "$X,$Y,$WIDTH,$HEIGHT" = "0,0,640,480" ] || fail "not full screen: ${WIDTH}x${HEIGHT}+$X+$Y"
xprop -id "$win" _NET_WM_STATE | grep -q _NET_WM_STATE_FULLSCREEN ||
    fail "the window manager was not asked for full screen"
echo "ok: the window fills the screen"

shot() { import -window root "$WORK/$1.png" || fail "screenshot $1"; }
# Signature of the pixels of the 24x24 square (the pointer's size) at $2,$3 of screenshot $1.
square() { convert "$WORK/$1.png" -crop "24x24+$2+$3" +repage -format '%#' info:; }
same() { [ "$(square "$1" "$3" "$4")" = "$(square "$2" "$3" "$4")" ]; }
# Whether the title picture shows (its sky is bluish; the main menu there is grey).
title_shown() {
    local d
    d=$(convert "$WORK/$1.png" -crop 540x210+47+85 +repage -format '%[fx:mean.b-mean.r]' info:)
    awk -v d="$d" 'BEGIN { exit !(d > 0.03) }'
}

shot start
xdotool mousemove 100 100
sleep 0.5
shot at100
xdotool mousemove 500 150
sleep 0.5
shot at500
same at100 at500 100 100 && fail "the pointer does not follow the mouse to 100,100"
same start at100 320 240 && fail "no pointer at the centre at start"
same at100 at500 320 240 || fail "the pointer stayed at the centre"
same start at500 100 100 || fail "the pointer left a trail at 100,100"
echo "ok: the pointer follows absolute motion"

title_shown at500 || fail "the title screen shows no picture"
xdotool mousemove 505 430 click 1 # on "Entra (Invio)"
sleep 0.7
shot clicked
title_shown clicked && fail "a click on Entra did not reach the button"
echo "ok: a click lands where it is made"

send_keys "$win" ctrl+q
[ "$(wait_exit 2)" = "0" ] || fail "mero did not quit cleanly"
