#!/usr/bin/env bash
# The installed program: the build installed into a temporary DESTDIR holds every shipped file,
# its menu entry and metadata validate, and the installed launcher, started from elsewhere,
# brings the program to its title screen and the main menu with a user's own config.ini
# applied; the child's files land in the user's data folder and the installed tree stays as
# it was (the program runs as root here, who could write there). Screenshots of the title
# screen and the main menu are kept in the build folder's "screens" folder.
source "$(dirname "$0")/xvfb_lib.sh" "$1"
for tool in import desktop-file-validate appstreamcli; do
    command -v "$tool" >/dev/null || fail "$tool is needed (scripts/install-deps.sh)"
done
BUILD=$(cd "$GAME_DIR/.." && pwd)
SHOTS=$BUILD/screens
mkdir -p "$SHOTS"
ROOT=$WORK/root

DESTDIR=$ROOT cmake --install "$BUILD" --prefix /usr >"$WORK/install.log" 2>&1 ||
    fail "install: $(tail -n 5 "$WORK/install.log")"
FOLDER=$ROOT/usr/share/meridane
while IFS= read -r name; do
    [ -z "$name" ] || [ -f "$FOLDER/$name" ] || fail "shipped file $name is not installed"
done <"$BUILD/shipped-files.txt"
[ -x "$ROOT/usr/bin/mero" ] || fail "no launcher bin/mero"
[ "$(readlink -f "$ROOT/usr/bin/Tiebind")" = "$(readlink -f "$FOLDER/Tiebind")" ] ||
    fail "bin/Tiebind does not lead to the program folder's Tiebind"
for size in 48 64 128; do
    icon=$ROOT/usr/share/icons/hicolor/${size}x${size}/apps/it.velmoran.meridane.png
    [ "$(identify -format '%wx%h' "$icon" 2>/dev/null)" = "${size}x${size}" ] ||
        fail "no ${size} px icon"
done
[ -s "$ROOT/usr/share/icons/hicolor/scalable/apps/it.velmoran.meridane.svg" ] || fail "no SVG icon"
for page in mero Tiebind; do
    man -l "$ROOT/usr/share/man/man1/$page.1.gz" >"$WORK/$page.txt" 2>"$WORK/man.err" &&
        [ ! -s "$WORK/man.err" ] || fail "manual page $page: $(cat "$WORK/man.err")"
done
echo "ok: every shipped file, the launcher, the icons and the manual pages are installed"

desktop=$ROOT/usr/share/applications/it.velmoran.meridane.desktop
out=$(desktop-file-validate "$desktop" 2>&1)
[ -z "$out" ] || fail "desktop entry: $out"
grep -qx 'Categories=Education;Math;' "$desktop" || fail "the entry is not in Education and Math"
grep -q '^Name\[it\]=\|^Comment\[it\]=' "$desktop" || fail "the entry has no Italian texts"
appstreamcli validate --no-net "$ROOT/usr/share/metainfo/it.velmoran.meridane.metainfo.xml" \
    >"$WORK/appstream.log" 2>&1 || fail "metadata: $(cat "$WORK/appstream.log")"
echo "ok: the desktop entry and the metadata validate"

# The licences file names every face the build takes its fonts from.
faces=$(grep -o 'find_file([A-Z_]* [^ ]*' "$(dirname "$0")/../../content/CMakeLists.txt" |
    awk '{print $2}')
[ -n "$faces" ] || fail "no font faces found in content/CMakeLists.txt"
for face in $faces; do
    grep -qF "$face" "$ROOT/usr/share/doc/meridane/LICENSES.md" ||
        fail "LICENSES.md does not name the face $face"
done
echo "ok: the licences file names every font face"

# A user of a home of his or her own, whose config.ini asks for full screen: on a screen
# larger than the program's, without a window manager, the program says it runs in a window.
export HOME=$WORK/home
unset XDG_DATA_HOME XDG_CONFIG_HOME
mkdir -p "$HOME/.config/velmoran/MERIDANE"
printf '[global]\nFULLSCREEN=1\n' >"$HOME/.config/velmoran/MERIDANE/config.ini"
find "$ROOT" -printf '%p %s %T@\n' | sort >"$WORK/tree-before"

start_x 800x600
run_in "$WORK" "$ROOT/usr/bin/mero"
win=$(mero_window) || fail "no window: $(cat "$WORK/mero.log")"
sleep 1
import -window "$win" "$WORK/installed-title.png" || fail "screenshot of the title screen"
cp "$WORK/installed-title.png" "$SHOTS/"
d=$(convert "$WORK/installed-title.png" -crop 540x210+47+85 +repage -format '%[fx:mean.b-mean.r]' info:)
awk -v d="$d" 'BEGIN { exit !(d > 0.03) }' || fail "the installed program shows no title picture"
echo "ok: the installed program reaches its title screen"
grep -q 'no window manager' "$WORK/mero.log" ||
    fail "the user's FULLSCREEN=1 was not applied: $(cat "$WORK/mero.log")"
echo "ok: the user's config.ini overrides the shipped switch"

send_keys "$win" Return
sleep 0.3
for k in A n n a; do send_keys "$win" "$k"; done
sleep 0.3
import -window "$win" "$WORK/installed-menu.png" || fail "screenshot of the main menu"
cp "$WORK/installed-menu.png" "$SHOTS/"
send_keys "$win" ctrl+q
status=$(wait_exit 3)
[ "$status" = "0" ] || fail "Ctrl+Q: '$status' $(cat "$WORK/mero.log")"
[ "$(head -c 4 "$HOME/.local/share/velmoran/MERIDANE/ULTIMO.DAT" 2>/dev/null)" = "Anna" ] ||
    fail "the last child is not kept in the user's data folder: $(ls -R "$HOME")"
find "$ROOT" -printf '%p %s %T@\n' | sort >"$WORK/tree-after"
diff "$WORK/tree-before" "$WORK/tree-after" >"$WORK/tree.diff" ||
    fail "the program changed the installed tree: $(cat "$WORK/tree.diff")"
echo "ok: the child's files are in the user's data folder, the installed tree is untouched"
