#include "geometry/calcolatrice.h"

#include "core/commands.h"
#include "core/event.h"
#include "gfx/font.h"
#include "gfx/screen.h"
#include "gui/button.h"

namespace {

struct KeyDef {
    const char* caption;
    int hotkey;
    int command;
};

// Rows 1 to 4 of the grid; row 0 holds the display and "C".
const KeyDef kKeys[16] = {
    {"7", '7', 3101},        {"8", '8', 3102}, {"9", '9', 3103},        {":", '/', cmCalcDivide},
    {"4", '4', 3105},        {"5", '5', 3106}, {"6", '6', 3107},        {"x", '*', cmCalcMultiply},
    {"1", '1', 3109},        {"2", '2', 3110}, {"3", '3', 3111},        {"-", '-', cmCalcSubtract},
    {",", '.', cmCalcComma}, {"0", '0', 3114}, {"=", 13, cmCalcEquals}, {"+", '+', cmCalcAdd},
};

} // namespace

TCalcolatrice::TCalcolatrice(int ax1, int ay1, int ax2, int ay2)
    : TDialog(ax1, ay1, ax2, ay2, doSwitchNavigation) {
    const int w = x2 - x1, h = y2 - y1;
    const int bw = (w - 70) / 4, t = (h - 50) / 5, bh = t - 10;

    const TRect d = RelativeRect(this, 20, 40, -30 - bw, t + 30);
    display = new TView(d.x1, d.y1, d.x2, d.y2, 0);
    display->state = (display->state | vsPressed | vsDarkFace) & ~(vsSelectable | vsFramed);
    Insert(display);

    const TRect c = RelativeRect(this, -20 - bw, 40, -20, t + 30);
    Insert(new TTextButton(c.x1, c.y1, c.x2, c.y2, "C", ' ', cmCalcClear, boCentered | 0x2));

    for (int i = 0; i < 16; ++i) {
        const int col = i % 4, row = 1 + i / 4;
        const int kx = x1 + 20 + col * (bw + 10), ky = y1 + 40 + row * (bh + 10);
        auto* key = new TTextButton(kx, ky, kx + bw, ky + bh, kKeys[i].caption, kKeys[i].hotkey,
                                    kKeys[i].command, boCentered | 0x2);
        Insert(key);
        if (kKeys[i].command == cmCalcEquals) equalsKey_ = key;
    }
    SetCurrent(closeButton);
    calc.Clear();
}

void TCalcolatrice::DrawEntry() {
    if (!theScreen || DrawLocked() || !(state & vsVisible)) return;
    theScreen->SetFont(theDefaultFont);
    theScreen->SetPen(15);
    theScreen->SetTextAlign(kAlignRight, kAlignMiddle);
    theScreen->DrawText(display->x2 - 20, (display->y1 + display->y2) / 2, calc.entry);
}

void TCalcolatrice::Draw() {
    TGroup::Draw();
    DrawEntry();
}

void TCalcolatrice::HandleEvent(TEvent& ev) {
    if (ev.keyKind != 0) {
        // The keyboard's comma presses the "," key, whose hotkey is the full stop; the signs
        // as the keys show them ('x', ':' and '=') work like '*', '/' and Enter.
        if (ev.keyChar == ',') ev.keyChar = '.';
        if (ev.keySym == ',') ev.keySym = '.';
        if (ev.keyChar == 'x' || ev.keyChar == 'X') ev.keyChar = '*';
        if (ev.keyChar == ':') ev.keyChar = '/';
        if (ev.keyChar == '=') ev.keyChar = 13;
        // Enter is the "=" key, also when another key has the focus: a key pressed by mouse
        // or hotkey keeps the focus, and Enter would press it a second time.
        if (ev.keyChar == 13 && equalsKey_ && current != equalsKey_ && (ev.keyKind & kKeyPressed))
            SetCurrent(equalsKey_);
    }
    TDialog::HandleEvent(ev);
    if (!calc.Command(ev.command)) return;
    display->Draw();
    DrawEntry();
}
