#!/usr/bin/env bash
# The program folder cannot be written and there is no writable home: pressing start in the
# main menu shows the message that the name and choices could not be kept; closing it and
# quitting ends the program normally, with the reason on the error stream.
source "$(dirname "$0")/xvfb_lib.sh" "$1"
command -v import >/dev/null || fail "ImageMagick's import is needed"
shot() { import -window root "$WORK/$1.png" || fail "screenshot $1"; cp "$WORK/$1.png" "$SHOTS/"; }
region() { convert "$WORK/$1.png" -crop "$2" +repage -format '%#' info:; }
key() { send_keys "$win" "$1"; sleep 0.3; }

MESSAGE=300x60+170+210 # the middle of the screen, where the message opens

start_x
cp -r "$GAME_DIR" "$WORK/game"
sed -i 's/^FULLSCREEN=.*/FULLSCREEN=0/' "$WORK/game/config.ini"
rm -f "$WORK/game/ULTIMO.DAT" "$WORK/game/ULTIMO.DAT.tmp"
rm -rf "$WORK/game/DATA"
chmod 755 "$WORK"
chmod -R a-w "$WORK/game"
listing() { (cd "$WORK/game" && find . -printf '%p %s %T@\n' | sort); }
listing >"$WORK/before"
# Root writes anywhere: the program then runs as an ordinary user without a home.
NOHOME="env -u XDG_DATA_HOME HOME=/nonexistent/home"
if [ "$(id -u)" = "0" ]; then
    MERO_RUN_PREFIX="setpriv --reuid=65534 --regid=65534 --clear-groups $NOHOME"
else
    MERO_RUN_PREFIX="$NOHOME"
fi
export MERO_RUN_PREFIX
restore() { chmod -R u+w "$WORK/game" 2>/dev/null; }
trap 'restore; cleanup' EXIT

run_mero
win=$(mero_window) || fail "no window: $(cat "$WORK/mero.log")"
sleep 1
key Return # the title's start: the main menu
for k in L u c a; do key "$k"; done
shot readonly-menu
key F10
sleep 0.3
shot readonly-message
[ "$(region readonly-message "$MESSAGE")" != "$(region readonly-menu "$MESSAGE")" ] ||
    fail "start showed no message: $(cat "$WORK/mero.log")"
grep -q "could not be kept" "$WORK/mero.log" || fail "no reason on stderr: $(cat "$WORK/mero.log")"
echo "ok: start shows the message and says why on stderr"

key Return # OK: the message closes and the game starts as the child asked
sleep 0.5
shot readonly-closed
[ "$(region readonly-closed "$MESSAGE")" != "$(region readonly-message "$MESSAGE")" ] ||
    fail "the message did not close"
echo "ok: OK closes the message and the game goes on"

key ctrl+q
status=$(wait_exit 2)
[ "$status" = "0" ] || fail "Ctrl+Q after the message: '$status'"
grep -q "the folder cannot be written" "$WORK/mero.log" ||
    fail "quitting gave no reason on stderr: $(cat "$WORK/mero.log")"
listing | cmp -s - "$WORK/before" || fail "the program folder changed"
echo "ok: Ctrl+Q ends the program with status 0 and the reason on stderr"
echo "screenshots in $SHOTS"
