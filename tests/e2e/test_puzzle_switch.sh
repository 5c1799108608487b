#!/usr/bin/env bash
# e2e-timeout: 420
# Class 3 in the real program with one switch: the control dialog makes the space bar one
# switch with automatic scanning (a quick scan and pointer, "move while pressed"), and the
# first puzzle of level 1 is solved by that switch alone: the pointer travels while the
# switch is held in the direction its arrow shows, and the switch clicks while the "click
# here" ring is shown (switch_steer.py watches the arrow on the screen and the pointer's
# position). The start button of the choice dialog is clicked that way, then every piece is
# taken and laid in its place (found on the screen by find_pieces.py). The log holds the
# records 12 and 13. Screenshots go to the build's "screens" folder.
source "$(dirname "$0")/xvfb_lib.sh" "$1"
command -v import >/dev/null || fail "ImageMagick's import is needed"
command -v python3 >/dev/null || fail "python3 is needed"
FIND="$(dirname "$0")/find_pieces.py"
STEER="$(dirname "$0")/switch_steer.py"
ARROWS=$(cd "$GAME_DIR/.." && pwd)/content/resource
[ -s "$ARROWS/4-1-arrow0.bmp" ] || fail "no arrow pictures in $ARROWS: build first"
FAILED_SHOT=puzzle-switch-failed

shot() {
    import -window root "$WORK/$1.png" || fail "screenshot $1"
    cp "$WORK/$1.png" "$SHOTS/puzzle-switch-$1.png"
}
key() { send_keys "$win" "$1"; sleep "${2:-0.4}"; }
point() { python3 "$STEER" click "$ARROWS" "$1" "$2" 60 || fail "no click at $1,$2: $(log_types)"; }
logged() { log_types | tr ' ' '\n' | grep -cx "$1"; }

start_x
start_mero
win=$(mero_window) || fail "no window: $(cat "$WORK/mero.log")"
enter_menu Lia 3
key f
set_one_fast_switch
shot control
key Escape
T0=$SECONDS
key F10 1.5
shot choice
# "Gioca!" at (170, 360)-(470, 420).
point 320 390
sleep 1
shot board
[ "$(logged 12)" = 1 ] || fail "the switch did not start the puzzle: $(log_types)"
# The pointer and its arrow stay on the board while the pieces are read: their outline is
# not black, so find_pieces.py takes neither for a piece.
PIECES=$(python3 "$FIND" "$WORK/board.png") || fail "cannot read the pieces: $PIECES"
[ -n "$PIECES" ] || fail "no pieces on the board"
echo "pieces (x y dx dy):" $PIECES
while read -r x y dx dy; do
    point "$x" "$y"
    point $((x + dx)) $((y + dy))
    shot "after-$x-$y"
done <<<"$PIECES"
for _ in $(seq 1 20); do
    [ "$(logged 13)" = 1 ] && break
    sleep 0.25
done
shot success
[ "$(logged 13)" = 1 ] || fail "no record 13 after the last piece: $(log_types)"
echo "ok: the first puzzle of level 1 solved with one switch in $((SECONDS - T0)) s; the log holds $(log_types)"
sleep 4
key ctrl+q
[ "$(wait_exit 3)" = 0 ] || fail "Ctrl+Q after the puzzle"
echo "screenshots in $SHOTS"
