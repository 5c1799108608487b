#!/usr/bin/env bash
# Class 3 in the real program, with the mouse as a child would use it: a name, class 3, F10;
# the choice dialog shows the first puzzle, its start button puts it on the board, every
# piece is carried to its place with two clicks (the profile's drag mode 1), the success
# animation plays and the choice dialog comes back. The pieces and their places are read
# from the screen (find_pieces.py): the program seeds its random source from the clock, so
# the scatter differs at every run. The log holds the records 12 and 13. Screenshots of the
# choice, the board, the success animation and the choice again go to the build's "screens"
# folder.
source "$(dirname "$0")/xvfb_lib.sh" "$1"
command -v import >/dev/null || fail "ImageMagick's import is needed"
command -v python3 >/dev/null || fail "python3 is needed"
SHOTS=$(cd "$GAME_DIR/.." && pwd)/screens
FIND="$(dirname "$0")/find_pieces.py"
mkdir -p "$SHOTS"
eval "original_$(declare -f fail)"
fail() {
    import -window root "$SHOTS/puzzle-e2e-failed.png" 2>/dev/null
    original_fail "$@"
}

shot() {
    import -window root "$WORK/$1.png" || fail "screenshot $1"
    cp "$WORK/$1.png" "$SHOTS/puzzle-e2e-$1.png"
}
key() { send_keys "$win" "$1"; sleep "${2:-0.4}"; }
click() { xdotool mousemove --sync "$1" "$2" click 1; sleep "${3:-0.4}"; }
# How many pixels of the choice dialog differ between two screenshots.
dialog_diff() {
    convert "$WORK/$1.png" -crop 340x400+150+40 +repage "$WORK/a.png"
    convert "$WORK/$2.png" -crop 340x400+150+40 +repage "$WORK/b.png"
    compare -metric AE -fuzz 5% "$WORK/a.png" "$WORK/b.png" null: 2>&1 | cut -d' ' -f1
}

start_x
start_mero
win=$(mero_window) || fail "no window: $(cat "$WORK/mero.log")"
sleep 1
key Return
for k in L i a; do key "$k" 0.2; done
key Tab
key 3
key F10 1.5
xdotool mousemove 2 2
sleep 0.3
shot choice
key space 1
xdotool mousemove 2 2
sleep 0.3
shot board
case " $(log_types) " in
*" 12 ") ;;
*) fail "no record 12 when the puzzle starts: $(log_types)" ;;
esac
PIECES=$(python3 "$FIND" "$WORK/board.png") || fail "cannot read the pieces: $PIECES"
[ -n "$PIECES" ] || fail "no pieces on the board"
echo "pieces (x y dx dy):"
echo "$PIECES"
while read -r x y dx dy; do
    click "$x" "$y"
    click $((x + dx)) $((y + dy)) 0.6
done <<<"$PIECES"
sleep 0.1
shot success
[ "$(dialog_diff board success)" -gt 0 ] || fail "nothing changed after the last piece"
case " $(log_types) " in
*" 12 13 ") ;;
*) fail "no record 13 after the last piece: $(log_types)" ;;
esac
echo "ok: the first puzzle solved with the mouse; the log holds $(log_types)"
for _ in $(seq 1 60); do
    sleep 0.5
    xdotool mousemove 2 2
    import -window root "$WORK/again.png" 2>/dev/null
    [ "$(dialog_diff choice again)" -lt 200 ] && break
done
cp "$WORK/again.png" "$SHOTS/puzzle-e2e-choice-again.png"
[ "$(dialog_diff choice again)" -lt 200 ] ||
    fail "the choice dialog does not come back: $(dialog_diff choice again) pixels differ"
echo "ok: after the success animation the choice dialog is back"
key Escape 0.8
key s 1
echo "screenshots in $SHOTS"
