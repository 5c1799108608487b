#!/usr/bin/env bash
# A child's first visit: the title screen, Return to the main menu, a name typed, class 3 and
# level 2 chosen with the keys, Ctrl+Q. On the next start the main menu shows the same name
# and choices. Screenshots of the title screen and the main menu are kept for review in the
# build folder's "screens" folder.
source "$(dirname "$0")/xvfb_lib.sh" "$1"
command -v import >/dev/null || fail "ImageMagick's import is needed"

shot() { import -window root "$WORK/$1.png" || fail "screenshot $1"; cp "$WORK/$1.png" "$SHOTS/"; }
# Signature of the pixels of a region (WxH+X+Y) of a screenshot.
region() { convert "$WORK/$1.png" -crop "$2" +repage -format '%#' info:; }
# Whether a region is bluish (the sky of the title picture) rather than the grey of a menu:
# its mean blue exceeds its mean red by more than 0.03.
bluish() {
    local d
    d=$(convert "$WORK/$1.png" -crop "$2" +repage -format '%[fx:mean.b-mean.r]' info:)
    awk -v d="$d" 'BEGIN { exit !(d > 0.03) }'
}
key() { send_keys "$win" "$1"; sleep 0.3; }

# Name (20 bytes up to the zero), class and level of the last-user file.
last_user() {
    local f="$WORK/game/ULTIMO.DAT"
    [ -s "$f" ] || { echo "none"; return; }
    local name size cls lvl
    name=$(head -c 20 "$f" | tr -d '\0')
    size=$(od -An -tu4 -j20 -N4 "$f" | tr -d ' ')
    cls=$(od -An -tu4 -j32 -N4 "$f" | tr -d ' ')
    lvl=$(od -An -tu4 -j40 -N4 "$f" | tr -d ' ')
    echo "$name $size $cls $lvl"
}

NAME_FIELD=226x26+100+37     # inside the name field
CLASS_GROUP=220x140+34+94    # the class buttons
LEVEL_GROUP=110x140+274+94   # the level buttons (shown from class 3 on)
PICTURE=540x210+47+85        # the title picture

start_x
start_mero
win=$(mero_window) || fail "no window: $(cat "$WORK/mero.log")"
sleep 1
[ "$(last_user)" = "none" ] || fail "a first run found a last-user file"

shot title
bluish title "$PICTURE" || fail "the title screen shows no picture"
echo "ok: the title screen shows its picture"

key Return
sleep 0.3
shot menu-first
bluish menu-first "$PICTURE" && fail "Return did not leave the title screen"
echo "ok: Return leads to the main menu"

# The name field has the focus on a first run.
for k in L u c a; do key "$k"; done
key Tab
key 3
key m
shot menu-chosen
[ "$(region menu-chosen "$NAME_FIELD")" != "$(region menu-first "$NAME_FIELD")" ] ||
    fail "the typed name does not show"
[ "$(region menu-chosen "$LEVEL_GROUP")" != "$(region menu-first "$LEVEL_GROUP")" ] ||
    fail "class 3 shows no level choice"
echo "ok: name typed, class 3 and level 2 chosen"

key ctrl+q
status=$(wait_exit 2)
[ "$status" = "0" ] || fail "Ctrl+Q in the main menu: '$status'"
[ "$(last_user)" = "Luca 92 3 2" ] || fail "last-user file after Ctrl+Q: $(last_user)"
echo "ok: Ctrl+Q ends the program and keeps Luca, class 3, level 2"

run_mero
win=$(mero_window) || fail "no window on the second start: $(cat "$WORK/mero.log")"
sleep 1
key Return
sleep 0.3
shot menu-again
[ "$(region menu-again "$NAME_FIELD")" = "$(region menu-chosen "$NAME_FIELD")" ] ||
    fail "the name is not back"
[ "$(region menu-again "$CLASS_GROUP")" = "$(region menu-chosen "$CLASS_GROUP")" ] ||
    fail "the class is not back"
[ "$(region menu-again "$LEVEL_GROUP")" != "$(region menu-first "$LEVEL_GROUP")" ] ||
    fail "the level choice is not shown again"
key ctrl+q
status=$(wait_exit 2)
[ "$status" = "0" ] || fail "Ctrl+Q on the second start: '$status'"
[ "$(last_user)" = "Luca 92 3 2" ] || fail "last-user file after the second start: $(last_user)"
echo "ok: the second start shows Luca, class 3 and level 2 again"
echo "screenshots in $SHOTS"
