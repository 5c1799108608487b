#!/usr/bin/env bash
# Help pages in the real program: F10 on the title screen and F1 on the main menu open their
# pages; Page Down reaches the end of the menu page (further presses change nothing); Escape
# goes back. Screenshots are kept in the build folder's "screens" folder for review.
source "$(dirname "$0")/xvfb_lib.sh" "$1"
command -v import >/dev/null || fail "ImageMagick's import is needed"

shot() { import -window root "$WORK/$1.png" || fail "screenshot $1"; cp "$WORK/$1.png" "$SHOTS/e2e-$1.png"; }
# Signature of the pixels of a region (WxH+X+Y) of a screenshot.
region() { convert "$WORK/$1.png" -crop "$2" +repage -format '%#' info:; }
key() { send_keys "$win" "$1"; sleep 0.4; }

PAGE=520x360+45+75    # inside the text area of a help page opened on a menu
PICTURE=540x210+47+85 # the title picture (the focus frame below it moves to the help button)
FIGURES=300x80+60+310 # the figures of the main menu

start_x
start_mero
win=$(mero_window) || fail "no window: $(cat "$WORK/mero.log")"
sleep 1

shot title
key F10
shot title-help
[ "$(region title "$PAGE")" != "$(region title-help "$PAGE")" ] || fail "F10 opened no page"
echo "ok: F10 opens the title screen's help"
key Escape
shot title-again
[ "$(region title "$PICTURE")" = "$(region title-again "$PICTURE")" ] || fail "Escape did not close the help"
echo "ok: Escape closes it"

# The help button kept the focus: Return would open the help again, so the child clicks
# the start button.
xdotool mousemove --sync 505 430 click 1
sleep 0.6
shot menu
key F1
shot menu-help
[ "$(region menu "$PAGE")" != "$(region menu-help "$PAGE")" ] || fail "F1 opened no page"
echo "ok: F1 opens the main menu's help"

# Page Down until the picture stops changing: that is the end of the page.
prev=menu-help
end=""
for i in $(seq 1 12); do
    key Next
    shot "menu-help-$i"
    if [ "$(region "$prev" "$PAGE")" = "$(region "menu-help-$i" "$PAGE")" ]; then
        end=$prev
        break
    fi
    prev="menu-help-$i"
done
[ -n "$end" ] || fail "Page Down never reached the end of the page"
[ "$end" != menu-help ] || fail "Page Down did not move the page"
cp "$WORK/$end.png" "$SHOTS/e2e-menu-help-end.png"
echo "ok: Page Down reaches the end of the page ($end)"
key Prior
key Prior
key Prior
key Prior
key Prior
key Prior
shot menu-help-top
[ "$(region menu-help "$PAGE")" = "$(region menu-help-top "$PAGE")" ] || fail "Page Up did not come back"
echo "ok: Page Up comes back to the top"

key Escape
shot menu-again
[ "$(region menu "$FIGURES")" = "$(region menu-again "$FIGURES")" ] || fail "Escape did not bring back the menu"
send_keys "$win" ctrl+q
[ "$(wait_exit 10)" = 0 ] || fail "mero did not end with Ctrl+Q"
echo "ok: back in the menu, and out"
