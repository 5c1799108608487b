#!/usr/bin/env bash
# The main menu's designer button (F3, class 4): the designer's demonstration runs by itself
# to its end and the program is back in the main menu. While it runs, the screen is watched
# for the pointer carrying the pencil, a click mark where the pointer clicked and the marks
# that show how the ruler is read; a picture of each goes to the build's "screens" folder.
# Prints how long the demonstration lasted.
# e2e-timeout: 200
source "$(dirname "$0")/xvfb_lib.sh" "$1"
command -v import >/dev/null || fail "ImageMagick's import is needed"

key() { send_keys "$win" "$1"; sleep "${2:-0.4}"; }
grab() { import -window root "$1" 2>/dev/null; }
# The main menu's name line, the same whatever has the focus.
NAME_AREA=300x40+30+30
menu_sig() { convert "$1" -crop "$NAME_AREA" +repage -format '%#' info:; }

start_x
start_mero
win=$(mero_window) || fail "no window: $(cat "$WORK/mero.log")"
enter_menu Lia 4
grab "$WORK/menu.ppm"
menu=$(menu_sig "$WORK/menu.ppm")

# What the demonstration shows for a moment, watched while it runs. The sheet's grid starts
# at (95, 85) and a grid step is 20 pixels. The pencil: orange at grid point (1, 1), where
# the pointer rests once it carries a tool. The click mark: its yellow rays down and left
# of where the pencil clicks (the pointer and its tool lie right of the point, the tips
# above it). The ruler's reading: the first centimetre painted yellow.
X() { echo $((95 + 20 * $1)); }
Y() { echo $((85 + 20 * $1)); }
regions=("pencil:$(X 1),$(Y 1),48,44:ffa000:24:20")
for p in "4 7" "13 7" "10 3"; do
    set -- $p
    regions+=("click:$(($(X "$1") - 11)),$(($(Y "$2") + 2)),10,10:ffd700:30:4")
done
regions+=("marks:$(($(X 2) + 4)),$(($(Y 8) + 8)),10,10:ffff00:24:60")
python3 "$(dirname "$0")/watch_regions.py" "$WORK" 170000 "${regions[@]}" >"$WORK/found.txt" &
WATCH=$!
trap 'kill "$WATCH" 2>/dev/null; cleanup' EXIT

started=$(date +%s.%N)
key F3 0.1
# The menu is looked for every second, for at most 170 s.
back=""
while :; do
    sleep 1
    grab "$WORK/now.ppm" || fail "no screenshot"
    if [ "$(menu_sig "$WORK/now.ppm")" = "$menu" ]; then
        back=$(date +%s.%N)
        break
    fi
    [ -e "$WORK/status" ] && fail "mero ended during the demonstration: $(cat "$WORK/mero.log")"
    if awk -v s="$started" -v n="$(date +%s.%N)" 'BEGIN { exit !(n - s > 170) }'; then
        convert "$WORK/now.ppm" "$SHOTS/designer-demo-last.png"
        fail "still not back in the main menu after 170 s (last picture: designer-demo-last.png)"
    fi
done
seconds=$(awk -v s="$started" -v e="$back" 'BEGIN { printf "%.1f", e - s }')
wait "$WATCH"
cat "$WORK/found.txt"
awk -v s="$seconds" 'BEGIN { exit !(s > 60) }' ||
    fail "back in the main menu after $seconds s: the demonstration did not run"
echo "ok: the demonstration ran by itself and the main menu is back after $seconds s"

for what in pencil click marks; do
    [ -s "$WORK/$what.ppm" ] || fail "no picture shows the $what"
    convert "$WORK/$what.ppm" "$SHOTS/designer-demo-$what.png" || fail "cannot keep $what"
done
echo "ok: the pointer carried the pencil, clicked with its mark and the ruler was read"
convert "$WORK/now.ppm" "$SHOTS/designer-demo-menu.png"

key ctrl+q
status=$(wait_exit 2)
[ "$status" = "0" ] || fail "Ctrl+Q in the main menu after the demonstration: '$status'"
echo "screenshots in $SHOTS"
echo "1 passed, 0 failed"
