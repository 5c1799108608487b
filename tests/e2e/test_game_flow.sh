#!/usr/bin/env bash
# A game from the main menu and back, as a child would play it: a name, class 2, F10 starts
# the game (its scene, the character's greeting spoken); Pause pauses and resumes; Escape and
# "Sì" leave it, back to the main menu. The user's log then holds the records 1, 2, 3 and 0,
# and the archive's line formatter prints them. Screenshots go to the build's "screens" folder.
source "$(dirname "$0")/xvfb_lib.sh" "$1"
command -v import >/dev/null || fail "ImageMagick's import is needed"
PRINT_LOG=$(cd "$GAME_DIR/.." && pwd)/tests/e2e/e2e_print_log
[ -x "$PRINT_LOG" ] || fail "e2e_print_log is not built"

shot() { import -window root "$WORK/$1.png" || fail "screenshot $1"; cp "$WORK/$1.png" "$SHOTS/game-$1.png"; }
region() { convert "$WORK/$1.png" -crop "$2" +repage -format '%#' info:; }
# The share of white pixels in a region (the balloon is white, the game's background blue).
white() { convert "$WORK/$1.png" -crop "$2" +repage -fuzz 8% -fill black +opaque white -format '%[fx:mean]' info:; }
key() { send_keys "$win" "$1"; sleep "${2:-0.4}"; }

BALLOON=300x12+170+88  # inside the greeting's balloon, above its text
PAUSE=118x58+521+421   # the pause button's corner
MIDDLE=300x100+170+190 # where the leave question opens

start_x
start_mero
win=$(mero_window) || fail "no window: $(cat "$WORK/mero.log")"
enter_menu Lia 2
shot menu
key F10 1
shot greeting
awk -v w="$(white greeting "$BALLOON")" 'BEGIN { exit !(w > 0.8) }' ||
    fail "no balloon in the game: $(white greeting "$BALLOON") white"
[ "$(log_types)" = "1 2 3" ] || fail "the log after the start: $(log_types)"
echo "ok: F10 starts the class-2 game with the greeting; the log holds 1 2 3"

key Pause
shot paused
[ "$(region paused "$PAUSE")" != "$(region greeting "$PAUSE")" ] || fail "Pause shows no button"
key Pause
shot resumed
[ "$(region resumed "$PAUSE")" = "$(region greeting "$PAUSE")" ] ||
    fail "the game is not as it was after the pause"
echo "ok: Pause pauses and resumes, the game as it was"

key Escape
shot question
[ "$(region question "$MIDDLE")" != "$(region greeting "$MIDDLE")" ] || fail "Escape asks nothing"
key s 1
shot menu-again
[ "$(white menu-again "$BALLOON")" != "$(white greeting "$BALLOON")" ] || fail "still in the game"
[ "$(log_types)" = "1 2 3 0" ] || fail "the log after leaving: $(log_types)"
echo "ok: Escape and Sì lead back to the main menu; the log holds 1 2 3 0"

key ctrl+q
status=$(wait_exit 2)
[ "$status" = "0" ] || fail "Ctrl+Q in the main menu after the game: '$status'"

# The report is Latin-1, as the string table.
"$PRINT_LOG" "$WORK/game/" Lia >"$WORK/report.txt" || fail "the log cannot be printed"
report=$(iconv -f latin1 -t utf-8 "$WORK/report.txt")
echo "$report"
echo "$report" | grep -Eq '^Partita di [a-zì]+ [0-9]{1,2} [a-z]+ [0-9]{4}$' || fail "no date line"
echo "$report" | grep -Eq '^   Cominciata alle ore [0-9]{1,2}:[0-9]{2}\.$' || fail "no time line"
echo "$report" | grep -q '^   Ha lavorato con le attività della 2ª classe\.$' || fail "no class line"
echo "$report" | grep -q '^   Ha lasciato il gioco prima della fine\.$' || fail "no line for leaving"
echo "ok: the report tells the records in sentences (class 2 has no level)"
echo "screenshots in $SHOTS"
echo "1 passed, 0 failed"
