#!/usr/bin/env bash
# Classes 4 and 5 in the real program, with the mouse and the keyboard as a child uses them: a
# name, the class, one exercise a section (the options dialog), F10. The designer opens in its
# guided lessons, which the bar's "next" key steps through to the end of the level's three
# figures; the question "go on?" answered yes leads to the exercises. The exercise's figure is
# read from the screen (find_points.py: its corners are red discs on the sheet; the program
# chooses the figure at random): the ruler measures its sides corner to corner, the height tool
# drops a triangle's height in class 5, and the perimeter or area, worked out from the corners
# as the program does, is typed into the answer field. Free drawing follows: the figure asked
# for is read from the log (record 16 holds its index), drawn with the pencil, checked, and
# then measured and answered as an exercise; the game ends and the main menu is back. The log
# holds, for each class, the records 14 or 15, 17, 16 and 19. Screenshots go to the build's
# "screens" folder.
# The voices play in real time and each answer waits for the character to finish; both classes
# take 120 to 145 s together (measured 122 s and 142 s beside other tests).
# e2e-timeout: 300
source "$(dirname "$0")/xvfb_lib.sh" "$1"
command -v import >/dev/null || fail "ImageMagick's import is needed"
command -v python3 >/dev/null || fail "python3 is needed"
FIND="$(dirname "$0")/find_points.py"
FAILED_SHOT=designer-e2e-failed

CLASS=4
shot() {
    import -window root "$WORK/$1.png" || fail "screenshot $1"
    cp "$WORK/$1.png" "$SHOTS/designer-e2e-class$CLASS-$1.png"
}
key() { send_keys "$win" "$1"; sleep "${2:-0.3}"; }
# No --sync: it waits for a motion, and the pointer may already be there (a corner clicked
# twice in a row).
click() { xdotool mousemove "$1" "$2"; sleep 0.1; xdotool click 1; sleep "${3:-0.3}"; }
away() { xdotool mousemove 5 470; sleep 0.2; }
pixel() { convert "$WORK/$1.png" -crop "1x1+$2+$3" +repage -format '%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]' info:; }

# The data of the last record of type $1 in the game log, as a number.
last_record() {
    local f="$WORK/game/DATA/USERS.DAT" at=4 size kind len value=""
    size=$(stat -c %s "$f")
    while [ "$at" -lt "$size" ]; do
        kind=$(od -An -tu4 -j$((at + 4)) -N4 "$f" | tr -d ' ')
        len=$(od -An -tu4 -j$((at + 8)) -N4 "$f" | tr -d ' ')
        [ "$kind" = "$1" ] && value=$(od -An -tu4 -j$((at + 12)) -N4 "$f" | tr -d ' ')
        at=$((at + 12 + len))
    done
    echo "$value"
}
count_records() { local n=0 t; for t in $(log_types); do [ "$t" = "$1" ] && n=$((n + 1)); done; echo $n; }

# Measures the figure on the sheet with the ruler, drops a triangle's height in class 5, types
# the answer and checks it until the praise's record 17 is written.
solve() {
    local name=$1 mode=perimeter points answer before n i
    [ "$CLASS" = 5 ] && mode=area
    away
    shot "$name"
    { read -r points; read -r answer; } < <(python3 "$FIND" "$WORK/$name.png" "$mode") ||
        fail "cannot read the figure of $name"
    # shellcheck disable=SC2206 # the reader prints numbers
    local p=($points)
    n=$((${#p[@]} / 2))
    echo "$name: $n corners ($points), the $mode is $answer"
    key r
    for ((i = 0; i < n; i++)); do
        local j=$(((i + 1) % n))
        click "${p[$((2 * i))]}" "${p[$((2 * i + 1))]}" 0.5
        click "${p[$((2 * j))]}" "${p[$((2 * j + 1))]}" 0.5
    done
    if [ "$mode" = area ] && [ "$n" = 3 ]; then
        # The height from the corner opposite the longest side onto the middle of that side.
        read -r ax ay mx my < <(python3 -c "
import math, sys
p = [int(v) for v in sys.argv[1:]]
q = [(p[0], p[1]), (p[2], p[3]), (p[4], p[5])]
i = max(range(3), key=lambda k: math.dist(q[k], q[(k + 1) % 3]))
a, b, c = q[(i + 2) % 3], q[i], q[(i + 1) % 3]
print(a[0], a[1], (b[0] + c[0]) // 2, (b[1] + c[1]) // 2)" "${p[@]}")
        key a
        click "$ax" "$ay"
        click "$mx" "$my"
    fi
    away
    shot "$name-measured"
    # Taking a tool moved the focus to its button: the answer field gets it back with a click.
    click 495 185
    xdotool type --delay 80 "$answer"
    before=$(count_records 17)
    for _ in $(seq 1 40); do
        key Return 1
        [ "$(count_records 17)" -gt "$before" ] && return 0
    done
    fail "$name: the answer $answer was not taken: $(log_types)"
}

# Draws the figure of index $1 (0 triangle, 1 rectangle, 2 square) with the pencil on grid
# nodes of the sheet's left part and checks it until record 19 says it was recognised.
draw() {
    local corners
    case $1 in
    0) corners="155 265 315 265 215 165" ;;
    1) corners="155 145 275 145 275 225 155 225" ;;
    2) corners="155 145 255 145 255 245 155 245" ;;
    *) fail "no figure of index $1 at level 1" ;;
    esac
    # shellcheck disable=SC2206
    local p=($corners) n i
    n=$((${#p[@]} / 2))
    key d
    for ((i = 0; i < n; i++)); do
        click "${p[$((2 * i))]}" "${p[$((2 * i + 1))]}"
    done
    for ((i = 0; i < n; i++)); do
        local j=$(((i + 1) % n))
        click "${p[$((2 * i))]}" "${p[$((2 * i + 1))]}"
        click "${p[$((2 * j))]}" "${p[$((2 * j + 1))]}"
    done
    away
    shot drawing
    # "Fatto!" (the pencil's button has the focus, so Enter would take the pencil again).
    for _ in $(seq 1 40); do
        click 515 205 1
        [ "$(count_records 19)" -gt 0 ] && return 0
    done
    fail "the drawing of figure $1 was not recognised: $(log_types)"
}

play_class() {
    CLASS=$1
    local steps=$2 before
    start_mero
    win=$(mero_window) || fail "no window: $(cat "$WORK/mero.log")"
    enter_menu Lia "$CLASS"
    # One exercise a section.
    key F8 0.8
    for _ in $(seq 1 6); do key Left 0.1; done
    key Escape 0.6
    key F10 2
    away
    shot lesson-start
    # The guided lessons: every step of the level's three figures, then the question.
    for _ in $(seq 1 "$steps"); do key Right 0.4; done
    sleep 1
    shot lesson-end
    key Right 1
    shot lesson-question
    key s 2
    case " $(log_types) " in
    *" 14 "* | *" 15 "*) ;;
    *) fail "no exercise after the lessons: $(log_types)" ;;
    esac
    solve exercise
    echo "ok: class $CLASS exercise answered; the log holds $(log_types)"
    # Free drawing.
    sleep 3
    before=$(last_record 16)
    [ -n "$before" ] || fail "no free drawing after the exercise: $(log_types)"
    echo "class $CLASS: free drawing of figure $before"
    draw "$before"
    sleep 2
    solve drawn
    # The game ends and the main menu comes back: its name field is black.
    for _ in $(seq 1 40); do
        [ "$(wait_exit 0)" != running ] && fail "mero ended: $(cat "$WORK/mero.log")"
        away
        import -window root "$WORK/end.png" 2>/dev/null
        [ "$(pixel end 215 50)" = "0 0 0" ] && break
        sleep 0.5
    done
    shot end
    [ "$(pixel end 215 50)" = "0 0 0" ] || fail "class $CLASS: the main menu did not come back"
    local types
    types=$(log_types)
    # The exercise (14 perimeter, 15 area) answered right (17), the free drawing (16)
    # recognised (19), and the exercise on it answered right.
    local e=14
    [ "$CLASS" = 5 ] && e=15
    case " $types " in
    *" $e 17 16 19 $e 17 "*) ;;
    *) fail "class $CLASS: the log lacks the records $e 17 16 19 $e 17: $types" ;;
    esac
    echo "ok: class $CLASS lessons, exercise, free drawing; the log holds $types"
    key Escape 0.6
    key Escape 0.6
    kill "$MPID" 2>/dev/null
    wait_exit 5 >/dev/null
}

start_x
# Class 4: the triangle's lesson has 5 steps, the rectangle's 1, the square's 2.
play_class 4 7
# Class 5: the rectangle's 14 steps, the square's 10, the triangle's 13.
play_class 5 36
echo "screenshots in $SHOTS"
