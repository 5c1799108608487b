#!/usr/bin/env bash
# A class-4 designer exercise in the real program with ONE switch, as a child who cannot use a
# mouse does it: the main menu keeps the exercises alone (the square alone, whose sides are
# one length), the options one exercise a section, and the control dialog makes the keyboard
# one switch (the space bar) with automatic scanning, a scan step every half second, the
# pointer at its fastest and moved while the switch is held.
# The square is read from the screen (find_points.py: its corners and the perimeter the
# designer expects). The pointer mode takes the ruler and measures one side of each length,
# corner to corner; it clicks the answer field, which opens the keypad; the switch is pressed
# whenever the scan lights the wanted key, then the keypad's close button; the pointer mode
# presses OK. The log holds the exercise's record 14 and the right answer's 17, no wrong
# answer, and the game ends in the main menu.
# Everything is steered by watching the screen (switch_steer.py). Screenshots go to the
# build's "screens" folder.
# It plays about 60 s (a scan cycle of 4.5 s for each direction the pointer takes, 6.5 s for
# the keypad's, and the praise said to its end); 71 to 81 s with the start, beside other builds.
# e2e-timeout: 125
source "$(dirname "$0")/xvfb_lib.sh" "$1"
command -v import >/dev/null || fail "ImageMagick's import is needed"
command -v python3 >/dev/null || fail "python3 is needed"
ARROWS=$(cd "$GAME_DIR/.." && pwd)/content/resource
STEER="$(dirname "$0")/switch_steer.py"
FIND="$(dirname "$0")/find_points.py"
[ -s "$ARROWS/4-1-arrow0.bmp" ] || fail "no arrow pictures in $ARROWS: build first"
FAILED_SHOT=designer-switch-failed

shot() { import -window root "$WORK/$1.png" || fail "screenshot $1"; cp "$WORK/$1.png" "$SHOTS/designer-switch-$1.png"; }
pixel() { convert "$WORK/$1.png" -crop "1x1+$2+$3" +repage -format '%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]' info:; }
key() { send_keys "$win" "$1"; sleep "${2:-0.4}"; }
steer() { python3 "$STEER" "$@"; }
# Takes the pointer to ($1, $2) with the pointer mode and clicks there.
point() { steer click "$ARROWS" "$1" "$2" 60 || fail "the pointer mode never clicked at $1,$2"; }

RULER="50 50"     # the ruler's tool button
FIELD="495 185"   # the answer field
CHECK="515 245"   # the OK button under it
CLOSE="583 240"   # a pixel of the keypad's close button that the scan's focus ring lights
LIT="255,255,0"   # the focus ring's colour
# A pixel of the focus ring round the keypad's key $1 (the keys 7 8 9 / 4 5 6 / 1 2 3 / , 0 C
# of the keypad at 450,220, each 33 x 32 pixels, 10 apart).
ring() {
    local keys="789456123,0C" before i
    before=${keys%%"$1"*}
    i=${#before}
    [ "$i" -lt ${#keys} ] || fail "no key $1 on the keypad"
    echo "$((475 + 43 * (i % 3))) $((276 + 42 * (i / 3)))"
}

start_x
start_mero
win=$(mero_window) || fail "no window: $(cat "$WORK/mero.log")"
enter_menu Lia 4
# One exercise a section.
key F8 0.8
for _ in $(seq 1 6); do key Left 0.1; done
key Escape 0.6
# The guided lessons and free drawing off; of the figures, the square alone.
key l
key i
key t
key r
shot menu
set_one_fast_switch
shot control
key Escape 0.6
key F10 1.5
xdotool windowfocus --sync "$win"
started=$SECONDS
shot exercise
case " $(log_types) " in
*" 14 "*) ;;
*) fail "no perimeter exercise: $(log_types)" ;;
esac
{ read -r points; read -r answer; } < <(python3 "$FIND" "$WORK/exercise.png" perimeter) ||
    fail "cannot read the figure on the sheet"
echo "the figure's corners: $points; its perimeter: $answer"
# One side of each length (in whole centimetres, as the ruler shows them), as pairs of
# corners; adjacent sides first, so that a corner is shared.
# shellcheck disable=SC2086 # the reader prints numbers
sides=$(python3 -c "
import math, sys
p = [int(v) for v in sys.argv[1:]]
q = list(zip(p[0::2], p[1::2]))
seen = set()
for i in range(len(q)):
    a, b = q[i], q[(i + 1) % len(q)]
    cm = round(math.dist(a, b) / 20)
    if cm not in seen:
        seen.add(cm)
        print(a[0], a[1], b[0], b[1])" $points)

# shellcheck disable=SC2086
point $RULER
while read -r ax ay bx by; do
    t=$SECONDS
    point "$ax" "$ay"
    point "$bx" "$by"
    echo "the side $ax,$ay - $bx,$by measured in $((SECONDS - t)) s"
done <<<"$sides"
sleep 0.5
shot measured
echo "measured in $((SECONDS - started)) s"

# The answer typed on the keypad, a key whenever the scan lights it.
# shellcheck disable=SC2086
point $FIELD
sleep 0.5
shot keypad
for ((k = 0; k < ${#answer}; k++)); do
    # shellcheck disable=SC2046
    steer press-on $(ring "${answer:k:1}") "$LIT" 15 ||
        fail "the scan never lit the key ${answer:k:1}"
    sleep 0.3
done
shot typed
# shellcheck disable=SC2086
steer press-on $CLOSE "$LIT" 15 || fail "the scan never lit the keypad's close button"
echo "typed in $((SECONDS - started)) s"
# shellcheck disable=SC2086
point $CHECK
for _ in $(seq 1 50); do
    case " $(log_types) " in *" 17 "*) break ;; esac
    sleep 0.1
done
shot checked
types=$(log_types)
case " $types " in
*" 14 17 "*) ;;
*) fail "the answer $answer was not taken: $types" ;;
esac
case " $types " in *" 18 "*) fail "a wrong answer was logged: $types" ;; esac
# One exercise and nothing else: the game ends once the praise is said, and the main menu's
# name field is back.
for _ in $(seq 1 60); do
    [ "$(wait_exit 0)" != running ] && fail "mero ended: $(cat "$WORK/mero.log")"
    import -window root "$WORK/end.png" 2>/dev/null
    [ "$(pixel end 215 50)" = "0 0 0" ] && break
    sleep 0.5
done
shot end
[ "$(pixel end 215 50)" = "0 0 0" ] || fail "the game did not end in the main menu: $(log_types)"
echo "ok: the exercise measured, answered $answer and checked with one switch in $((SECONDS - started)) s; the log holds $(log_types)"
key ctrl+q
status=$(wait_exit 3)
[ "$status" = "0" ] || fail "Ctrl+Q: '$status'"
echo "screenshots in $SHOTS"
