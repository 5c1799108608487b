#!/usr/bin/env bash
# Class 2 in the real program with ONE switch, as a child who cannot use a mouse plays it: the
# control dialog makes the keyboard one switch (the space bar) with automatic scanning, a scan
# step every half second, the pointer at its fastest and moved while the switch is held.
# Chapter 0 is followed by pressing the switch whenever the scan's focus frame lights the
# bar's "next" button; in its search exercise the pointer mode takes the pointer to each of
# the six triangles and clicks there, then to "Fatto!" and "Avanti". The lesson goes on with
# chapter 1 and the log holds the exercise's records 8, 9, 10 and 11.
# Everything is steered by watching the screen (switch_steer.py): the focus frame, the
# direction arrow beside the pointer, the pointer's place, the done button lit again when a
# comment has closed. Screenshots go to the build's "screens" folder.
# It plays about 90 s (a scan cycle of 4.5 s for each direction the pointer takes, and every
# comment said to its end).
# e2e-timeout: 240
source "$(dirname "$0")/xvfb_lib.sh" "$1"
command -v import >/dev/null || fail "ImageMagick's import is needed"
command -v python3 >/dev/null || fail "python3 is needed"
ARROWS=$(cd "$GAME_DIR/.." && pwd)/content/resource
STEER="$(dirname "$0")/switch_steer.py"
[ -s "$ARROWS/4-1-arrow0.bmp" ] || fail "no arrow pictures in $ARROWS: build first"
FAILED_SHOT=lesson-switch-failed

shot() { import -window root "$WORK/$1.png" || fail "screenshot $1"; cp "$WORK/$1.png" "$SHOTS/lesson-switch-$1.png"; }
pixel() { convert "$WORK/$1.png" -crop "1x1+$2+$3" +repage -format '%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]' info:; }
black() { [ "$(pixel "$@")" = "0 0 0" ]; }
key() { send_keys "$win" "$1"; sleep "${2:-0.4}"; }
steer() { python3 "$STEER" "$@"; }

FOCUS="145 30 255,255,0" # the scan's focus frame inside the bar's "next" button
DONE="550 40"            # the exercise's done button, later its continue button
LIT="500 50 189,190,189" # a pixel of the done button lit: no comment is open
# A comment dims the done button, or covers it when it opens in the top right quarter (then
# the sky left of the button turns grey too).
WATCH="500,50 475,50"

start_x
start_mero
win=$(mero_window) || fail "no window: $(cat "$WORK/mero.log")"
enter_menu Lia 2
set_one_fast_switch
shot control
key Escape 0.6
key F10 1.5
xdotool windowfocus --sync "$win"
shot chapter0-step1
black chapter0-step1 250 400 || fail "no blackboard at the lesson's start: $(pixel chapter0-step1 250 400)"
started=$SECONDS
# Chapter 0 has the steps 1, 2, 3, 4 and 8: four presses on "next" step through them, the
# fifth opens the exercise, whose scene replaces the blackboard.
for n in 1 2 3 4 5; do
    # shellcheck disable=SC2086
    steer press-on $FOCUS 10 || fail "the scan never lit the next button (press $n)"
    sleep 0.3
    shot press$n
    if [ "$n" -lt 5 ]; then
        black "press$n" 250 400 || fail "the board went away at press $n"
    fi
done
sleep 1
shot exercise-start
black exercise-start 250 400 && fail "the search scene did not replace the blackboard"
echo "chapter 0 followed in $((SECONDS - started)) s"

# The number of the last log record of type $1 (one 32-bit number), or "none".
logged_number() {
    local f="$WORK/game/DATA/USERS.DAT" at=4 size kind len n=none
    size=$(stat -c %s "$f")
    while [ "$at" -lt "$size" ]; do
        kind=$(od -An -tu4 -j$((at + 4)) -N4 "$f" | tr -d ' ')
        len=$(od -An -tu4 -j$((at + 8)) -N4 "$f" | tr -d ' ')
        [ "$kind" = "$1" ] && [ "$len" = 4 ] && n=$(od -An -td4 -j$((at + 12)) -N4 "$f" | tr -d ' ')
        at=$((at + 12 + len))
    done
    echo "$n"
}
# Clicks at ($1, $2) with the pointer mode and waits until the comment that answers has been
# said.
click_and_listen() {
    # shellcheck disable=SC2086
    steer click "$ARROWS" "$1" "$2" 60 $WATCH || fail "no click answered at $1,$2"
}
exercise=$SECONDS
# shellcheck disable=SC2086
steer wait-for $LIT 20 || fail "the exercise's opening comment does not close"
# The six triangles of the scene, each inside, away from its edges; nearest first from the
# middle of the screen, where the pointer stands.
for p in "445 111" "612 257" "504 387" "225 273" "66 445" "166 109"; do
    t=$SECONDS
    # shellcheck disable=SC2086
    click_and_listen $p
    echo "triangle at $p found in $((SECONDS - t)) s"
done
shot triangles-found
[ "$(logged_number 9)" = none ] || fail "the exercise ended early: $(log_types)"
# shellcheck disable=SC2086
click_and_listen $DONE
shot exercise-done
# shellcheck disable=SC2086
steer click "$ARROWS" $DONE 60 || fail "the pointer mode never pressed the continue button"
for _ in $(seq 30); do
    shot chapter1
    black chapter1 250 400 && break
    sleep 0.2
done
black chapter1 250 400 || fail "the lesson did not come back to the blackboard"
echo "exercise done in $((SECONDS - exercise)) s"
types=$(log_types)
case " $types " in
*" 8 9 10 11 "*) ;;
*) fail "the log lacks the exercise's records 8 9 10 11: $types" ;;
esac
errors=$(logged_number 9)
found=$(logged_number 10)
if [ "$errors" != 0 ] || [ "$found" != 6 ]; then
    fail "the exercise logged $errors errors, $found found"
fi
echo "ok: chapter 0 followed with one switch, its six triangles found with the pointer mode; the log holds $types"
key Escape 0.6
key s 1
key ctrl+q
status=$(wait_exit 3)
[ "$status" = "0" ] || fail "Ctrl+Q: '$status'"
echo "ok in $((SECONDS - started)) s; screenshots in $SHOTS"
