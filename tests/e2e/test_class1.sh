#!/usr/bin/env bash
# e2e-timeout: 900
# Class 1 in the real program, as a child plays it. First with the mouse: from the main menu
# (a name, class 1, F10) through the walk scene, the demonstration and the three stages of
# 4, 8 and 12 figures to the end, back in the main menu; one figure of the first stage goes
# into a wrong basket and is sorted again in the second try. The figures are found on the
# screen by comparing it with the garden picture. Then, after the control dialog has made the
# space bar one switch with automatic scanning, the first stage again by that switch alone:
# the scan moves the pointer from figure to figure and from basket to basket. The log holds
# the records of every stage. Screenshots of the walk, each stage and the judging go to the
# build's "screens" folder.
source "$(dirname "$0")/xvfb_lib.sh" "$1"
command -v import >/dev/null || fail "ImageMagick's import is needed"
command -v python3 >/dev/null || fail "python3 is needed"
GARDEN=$(cd "$GAME_DIR/.." && pwd)/content/resource/11-2-garden.bmp
FIND="$(dirname "$0")/find_figures.py"
[ -s "$GARDEN" ] || fail "no garden picture at $GARDEN: build first"
# On a failure the screen as it was goes to the screenshots too.
FAILED_SHOT=class1-failed

shot() { import -window root "$WORK/$1.png" || fail "screenshot $1"; cp "$WORK/$1.png" "$SHOTS/class1-$1.png"; }
grab() { import -window root "$WORK/now.png" 2>/dev/null; }
# Keeps the last grab as a screenshot (a moment that may be gone by the next one).
keep() { cp "$WORK/now.png" "$SHOTS/class1-$1.png"; }
key() { send_keys "$win" "$1"; sleep "${2:-0.4}"; }
# The share of white pixels in a region of the last grab.
white() { convert "$WORK/now.png" -crop "$1" +repage -fuzz 8% -fill black +opaque white -format '%[fx:mean]' info:; }
WALK_BALLOON=200x6+220+92   # inside the walk scene's balloon, fitted to its text in (40, 40)-(600, 200)
GAME_BALLOON=200x4+220+22   # inside the basket game's balloon, centred on (0, 10)-(640, 90)
# Whether a balloon is up on the screen right now (walk or game).
balloon() {
    grab
    awk -v w="$(white "$1")" 'BEGIN { exit !(w > 0.8) }'
}
# Waits up to $3 seconds until balloon $1 is up ($2 = on) or gone ($2 = off).
wait_balloon() {
    local region=$1 want=$2 end=$((SECONDS + $3))
    while [ "$SECONDS" -le "$end" ]; do
        if balloon "$region"; then [ "$want" = on ] && return 0; else [ "$want" = off ] && return 0; fi
        sleep 0.1
    done
    return 1
}

# How many records of type $1 the log holds.
logged() { log_types | tr ' ' '\n' | grep -cx "$1"; }
wait_logged() { # type, count, seconds
    local end=$((SECONDS + $3))
    while [ "$SECONDS" -le "$end" ]; do
        [ "$(logged "$1")" -ge "$2" ] && return 0
        sleep 0.25
    done
    return 1
}

# The figures waiting at home, "x y family" a line, once the screen has held still with no
# balloon and $1 figures for a second (the check moves figures across the grid meanwhile).
FIGURES=""
wait_figures() {
    local want=$1 end=$((SECONDS + $2)) last="" now
    xdotool mousemove 636 2
    while [ "$SECONDS" -le "$end" ]; do
        sleep 0.5
        if balloon "$GAME_BALLOON"; then last=""; continue; fi
        now=$(python3 "$FIND" "$WORK/now.png" "$GARDEN") || fail "cannot look for figures"
        if [ "$(echo "$now" | grep -c .)" = "$want" ] && [ "$now" = "$last" ]; then
            FIGURES=$now
            return 0
        fi
        last=$now
    done
    fail "no $want figures waiting: $(echo "$last" | grep -c .) found, log $(log_types)"
}

# The centre of basket n's drop area.
basket_x() { echo $((80 + 122 * $1)); }
BASKET_Y=420

# Whether the point (x, y) of the last grab shows the garden (no figure there).
garden_at() {
    local a b
    a=$(convert "$WORK/now.png" -crop "1x1+$1+$2" +repage -format '%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]' info:)
    b=$(convert "$GARDEN" -crop "1x1+$1+$2" +repage -format '%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]' info:)
    awk -v a="$a" -v b="$b" 'BEGIN { split(a, p, " "); split(b, q, " ");
        d = 0; for (i = 1; i <= 3; i++) d += (p[i] > q[i] ? p[i] - q[i] : q[i] - p[i]); exit !(d <= 60) }'
}

# Carries the figure at (x, y) into basket b with two clicks (the profile's drag mode 1).
# A click while the figure before is still falling into its basket counts for nothing: on a
# slow machine the fall outlasts the wait, and the figure, still at home, is carried again.
carry() {
    for _ in 1 2 3 4; do
        xdotool mousemove "$1" "$2"
        sleep 0.25
        xdotool click 1
        sleep 0.3
        xdotool mousemove "$(basket_x "$3")" $BASKET_Y
        sleep 0.3
        xdotool click 1
        sleep 1.2 # the fall into the basket
        grab
        garden_at "$1" "$2" && return 0
    done
    fail "the figure at $1,$2 cannot be carried"
}

start_x
start_mero
win=$(mero_window) || fail "no window: $(cat "$WORK/mero.log")"
enter_menu Lia 1
key F10 0.5

# --- the walk scene ---
wait_balloon "$WALK_BALLOON" on 10 || fail "no greeting in the walk scene"
sleep 1
shot walk-greeting
wait_balloon "$WALK_BALLOON" off 30 || fail "the greeting does not end"
sleep 3
shot walk-carrying
wait_balloon "$WALK_BALLOON" on 40 || fail "the walk does not end with the figures fallen"
sleep 0.5
shot walk-fallen
echo "ok: the walk scene greets, walks with the tray and lets the figures fall"

# --- the basket game with the mouse ---
wait_balloon "$GAME_BALLOON" on 30 || fail "the basket game does not greet"
shot basket-greeting
wait_balloon "$GAME_BALLOON" off 30 || fail "the basket game's greeting does not end"
sleep 2
shot demonstration
wait_logged 4 1 60 || fail "the first stage does not begin: $(log_types)"
echo "ok: the demonstration sorts four figures by itself"

stage=0
for n in 4 8 12; do
    stage=$((stage + 1))
    wait_logged 4 "$stage" 120 || fail "stage $stage does not begin: $(log_types)"
    wait_figures "$n" 60
    shot "stage-$n"
    first=1
    while read -r x y family; do
        target=$family
        # The first figure of the first stage goes into a wrong basket.
        [ "$n" = 4 ] && [ "$first" = 1 ] && target=$((family % 4 + 1))
        first=0
        carry "$x" "$y" "$target"
    done <<<"$FIGURES"
    # The character opens the baskets: its first words, then the first figure judged.
    wait_logged 5 "$stage" 20 || fail "stage $n: no record 5"
    wait_balloon "$GAME_BALLOON" on 10 || fail "stage $n: the character says nothing"
    wait_balloon "$GAME_BALLOON" off 20 || fail "stage $n: the character goes on talking"
    wait_balloon "$GAME_BALLOON" on 10 || fail "stage $n: no figure judged"
    keep "judging-$n"
    if [ "$n" = 4 ]; then
        # The wrong one was set aside and has gone home: the second try.
        wait_figures 1 60
        shot second-try
        read -r x y family <<<"$FIGURES"
        carry "$x" "$y" "$family"
        wait_logged 6 1 20 || fail "no record 6 after the second try: $(log_types)"
    fi
    echo "ok: stage of $n sorted with the mouse and judged"
done
for _ in $(seq 1 120); do
    [ "$(logged 7)" -ge 3 ] && break
    sleep 0.5
done
sleep 4
shot end
types=$(log_types)
case "$types" in
*"4 5 6 7 4 5 7 4 5 7"*) ;;
*) fail "the log after the game: $types" ;;
esac
echo "ok: the game ends after the third stage; the log holds $types"

# --- one switch with automatic scanning ---
stages=$(logged 4) judged=$(logged 5)
key F6
key a # the device on
key t # the keyboard
key u # one switch: the space bar, the scan moves on by itself
key Escape
key F10 0.5
wait_balloon "$WALK_BALLOON" on 10 || fail "no walk scene the second time"
key space 0.3 # the switch skips the walk
xdotool keyup space
wait_balloon "$GAME_BALLOON" on 20 || fail "the switch does not skip the walk"
wait_balloon "$GAME_BALLOON" off 30 || fail "the basket game's greeting does not end"
sleep 1
key space # and the demonstration
# The scan moves the pointer over the figures once the child's turn has begun; while the
# character still announces the stage the pointer is hidden and the figures are all home.
# (The balloon's tail reaches down to y 140: the figures, in one row at y 250, lie below.)
wait_balloon "$GAME_BALLOON" on 30 || fail "the first stage is not announced: $(log_types)"
wait_logged 4 $((stages + 1)) 5 || fail "the switch does not skip the demonstration: $(log_types)"
keep switch-stage
FIGURES=$(python3 "$FIND" "$WORK/now.png" "$GARDEN" 180 150 639 366) || fail "cannot look for figures"
[ "$(echo "$FIGURES" | grep -c .)" = 4 ] || fail "not 4 figures in the stage by switch: $FIGURES"
wait_balloon "$GAME_BALLOON" off 20 || fail "the announcement does not end"

# Where the pointer stands now.
pointer() { xdotool getmouselocation | sed 's/x:\([0-9]*\) y:\([0-9]*\).*/\1 \2/'; }
# Waits up to $3 seconds for the scan to bring the pointer within $4 pixels of ($1, $2),
# then presses the switch.
press_at() {
    local px py
    for _ in $(seq 1 $(($3 * 10))); do
        read -r px py <<<"$(pointer)"
        if [ $(((px - $1) * (px - $1) + (py - $2) * (py - $2))) -le $(($4 * $4)) ]; then
            key space 0.3
            return 0
        fi
        sleep 0.1
    done
    return 1
}
while read -r x y family; do
    press_at "$x" "$y" 20 30 || fail "the scan never points at the figure at $x,$y"
    press_at "$(basket_x "$family")" $BASKET_Y 20 2 || fail "the scan never reaches basket $family"
    sleep 1.2
    shot "switch-after-$x-$y"
done <<<"$FIGURES"
wait_logged 5 $((judged + 1)) 20 || fail "no record 5 after the stage by switch: $(log_types)"
wait_logged 4 $((stages + 2)) 120 || fail "the stage by switch is not judged to its end: $(log_types)"
types=$(log_types)
case "$types" in
*"4 5 7 4") ;;
*) fail "the log after the stage by switch: $types" ;;
esac
echo "ok: one switch with automatic scanning sorts a stage; the log holds $types"

key Escape
key s 1
key ctrl+q
status=$(wait_exit 3)
[ "$status" = "0" ] || fail "Ctrl+Q: '$status'"
echo "screenshots in $SHOTS"
