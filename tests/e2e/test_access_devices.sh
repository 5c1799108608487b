#!/usr/bin/env bash
# The control dialog and the device test in the real program, driven through the X server as
# a teacher would: F6 in the main menu, the device switched on, the keyboard chosen as two
# switches, the test opened; holding Return lights the left disc and holding the space bar
# the right one, letting go turns them back. Then one switch: the right disc lights by itself
# near the end of every scan period. Screenshots are kept in the build folder's "screens".
source "$(dirname "$0")/xvfb_lib.sh" "$1"
command -v import >/dev/null || fail "ImageMagick's import is needed"

shot() { import -window root "$WORK/$1.png" || fail "screenshot $1"; cp "$WORK/$1.png" "$SHOTS/access-$1.png"; }
# Whether the pixel (x, y) of a screenshot is the lit red of a disc rather than white.
lit() {
    local c
    c=$(convert "$WORK/$1.png" -crop "1x1+$2+$3" +repage -format '%[fx:int(255*r)] %[fx:int(255*g)]' info:)
    awk -v c="$c" 'BEGIN { split(c, v, " "); exit !(v[1] > 180 && v[2] < 100) }'
}
# Takes screenshots until the disc at (x, y) is lit (want=1) or not (want=0), for up to 3 s,
# so that a busy machine answering late does not fail the check.
until_lit() {
    local name=$1 want=$2 x=$3 y=$4 i
    for i in $(seq 15); do
        shot "$name"
        if lit "$name" "$x" "$y"; then [ "$want" = 1 ] && return 0; else [ "$want" = 0 ] && return 0; fi
        sleep 0.2
    done
    return 1
}
key() { send_keys "$win" "$1"; sleep 0.3; }
down() { xdotool keydown --window "$win" "$1"; sleep 0.4; }
up() { xdotool keyup --window "$win" "$1"; sleep 0.4; }

# The discs of the device test dialog (190, 145)-(450, 335): centres (265, 255) and
# (375, 255); the points checked lie below their "OK" and "scan" texts.
LEFT="265 280"
RIGHT="375 280"

start_x
start_mero
win=$(mero_window) || fail "no window: $(cat "$WORK/mero.log")"
sleep 1
key Return # title screen -> main menu
key F6
shot control-off
key a # the device check box (it has the focus)
key t # keyboard
key d # two switches
shot control-keyboard
key F2
shot test-idle
lit test-idle $LEFT && fail "the left disc is lit before any key"
lit test-idle $RIGHT && fail "the right disc is lit before any key"

xdotool windowfocus --sync "$win" 2>/dev/null
down Return
until_lit test-return 1 $LEFT || fail "holding Return does not light the left disc"
lit test-return $RIGHT && fail "holding Return lights the right disc"
up Return
down space
until_lit test-space 1 $RIGHT || fail "holding the space bar does not light the right disc"
lit test-space $LEFT && fail "holding the space bar lights the left disc"
up space
until_lit test-released 0 $RIGHT || fail "the right disc stays lit after the space bar is let go"
lit test-released $LEFT && fail "the left disc stays lit after Return is let go"
echo "ok: two keyboard switches light their discs while held"

# One switch, scan period 2 s: the right disc lights by itself for the last 200 ms of each.
key Escape
key u
key F2
watch=$(python3 "$(dirname "$0")/pixel_watch.py" $RIGHT 6500) || fail "cannot watch the screen"
import -window root "$WORK/test-scan.png"
echo "$watch" | tr '\n' ' '
echo
# The lit spans: (on, off) pairs after the first "off".
spans=$(echo "$watch" | awk '$2 == "on" { on = $1 } $2 == "off" && on != "" { print on, $1 - on; on = "" }')
[ -n "$spans" ] || fail "with one switch the right disc never lights"
count=$(echo "$spans" | wc -l)
[ "$count" -ge 3 ] || fail "the right disc lit $count times in 6.5 s, not once every 2 s"
# Each lit about 200 ms (a frame or two either way), and 2 s from one start to the next.
echo "$spans" | awk '{ if ($2 < 150 || $2 > 300) exit 1 }' ||
    fail "the right disc is not lit for about 200 ms: $spans"
echo "$spans" | awk 'NR > 1 { d = $1 - prev; if (d < 1900 || d > 2200) exit 1 } { prev = $1 }' ||
    fail "the lit spans do not come every 2 s: $spans"
echo "ok: one switch lights the right disc near the end of each scan period"

key Escape
key Escape
key ctrl+q
status=$(wait_exit 2)
[ "$status" = "0" ] || fail "Ctrl+Q: '$status'"
echo "screenshots in $SHOTS"
