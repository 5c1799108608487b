#!/usr/bin/env bash
# A teacher's work with the stored users, over four starts of the real program: Anna's
# profile stored from the main menu (profile dialog), loaded in a later run, one game played
# by Anna, her report shown and printed (archive dialog), Anna deleted. The users stored
# before (Bruno, Carla) and their log entries are left byte for byte as they were.
source "$(dirname "$0")/xvfb_lib.sh" "$1"
command -v import >/dev/null || fail "ImageMagick's import is needed"

shot() { import -window root "$WORK/$1.png" || fail "screenshot $1"; cp "$WORK/$1.png" "$SHOTS/users-$1.png"; }
key() { send_keys "$win" "$1"; sleep "${2:-0.4}"; }

# Little-endian u32, and a 24-byte name field.
u32() { printf "\\x$(printf %02x $(($1 & 255)))\\x$(printf %02x $((($1 >> 8) & 255)))\\x00\\x00"; }
name24() { printf '%s' "$1"; head -c $((24 - ${#1})) /dev/zero; }
# A recognisable 92-byte profile (class 1: every byte 1).
profile() { head -c 92 /dev/zero | tr '\0' "\\$1"; }

# Name and class of the last-user file.
last_user() {
    local f="$WORK/game/ULTIMO.DAT"
    [ -s "$f" ] || { echo "none"; return; }
    echo "$(head -c 20 "$f" | tr -d '\0') $(od -An -tu4 -j32 -N4 "$f" | tr -d ' ')"
}
# The users of the registry, in order.
users() { od -An -c -j8 "$WORK/game/DATA/USERS.VEL" >/dev/null 2>&1 || { echo none; return; }
    local f="$WORK/game/DATA/USERS.VEL" n i out=""
    n=$(od -An -tu4 -j4 -N4 "$f" | tr -d ' ')
    for i in $(seq 0 $((n - 1))); do
        out="$out$(dd if="$f" bs=1 skip=$((8 + i * 120)) count=20 2>/dev/null | tr -d '\0') "
    done
    echo "${out% }"
}

start_x
copy_game
set_config FULLSCREEN 0
DATA="$WORK/game/DATA"
mkdir -p "$DATA"
{ printf 'VEL\x1a'; u32 2; name24 Bruno; u32 1; profile 001; name24 Carla; u32 2; profile 001; } >"$DATA/USERS.VEL"
{ printf 'DAT\x1a'; u32 1; u32 1; u32 11; printf '01/02/2025\0'; u32 2; u32 13; u32 0; u32 1; u32 0; u32 0; } >"$DATA/USERS.DAT"
cp "$DATA/USERS.VEL" "$WORK/registry-before"
cp "$DATA/USERS.DAT" "$WORK/log-before"
[ "$(users)" = "Bruno Carla" ] || fail "the seeded registry reads as: $(users)"

# A printer that keeps what it is given.
mkdir -p "$WORK/bin"
printf '#!/bin/sh\nfor a in "$@"; do last=$a; done\ncp "$last" "%s/printed.txt"\n' "$WORK" >"$WORK/bin/lp"
chmod +x "$WORK/bin/lp"
export PATH="$WORK/bin:$PATH"

# First start: Anna, class 3, stored; then class 1 chosen without storing.
run_mero
win=$(mero_window) || fail "no window: $(cat "$WORK/mero.log")"
enter_menu Anna 3
key F7
shot profile
key Down
key Return
shot stored
key Return
key Escape
[ "$(users)" = "Bruno Carla Anna" ] || fail "after storing, the registry holds: $(users)"
key 1
key ctrl+q
[ "$(wait_exit 3)" = "0" ] || fail "Ctrl+Q after storing"
[ "$(last_user)" = "Anna 1" ] || fail "last user after the first run: $(last_user)"
echo "ok: Anna's profile (class 3) stored from the profile dialog"

# Second start: the stored profile loaded; the menu shows class 3 again.
run_mero
win=$(mero_window) || fail "no window on the second start"
sleep 1
key Return
key F7
key Return
shot list
key Down
key Down
key Return
shot loaded
key Return
key Escape
key ctrl+q
[ "$(wait_exit 3)" = "0" ] || fail "Ctrl+Q after loading"
[ "$(last_user)" = "Anna 3" ] || fail "last user after loading: $(last_user)"
echo "ok: a later run loads Anna's stored profile (class 3)"

# Third start: Anna plays one game (started, then left), then her report is shown and
# printed, and Anna is deleted.
run_mero
win=$(mero_window) || fail "no window on the third start"
sleep 1
key Return
key F10 1.5
shot game
key Escape
key s 1.5
key F9
key Return
key Down
key Down
key Return 1
shot report
report=$(iconv -f latin1 -t utf-8 "$DATA/LAST.TXT")
echo "$report"
echo "$report" | grep -Eq '^Partita di [a-zì]+ [0-9]{1,2} [a-z]+ [0-9]{4}$' || fail "no date line"
echo "$report" | grep -q '^   Ha lavorato con le attività della 3ª classe\.$' || fail "no class"
echo "$report" | grep -q '^   Ha lasciato il gioco prima della fine\.$' || fail "no leave line"
echo "$report" | grep -q '2025' && fail "the report holds Bruno's game"
echo "ok: the archive shows the report of Anna's game"
key Escape
key Down
key Return
key Down
key Down
key Return
shot print-question
key s 1
[ -s "$WORK/printed.txt" ] || fail "nothing was printed"
grep -q '^Anna$' "$WORK/printed.txt" || fail "the printed report names nobody"
grep -q 'Ha lasciato il gioco prima della fine' "$WORK/printed.txt" || fail "printed: $(cat "$WORK/printed.txt")"
echo "ok: the report is printed"
key Escape
key F7
key Down
key Down
key Down
key Return
key Down
key Down
key Return
shot delete-question
key s
shot deleted
key Return
key Escape
key ctrl+q
[ "$(wait_exit 3)" = "0" ] || fail "Ctrl+Q after deleting"
cmp -s "$DATA/USERS.VEL" "$WORK/registry-before" || fail "the registry differs: $(users)"
cmp -s "$DATA/USERS.DAT" "$WORK/log-before" || fail "the log differs from Bruno's and Carla's"
[ -e "$DATA/USERS.DEL" ] && fail "a deletion note was left"
echo "ok: Anna deleted; Bruno, Carla and their log entries are as they were, byte for byte"
echo "screenshots in $SHOTS"
echo "1 passed, 0 failed"
