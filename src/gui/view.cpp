/*
 * Gives views their default drawing, focus and pointer handling, along with the redraw lock, the
 * colour scheme and rectangle helpers they share. HandleEvent first updates the pointer bit, then
 * turns a click on a focusable view into a SetCurrent call on its group. SetState changes bits and
 * draws at once unless the lock is held, whereas SetVisible and SetEnabled change the bit alone.
 */
#include "gui/view.h"

#include "core/event.h"
#include "gfx/font.h"
#include "gfx/screen.h"
#include "gui/group.h"

namespace {

// A counter, so locks nest: after two LockDraw calls drawing resumes only at the second
// UnlockDraw.
int drawLock = 0;

// Colour numbers of the UI scheme. Hotkey letters of active views (entry 10) are dark red:
// white letters would vanish on the light grey faces.
const Uint32 kScheme[18] = {0, 22, 0, 3, 15, 2, 2, 3, 1, 4, 9, 3, 0, 7, 11, 15, 3, 2};

} // namespace

void LockDraw() {
    ++drawLock;
}
void UnlockDraw() {
    // Stops at 0, since a negative count would make the next LockDraw fail to lock. Unlocking
    // draws nothing by itself.
    if (drawLock > 0) --drawLock;
}
bool DrawLocked() {
    return drawLock > 0;
}

Uint32 UIColor(int index) {
    if (index < 0 || index > 17 || !theScreen) return 0;
    return theScreen->MapColor(kScheme[index]);
}

void SetUIPen(int index) {
    if (theScreen) theScreen->pen = UIColor(index);
}

int ScreenWidth() {
    return theScreen ? theScreen->width : 640;
}

TRect RelativeRect(const TView* v, int x1, int y1, int x2, int y2) {
    if (!v) return TRect();
    TRect r;
    r.x1 = x1 >= 0 ? v->x1 + x1 : v->x2 + x1;
    r.y1 = y1 >= 0 ? v->y1 + y1 : v->y2 + y1;
    // Zero means the far edge here but the near edge for left and top, so 0, 0, 0, 0 gives the
    // whole view. In a view from 100 to 300, x1 20 gives 120 and x2 -20 gives 280.
    r.x2 = x2 > 0 ? v->x1 + x2 : v->x2 + x2;
    r.y2 = y2 > 0 ? v->y1 + y2 : v->y2 + y2;
    return r;
}

void SetRect(TRect& r, int x1, int y1, int x2, int y2) {
    r = TRect(x1, y1, x2, y2);
}

bool PointInRect(int x, int y, const TRect& r, bool inclusive) {
    if (inclusive) return x >= r.x1 && x <= r.x2 && y >= r.y1 && y <= r.y2;
    return x > r.x1 && x < r.x2 && y > r.y1 && y < r.y2;
}

void FillPixels(int x1, int y1, int x2, int y2, Uint32 pixel) {
    if (!theScreen || x2 < x1 || y2 < y1) return;
    // The pen carries the pixel value as it is (FillRect would read 1..31 as colour numbers).
    const Uint32 old = theScreen->pen;
    theScreen->pen = pixel;
    theScreen->FillRoundRect(x1, y1, x2, y2, 0);
    theScreen->pen = old;
}

TView::TView(int ax1, int ay1, int ax2, int ay2, Uint32 opts)
    : x1(ax1), y1(ay1), x2(ax2), y2(ay2), options(opts), font(theDefaultFont) {}

TGroup* TView::Group() const {
    auto* list = dynamic_cast<TViewList*>(owner);
    return list ? list->group : nullptr;
}

void TView::DrawBackground() {
    DrawBevel(x1, y1, x2, y2, bevelWidth, state);
}

void TView::DrawFrame() {
    if (state & vsRounded)
        theScreen->RoundRect(x1, y1, x2, y2, 16);
    else
        theScreen->Rect(x1, y1, x2, y2);
}

void TView::Draw() {
    // Returning here leaves vsRedrawPending as it was; only a completed drawing clears it.
    if (drawLock > 0 || !(state & vsVisible) || !theScreen) return;
    DrawBackground();
    if (state & vsFramed) {
        if (state & vsFocused) {
            SetUIPen(ActiveEnabled() ? 9 : 7);
            DrawFrame();
            // The focus frame is two pixels wide: one pixel of yellow is too faint on the
            // light faces for children who follow a scanning focus.
            const TRect outer = Bounds();
            // DrawFrame takes its rectangle from the view's own fields, so the bounds shrink for
            // the second pass (10..50 becomes 11..49) and must be put back afterwards.
            SetBounds(TRect(x1 + 1, y1 + 1, x2 - 1, y2 - 1));
            DrawFrame();
            SetBounds(outer);
        } else {
            SetFrameColor();
            DrawFrame();
        }
    }
    state &= ~vsRedrawPending;
}

void TView::Press() {
    state &= ~vsPointerOver;
}

void TView::SetState(Uint32 bits, bool on) {
    if (on)
        state |= bits;
    else
        state &= ~bits;
    if (drawLock == 0) Draw();
}

bool TView::CanFocus() {
    // All five bits of the mask must be set; a static text, built without the selectable and
    // framed bits, therefore gets no focus from a click.
    return Has(vsCanFocusMask);
}

void TView::HandleEvent(TEvent& ev) {
    if (PointInRect(ev.pointerX, ev.pointerY, Bounds()))
        state |= vsPointerOver;
    else
        state &= ~vsPointerOver;
    if ((ev.mouseFlags & kMouseLeftPressed) && (state & vsPointerOver) && !Focused() &&
        CanFocus()) {
        TGroup* g = Group();
        if (g && g->current != this) g->SetCurrent(this);
    }
}

void TView::SetFrameColor() {
    TGroup* g = Group();
    // The group's state decides, so a disabled view in an active, enabled group keeps the normal
    // frame colour. The view's own state counts only when it has no group.
    const Uint32 s = g ? g->state : state;
    SetUIPen((s & vsActiveEnabled) == vsActiveEnabled ? 3 : 6);
}

void Focus(TView* view) {
    if (!view) return;
    if (TGroup* g = view->Group()) g->SetCurrent(view);
}

void HideView(TView* view) {
    if (view && (view->state & vsVisible)) view->SetState(vsVisible, false);
}

void SetVisible(TView* v, bool on) {
    if (!v) return;
    if (on)
        v->state |= vsVisible;
    else
        v->state &= ~vsVisible;
}

void SetEnabled(TView* v, bool on) {
    if (!v) return;
    if (on)
        v->state |= vsEnabled;
    else
        v->state &= ~vsEnabled;
}
