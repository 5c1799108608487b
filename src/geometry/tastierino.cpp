#include "geometry/tastierino.h"

#include "core/commands.h"
#include "core/event.h"
#include "gfx/font.h"
#include "gfx/screen.h"
#include "gui/button.h"
#include "gui/inputline.h"

namespace {

struct KeyDef {
    const char* caption;
    int hotkey;
};

// In the order of the commands 4000 to 4011.
const KeyDef kKeys[12] = {
    {"7", '7'}, {"8", '8'}, {"9", '9'}, {"4", '4'}, {"5", '5'}, {"6", '6'},
    {"1", '1'}, {"2", '2'}, {"3", '3'}, {",", '.'}, {"0", '0'}, {"C", ' '},
};

} // namespace

TTastierino::TTastierino(int ax1, int ay1, int ax2, int ay2, TInputLine* line)
    : TDialog(ax1, ay1, ax2, ay2, doSwitchNavigation), target(line) {
    const int bw = (x2 - x1 - 60) / 3, bh = (y2 - y1 - 90) / 4;
    // Digits and the comma large enough to read at a glance: the comma is a small mark.
    keyFont_ = OpenFontFile("fonts/arialbd.ttf", bh * 2 / 3);
    for (int i = 0; i < 12; ++i) {
        const int c = i % 3, r = i / 3;
        const int kx = x1 + 20 + c * (bw + 10), ky = y1 + 40 + r * (bh + 10);
        auto* key = new TTextButton(kx, ky, kx + bw, ky + bh, kKeys[i].caption, kKeys[i].hotkey,
                                    cmKeypadFirst + i, boCentered | 0x2);
        if (keyFont_) key->font = keyFont_;
        Insert(key);
    }
    SetCurrent(closeButton);
}

TTastierino::~TTastierino() {
    // The screen may still hold the font the last key drew with.
    if (keyFont_ && theScreen && theScreen->font == keyFont_) theScreen->SetFont(theDefaultFont);
    FreeFont(keyFont_);
}

void TTastierino::Show() {
    TDialog::Show();
    if (!target) return;
    target->state |= vsActive | vsFocused | vsEnabled;
    target->DrawBackground();
}

void TTastierino::Type(int key) {
    if (!target) return;
    if (key == cmKeypadClear - cmKeypadFirst) {
        if (target->buffer) target->buffer[0] = 0;
        target->cursor = target->firstVisible = 0;
    } else {
        TEvent ev;
        ClearEvent(ev);
        ev.keyKind = kKeyPressed;
        ev.keyChar = ev.keySym = static_cast<unsigned char>(kKeys[key].caption[0]);
        // The line types only while it is focused and active; its state is lent for the key.
        const Uint32 saved = target->state;
        target->state |= vsActive | vsFocused | vsEnabled;
        target->HandleEvent(ev);
        target->state = saved;
    }
    target->Draw();
}

void TTastierino::HandleEvent(TEvent& ev) {
    if (ev.keyKind != 0) {
        // The keyboard's comma presses the "," key, whose hotkey is the full stop.
        if (ev.keyChar == ',') ev.keyChar = '.';
        if (ev.keySym == ',') ev.keySym = '.';
        // Enter confirms what is typed: it closes the keypad even when a key has the focus
        // (a key pressed by hotkey keeps it, and Enter would type it once more).
        if (ev.keyChar == 13 && closeButton && current != closeButton && (ev.keyKind & kKeyPressed))
            SetCurrent(closeButton);
    }
    TDialog::HandleEvent(ev);
    if (ev.command >= cmKeypadFirst && ev.command <= cmKeypadLast) Type(ev.command - cmKeypadFirst);
}
