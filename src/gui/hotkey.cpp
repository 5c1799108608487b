/*
 * Handles captions in which '~' switches marking on and off: finds the key, compares events with
 * it, and measures and draws the text. Hotkey supplies the character that IsHotkey tests, and
 * DrawHotkeyText places the text by TextWidthNoTilde because the marks take no room. Drawing
 * borrows the shared screen's pen and horizontal alignment and puts both back.
 */
#include "gui/hotkey.h"

#include <cstring>
#include <string>

#include "core/event.h"
#include "gfx/screen.h"
#include "gui/view.h"

int Hotkey(const char* text) {
    if (!text) return 0;
    const char* t = std::strchr(text, '~');
    if (!t || !t[1]) return 0;
    // Read as unsigned so that a character above 0x7F does not become negative where char is
    // signed.
    int c = static_cast<unsigned char>(t[1]);
    if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    return c;
}

bool IsHotkey(const TEvent& ev, int c) {
    if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    if (c >= 'a' && c <= 'z') return ev.keySym == c;
    // Zero is what Hotkey returns without a mark; it must match nothing, or an event with no
    // character would fit.
    return c != 0 && ev.keyChar == c;
}

int TextWidthNoTilde(const char* text) {
    if (!text || !theScreen) return 0;
    std::string s;
    for (const char* p = text; *p; ++p)
        if (*p != '~') s += *p;
    return theScreen->TextWidth(s.c_str());
}

void DrawHotkeyText(const TView* view, int x, int y, const char* caption) {
    if (!caption || !theScreen) return;
    const int w = TextWidthNoTilde(caption);
    const Uint8 align = theScreen->textAlignH;
    if (align == kAlignCenter)
        x -= (w - 1) / 2;
    else if (align == kAlignRight)
        x -= w - 2;
    // The segments are drawn one after another from their left ends, so x was first moved for the
    // whole caption: a width of 41 centred on 100 starts at 80.
    theScreen->textAlignH = kAlignLeft;
    const Uint32 pen = theScreen->pen;
    Uint32 hotPen = pen;
    if (view && (view->state & vsEnabled)) hotPen = UIColor((view->state & vsActive) ? 10 : 11);
    // The top of the text line, for the underline of the hotkey letters.
    const int h = theScreen->LineSkip();
    int top = y;
    if (theScreen->textAlignV == kAlignBottom)
        top = y - (h - 1);
    else if (theScreen->textAlignV == kAlignMiddle)
        top = y - ((h - 1) / 2 - 1);
    // Even segments in the pen, odd ones (between '~' pairs) in the hotkey colour and
    // underlined, so that the hotkey does not rest on colour alone.
    std::string segment;
    int index = 0;
    // The loop has no end test because the closing zero must still flush the last segment. In
    // "S~a~ve" the indexes are 0 for S, 1 for a and 2 for ve, so only a is odd.
    for (const char* p = caption;; ++p) {
        if (*p == '~' || *p == 0) {
            if (!segment.empty()) {
                theScreen->pen = (index & 1) ? hotPen : pen;
                theScreen->DrawText(x, y, segment.c_str());
                const int w = theScreen->TextWidth(segment.c_str());
                if (index & 1) theScreen->Line(x, top + h - 2, x + w - 1, top + h - 2);
                x += w;
                segment.clear();
            }
            if (*p == 0) break;
            ++index;
        } else {
            segment += *p;
        }
    }
    theScreen->pen = pen;
    theScreen->textAlignH = align;
}
