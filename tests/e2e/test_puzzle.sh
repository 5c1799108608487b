#!/usr/bin/env bash
# e2e-timeout: 300
# Class 3 in the real program, with the mouse as a child would use it: a name, class 3, a
# level, F10; the choice dialog shows the first puzzle of the level, its start button puts it
# on the board, every piece is carried to its place with two clicks (the profile's drag mode
# 1), the success animation plays and the choice dialog comes back; the leave question takes
# the child back to the main menu for the next level. Levels 1, 2 and 3 in turn, each logging
# the records 12 and 13. Before the first puzzle is played it is printed twice through a
# stand-in "lp" that keeps what it is sent: as a line drawing (black and grey lines on white,
# no colour, no dialog over it) and in colour. The pieces and their places are read from the
# screen (find_pieces.py): the program seeds its random source from the clock, so the scatter
# differs at every run. Screenshots and the printed pages go to the build's "screens" folder.
source "$(dirname "$0")/xvfb_lib.sh" "$1"
command -v import >/dev/null || fail "ImageMagick's import is needed"
command -v python3 >/dev/null || fail "python3 is needed"
FIND="$(dirname "$0")/find_pieces.py"
FAILED_SHOT=puzzle-e2e-failed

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
# How many records of type $1 the log holds.
logged() { log_types | tr ' ' '\n' | grep -cx "$1"; }

# A printer that keeps every page it is given, numbered in order.
mkdir -p "$WORK/bin"
cat >"$WORK/bin/lp" <<LP
#!/bin/sh
for a in "\$@"; do last=\$a; done
n=\$(ls "$WORK"/printed-*.png 2>/dev/null | wc -l)
cp "\$last" "$WORK/printed-\$((n + 1)).png"
LP
chmod +x "$WORK/bin/lp"
export PATH="$WORK/bin:$PATH"

# Opens the print dialog from the choice dialog, chooses item $1 (1 line drawing, 2 colour)
# and prints; waits for page $2 to reach the printer and keeps it as $3.
print_puzzle() {
    click 430 115 0.8 # the print button of the choice dialog
    shot "print-dialog-$1"
    click 255 $((262 + 30 * ($1 - 1))) 0.4 # the item of the radio group
    key s 0.3                               # "Stampa"
    for _ in $(seq 1 40); do
        [ -s "$WORK/printed-$2.png" ] && break
        sleep 0.25
    done
    [ -s "$WORK/printed-$2.png" ] || fail "nothing printed ($3): $(cat "$WORK/mero.log")"
    sleep 0.5
    convert "$WORK/printed-$2.png" "$SHOTS/puzzle-e2e-printed-$3.png"
    echo "printed $3: $(identify -format '%wx%h, %[colors] colours' "$WORK/printed-$2.png")"
}
# Pixels of the printed page $1 with a colour (channels more than 40 apart), and black ones.
coloured() { convert "$WORK/printed-$1.png" -colorspace HSL -channel G -separate +channel -threshold 16% -format '%[fx:int(mean*w*h)]' info:; }
black() { convert "$WORK/printed-$1.png" -negate -threshold 80% -format '%[fx:int(mean*w*h)]' info:; }

# From the main menu: level $1 (the hotkey of its radio item is $2), its first puzzle solved.
play_level() {
    local level=$1 started solved pieces
    started=$(logged 12)
    solved=$(logged 13)
    key "$2"
    key F10 1.5
    xdotool mousemove 2 2
    sleep 0.3
    shot "choice-$level"
    if [ "$level" = 1 ]; then
        print_puzzle 1 1 lines
        print_puzzle 2 2 colour
        [ "$(coloured 1)" = 0 ] || fail "the line drawing has $(coloured 1) coloured pixels"
        [ "$(black 1)" -gt 500 ] || fail "the line drawing has only $(black 1) black pixels"
        [ "$(coloured 2)" -gt 5000 ] || fail "the colour print has only $(coloured 2) coloured pixels"
        echo "ok: printed as a line drawing ($(black 1) black pixels, none coloured) and in colour"
        xdotool mousemove 2 2
        sleep 0.3
        shot "choice-printed"
    fi
    key space 1
    xdotool mousemove 2 2
    sleep 0.3
    shot "board-$level"
    [ "$(logged 12)" = $((started + 1)) ] || fail "level $level: no record 12 when the puzzle starts: $(log_types)"
    pieces=$(python3 "$FIND" "$WORK/board-$level.png") || fail "level $level: cannot read the pieces: $pieces"
    [ -n "$pieces" ] || fail "level $level: no pieces on the board"
    echo "level $level: $(echo "$pieces" | wc -l) pieces (x y dx dy):" $pieces
    while read -r x y dx dy; do
        click "$x" "$y"
        click $((x + dx)) $((y + dy)) 0.6
    done <<<"$pieces"
    sleep 0.1
    shot "success-$level"
    [ "$(dialog_diff "board-$level" "success-$level")" -gt 0 ] || fail "level $level: nothing changed after the last piece"
    [ "$(logged 13)" = $((solved + 1)) ] || fail "level $level: no record 13 after the last piece: $(log_types)"
    echo "ok: the first puzzle of level $level solved with the mouse in $((SECONDS - T0)) s"
    for _ in $(seq 1 60); do
        sleep 0.5
        xdotool mousemove 2 2
        import -window root "$WORK/again.png" 2>/dev/null
        [ "$(dialog_diff "choice-$level" again)" -lt 200 ] && break
    done
    cp "$WORK/again.png" "$SHOTS/puzzle-e2e-choice-again-$level.png"
    [ "$(dialog_diff "choice-$level" again)" -lt 200 ] ||
        fail "level $level: the choice dialog does not come back: $(dialog_diff "choice-$level" again) pixels differ"
    echo "ok: after the success animation the choice dialog is back"
    key Escape 0.8
    key s 1.5
    shot "menu-after-$level"
}

start_x
start_mero
win=$(mero_window) || fail "no window: $(cat "$WORK/mero.log")"
enter_menu Lia 3
T0=$SECONDS
play_level 1 f
T0=$SECONDS
play_level 2 m
T0=$SECONDS
play_level 3 d
echo "ok: one puzzle of each level solved; the log holds $(log_types)"
key ctrl+q
[ "$(wait_exit 3)" = 0 ] || fail "Ctrl+Q in the main menu"
echo "screenshots in $SHOTS"
