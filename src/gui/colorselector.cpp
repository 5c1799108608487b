/*
 * Draws a grid of colour numbers and writes the one picked by mouse or arrow key through the
 * caller's pointer. CellRect holds the geometry for both sides: DrawBackground paints with it and
 * ColorAt tests points against it, so what is seen and what is hit agree. HandleEvent turns a
 * click or a key into a number and hands it to Choose, which checks the range, stores the number
 * and redraws.
 */
#include "gui/colorselector.h"

#include <algorithm>

#include "core/event.h"
#include "gfx/screen.h"

namespace {
constexpr int kColumns = 8, kRows = 4, kMargin = 4;
}

TColorSelector::TColorSelector(int ax1, int ay1, int ax2, int ay2, Uint32 opts, int* res)
    : TView(ax1, ay1, ax2, ay2, opts), result(res) {
    kind = 23;
    state |= vsPressed;
    if (result) *result = std::clamp(*result, 0, kColumns * kRows - 1);
}

TRect TColorSelector::CellRect(int n) const {
    // The grid fills the inside of the bevel, less a small margin.
    const int gx1 = x1 + bevelWidth + kMargin, gy1 = y1 + bevelWidth + kMargin;
    const int gw = (x2 - bevelWidth - kMargin) - gx1 + 1;
    const int gh = (y2 - bevelWidth - kMargin) - gy1 + 1;
    const int c = n % kColumns, r = n / kColumns;
    // Each edge is multiplied before it is divided, so the rounding spreads over the grid and a
    // cell ends one pixel before the next begins: with gw 100, column 0 covers offsets 0 to 11 and
    // column 1 covers 12 to 24.
    return TRect(gx1 + c * gw / kColumns, gy1 + r * gh / kRows, gx1 + (c + 1) * gw / kColumns - 1,
                 gy1 + (r + 1) * gh / kRows - 1);
}

int TColorSelector::ColorAt(int x, int y) const {
    for (int n = 0; n < kColumns * kRows; ++n)
        if (CellRect(n).Contains(x, y)) return n;
    return -1;
}

void TColorSelector::DrawBackground() {
    TView::DrawBackground();
    const int chosen = result ? *result : -1;
    const Uint32 look = state & vsActiveEnabled;
    for (int n = 0; n < kColumns * kRows; ++n) {
        const TRect r = CellRect(n);
        const bool on = n == chosen;
        // A small bevelled cell with the colour inside; the chosen one sunk and ringed.
        DrawBevel(r.x1 + 1, r.y1 + 1, r.x2 - 1, r.y2 - 1, 2,
                  look | vsTransparent | (on ? Uint32(vsPressed) : 0u));
        FillPixels(r.x1 + 3, r.y1 + 3, r.x2 - 3, r.y2 - 3, theScreen->MapColor(Uint32(n)));
        theScreen->pen = on ? UIColor(Focused() && ActiveEnabled() ? 9 : 12) : UIColor(3);
        theScreen->Rect(r.x1, r.y1, r.x2, r.y2);
    }
}

void TColorSelector::Choose(int n) {
    // Choosing the present number again stops here and costs no redraw.
    if (!result || n < 0 || n >= kColumns * kRows || n == *result) return;
    *result = n;
    Draw();
}

void TColorSelector::HandleEvent(TEvent& ev) {
    TView::HandleEvent(ev);
    if (!ActiveEnabled() || !result) return;
    if ((ev.mouseFlags & kMouseLeftPressed) && (state & vsPointerOver)) {
        const int n = ColorAt(ev.pointerX, ev.pointerY);
        if (n >= 0) {
            Choose(n);
            ClearMouse(ev);
        }
        return;
    }
    if (!Focused() || !(ev.keyKind & (kKeyPressed | kKeyRepeat))) return;
    const int c = *result % kColumns, r = *result / kColumns;
    int n = -1;
    switch (ev.keyChar) {
    case SDLK_LEFT:
        // At an edge n stays the present number, so the key is still used up but Choose changes
        // nothing: Right on 7, the end of the first row, gives 7 and not 8.
        n = c > 0 ? *result - 1 : *result;
        break;
    case SDLK_RIGHT:
        n = c < kColumns - 1 ? *result + 1 : *result;
        break;
    case SDLK_UP:
        n = r > 0 ? *result - kColumns : *result;
        break;
    case SDLK_DOWN:
        n = r < kRows - 1 ? *result + kColumns : *result;
        break;
    default:
        return;
    }
    ClearKey(ev);
    Choose(n);
}
