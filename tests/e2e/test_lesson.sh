#!/usr/bin/env bash
# Class 2 in the real program, with the mouse as a child would use it: a name, class 2, F10;
# the first chapter (the triangle) followed step by step with the bar's "next" button, then
# its search exercise: the six triangles clicked, "Fatto!" and "Avanti"; the lesson goes on
# with the next chapter and the log holds the exercise's records 8, 9, 10 and 11.
# Screenshots go to the build's "screens" folder.
# The lesson plays a whole chapter and a search exercise in real time: on a busy machine it
# has been seen to take 105 s.
# e2e-timeout: 240
source "$(dirname "$0")/xvfb_lib.sh" "$1"
command -v import >/dev/null || fail "ImageMagick's import is needed"

shot() { import -window root "$WORK/$1.png" || fail "screenshot $1"; cp "$WORK/$1.png" "$SHOTS/lesson-e2e-$1.png"; }
# The colour of one pixel of a screenshot, as "r g b".
pixel() { convert "$WORK/$1.png" -crop "1x1+$2+$3" +repage -format '%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]' info:; }
black() { [ "$(pixel "$@")" = "0 0 0" ]; }
key() { send_keys "$win" "$1"; sleep "${2:-0.4}"; }
click() { xdotool mousemove --sync "$1" "$2" click 1; sleep "${3:-0.5}"; }

NEXT="155 35" # the bar's "next sentence" button
DONE="550 40" # the exercise's done button, then its continue button

start_x
start_mero
win=$(mero_window) || fail "no window: $(cat "$WORK/mero.log")"
enter_menu Lia 2
key F10 1.5
shot chapter0-step1
black chapter0-step1 250 400 || fail "no blackboard at the lesson's start: $(pixel chapter0-step1 250 400)"
# Chapter 0 has the steps 1, 2, 3, 4 and 8; then its exercise.
for s in 2 3 4 8; do
    click $NEXT 0.8
done
shot chapter0-step8
click $NEXT 2
shot exercise-start
black exercise-start 250 400 && fail "the search scene did not replace the blackboard"
key space 0.8 # closes the guide's comment
# The six triangles of the scene, each inside, away from its edges.
for p in "445 111" "166 109" "225 273" "612 257" "504 387" "66 445"; do
    click $p 0.6
    key space 0.4
done
shot triangles-found
click $DONE 0.8
key space 0.8
shot exercise-done
click $DONE 2
shot chapter1
black chapter1 250 400 || fail "the lesson did not come back to the blackboard"
types=$(log_types)
case " $types " in
*" 8 9 10 11 "*) ;;
*) fail "the log lacks the exercise's records 8 9 10 11: $types" ;;
esac
echo "ok: chapter 0 followed with the mouse, its six triangles found; the log holds $types"
key Escape 0.6
key s 1
echo "ok"
