/*
 * Draws and operates check boxes and radio buttons, and the selectors that stack them in rows.
 * Captions wait in a pending list until the first Show, Draw or event, when each selector's
 * AddItem turns them into child views, so results pointers and captions must be set up before
 * then. The caller's bool or int holds the real choice; the items read it back to decide whether
 * they are checked. Arrow keys become posted commands that move the focus, and in a radio selector
 * the choice moves with it.
 */
#include "gui/selector.h"

#include <algorithm>
#include <cstdlib>

#include "core/event.h"
#include "gfx/screen.h"
#include "gui/hotkey.h"

namespace {

// The mark of a checked box or button: black, or the dark edge colour on a disabled item.
// (A mark in the inactive face colour would vanish into the disabled box's face.)
int MarkColor(Uint32 state) {
    return ((state & vsActive) && !(state & vsEnabled)) ? 8 : 0;
}

} // namespace

// --- TSelectorItem ---

TSelectorItem::TSelectorItem(int ax1, int ay1, int ax2, int ay2, const char* text, int hk,
                             Uint32 opts)
    : TView(ax1, ay1, ax2, ay2, opts), caption(text ? text : ""), hotkey(hk) {
    kind = 10;
    state &= ~vsOutlined;
    if (hk == -1) hotkey = Hotkey(caption.c_str());
    if (opts & soBoxFromHeight) {
        boxSize = (y2 - y1) - 4;
    } else {
        boxSize = ScreenWidth() / 48 + 2;
        // A screen 640 wide gives 640 / 48 + 2 = 15, raised to 16, so that halving the size loses
        // nothing.
        boxSize += boxSize & 1; // even
    }
    // The box is centred on the item's height and set in by its own width: for rows 10 to 40 and
    // size 16 it runs from 17 to 33.
    const int s = boxSize, top = (y1 + y2) / 2 - s / 2;
    box = TRect(x1 + s, top, x1 + 2 * s, top + s);
}

bool TSelectorItem::AloneInGroup() const {
    TGroup* g = Group();
    return g && g->children->count == 1;
}

void TSelectorItem::DrawBackground() {
    SetFrameColor();
    FillPixels(x1, y1, x2, y2, theScreen->pen);
    // The flag is refreshed from the caller's variable at each draw, so a value changed elsewhere
    // shows at the next redraw.
    if (IsChecked())
        state |= vsPressedDeep;
    else
        state &= ~vsPressedDeep;
    DrawBox(box.x1, box.y1, box.x2, box.y2, ScreenWidth() / 320);
    if (state & vsEnabled)
        SetUIPen(12);
    else
        SetUIPen((state & vsActive) ? 6 : 3);
    theScreen->SetFont(font);
    theScreen->SetTextAlign(kAlignLeft, kAlignMiddle);
    DrawHotkeyText(this, box.x2 + boxSize, (y1 + y2) / 2, caption.c_str());
}

void TSelectorItem::HandleEvent(TEvent& ev) {
    TView::HandleEvent(ev);
    if (!(state & vsEnabled)) return;
    // An item acts as soon as the button goes down, unlike a menu line, which waits for the
    // release.
    if ((ev.mouseFlags & kMouseLeftPressed) && (state & vsPointerOver)) {
        Press();
        ClearMouse(ev);
        return;
    }
    if (!(ev.keyKind & kKeyPressed)) return;
    // The hotkey works without the focus; Enter and space need it.
    const bool hot = hotkey != 0 && IsHotkey(ev, hotkey);
    const bool own = Focused() && (ev.keyChar == 13 || ev.keyChar == ' ');
    if (!hot && !own) return;
    ClearKey(ev);
    if (TGroup* g = Group()) Focus(g);
    Focus(this);
    Press();
}

// --- TCheckBox ---

TCheckBox::TCheckBox(int ax1, int ay1, int ax2, int ay2, const char* text, int hk, bool* res,
                     Uint32 opts)
    : TSelectorItem(ax1, ay1, ax2, ay2, text, hk, opts), result(res) {
    kind = 11;
}

void TCheckBox::Press() {
    TSelectorItem::Press();
    if (!result) return;
    *result = !*result;
    SetState(vsPressedDeep, *result);
}

void TCheckBox::DrawBox(int bx1, int by1, int bx2, int by2, int b) {
    const bool checked = IsChecked();
    DrawBevel(bx1, by1, bx2, by2, b,
              (state & vsActiveEnabled) | (checked ? Uint32(vsPressed) : 0u));
    if (!checked) return;
    SetUIPen(MarkColor(state));
    // Each pass draws a short downstroke and a long rising stroke, b of them side by side for
    // thickness. In a box from 0 to 16 with b = 2, the first goes from (3, 8) down to (3, 13) and
    // up to (13, 3).
    for (int i = 0; i < b; ++i) {
        const int x = bx1 + b + 1 + i;
        theScreen->Line(x, (by1 + by2) / 2 - i, x, by2 - b - 1);
        theScreen->Line(x, by2 - b - 1, bx2 - b - 1, by1 + b + 1 + i);
    }
}

void TCheckBox::DrawFrame() {
    if (AloneInGroup()) return;
    if (state & vsRounded)
        theScreen->RoundRect(box.x1 - 1, box.y1 - 1, box.x2 + 1, box.y2 + 1, 10);
    else
        theScreen->Rect(box.x1 - 1, box.y1 - 1, box.x2 + 1, box.y2 + 1);
}

// --- TRadioButton ---

TRadioButton::TRadioButton(int ax1, int ay1, int ax2, int ay2, const char* text, int hk, int val,
                           int* res, Uint32 opts)
    : TSelectorItem(ax1, ay1, ax2, ay2, text, hk, opts), value(val), result(res) {
    kind = 12;
}

void TRadioButton::Press() {
    TSelectorItem::Press();
    // Pressing the chosen button again changes nothing, so a button is turned off only by choosing
    // another one.
    if (!result || IsChecked()) return;
    TGroup* g = Group();
    if (g)
        for (TView* v = g->FirstChild(); v; v = TGroup::NextOf(v))
            v->state &= ~vsPressedDeep;
    *result = value;
    // The whole group is redrawn because the button chosen before must lose its mark too.
    if (g)
        g->Draw();
    else
        Draw();
}

void TRadioButton::DrawBox(int bx1, int by1, int bx2, int by2, int b) {
    const int cx = (bx1 + bx2) / 2, cy = (by1 + by2) / 2;
    Uint32 light, dark;
    if (state & vsActive) {
        light = UIColor(4), dark = UIColor(5);
    } else {
        light = UIColor(7), dark = UIColor(8);
    }
    const bool checked = IsChecked();
    // Swapping the edge colours makes a checked diamond look sunken.
    if (checked) std::swap(light, dark);
    const Uint32 mark = UIColor(MarkColor(state));
    if (checked) theScreen->PutPixel(cx, cy, mark);
    for (int i = 0; i < b; ++i) {
        const int k = i + 1;
        theScreen->pen = light;
        theScreen->Line(cx, by1 + i, bx1 + i, cy);
        theScreen->Line(bx1 + i, cy, cx - 1, by2 - k);
        theScreen->pen = dark;
        theScreen->Line(cx + 1, by1 + k, bx2 - i, cy);
        theScreen->Line(bx2 - i, cy, cx, by2 - i);
    }
    if (checked) {
        // The mark fills the diamond up to two pixels inside the edges: a dot of one bevel
        // width is too small to see at a glance.
        const int m = std::max(b, (bx2 - bx1) / 2 - b - 2);
        // In a box from 0 to 16 with b = 2, m is 8 - 2 - 2 = 4: nine rows that widen from 1 pixel
        // to 9 and narrow again.
        for (int dy = -m; dy <= m; ++dy) {
            const int w = m - std::abs(dy);
            FillPixels(cx - w, cy + dy, cx + w, cy + dy, mark);
        }
    }
}

void TRadioButton::DrawFrame() {
    if (AloneInGroup()) return;
    const int cx = (box.x1 + box.x2) / 2, cy = (box.y1 + box.y2) / 2;
    theScreen->Line(box.x1 - 1, cy, cx, box.y1 - 1);
    theScreen->Line(cx, box.y1 - 1, box.x2 + 1, cy);
    theScreen->Line(box.x2 + 1, cy, cx, box.y2 + 1);
    theScreen->Line(cx, box.y2 + 1, box.x1 - 1, cy);
}

// --- TCustomSelector ---

TCustomSelector::TCustomSelector(int ax1, int ay1, int ax2, int ay2, const char* t, Uint32 opts)
    : TGroup(ax1, ay1, ax2, ay2, opts), title(t ? t : ""), hasTitle(t != nullptr) {
    kind = 14;
    state |= vsPressed | vsRounded;
}

// Call this before the first Show, Draw or event, since the layout runs once.
void TCustomSelector::Add(const char* caption, int hotkey) {
    pending.push_back({caption ? caption : "", hotkey});
}

void TCustomSelector::Show() {
    if (!laidOut) {
        // Set before any item is made, so that a Draw or event reached during the layout does not
        // start it again.
        laidOut = true;
        const int t = hasTitle ? 1 : 0;
        // The height is cut into one part more than there are lines, which leaves room at both
        // ends. Three items and a title in 100 pixels give n = 5: the title is centred at 20, the
        // items at 40, 60 and 80.
        const int n = int(pending.size()) + 1 + t;
        const int h = y2 - y1 + 1;
        const int m = ScreenWidth() / 80, half = m + 2;
        rowHeight = h / n;
        LockDraw(); // nothing is on screen yet
        for (size_t i = 0; i < pending.size(); ++i) {
            const int line = y1 + (int(i) + 1 + t) * h / n;
            AddItem(TRect(x1 + m + 1, line - half, x2 - m - 1, line + half), pending[i]);
            // The first item is current by default; a radio selector moves this to the button
            // matching the caller's value as that one is added.
            if (!current) SetCurrent(FirstChild());
        }
        UnlockDraw();
        pending.clear();
    }
    TGroup::Show();
}

void TCustomSelector::Draw() {
    if (!laidOut) Show();
    TGroup::Draw();
}

void TCustomSelector::DrawBackground() {
    TGroup::DrawBackground();
    if (!hasTitle) return;
    // Matches n in Show for a selector with a title, which keeps the title on the first line of
    // the same grid.
    const int n = ItemCount() + 2;
    SetUIPen(12);
    theScreen->SetFont(font);
    theScreen->SetTextAlign(kAlignCenter, kAlignMiddle);
    DrawHotkeyText(this, (x1 + x2) / 2, y1 + (y2 - y1 + 1) / n, title.c_str());
}

void TCustomSelector::DrawFrame() {
    if (state & vsRounded)
        theScreen->RoundRect(x1 + 5, y1 + 5, x2 - 5, y2 - 5, 10);
    else
        theScreen->Rect(x1 + 5, y1 + 5, x2 - 5, y2 - 5);
}

void PostArrowAsSelectorCommand(TEvent& ev) {
    if (!(ev.keyKind & (kKeyPressed | kKeyRepeat))) return;
    if (ev.keyChar == SDLK_UP) {
        PostCommand(cmSelectorPrev);
        // Using up the key keeps one press from posting the command again in another view that
        // sees the same event.
        ClearKey(ev);
    } else if (ev.keyChar == SDLK_DOWN) {
        PostCommand(cmSelectorNext);
        ClearKey(ev);
    }
}

void TCustomSelector::HandleEvent(TEvent& ev) {
    // The items must exist before the event is passed down to them.
    if (!laidOut) Show();
    TGroup::HandleEvent(ev);
    // Arrows count only while the selector has the focus or stands outside any group, and an empty
    // selector ignores them.
    if (!children->first || !(Focused() || !Group())) return;
    PostArrowAsSelectorCommand(ev);
    if (ev.command == cmSelectorPrev)
        MoveItem(false);
    else if (ev.command == cmSelectorNext)
        MoveItem(true);
}

void TCustomSelector::MoveItem(bool forward) {
    if (forward)
        FocusNext();
    else
        FocusPrev();
}

void TCustomSelector::Press() {
    TGroup::Press();
    if (current) current->Press();
}

bool TCustomSelector::ScanWithin(bool forward) {
    // False tells the caller that no focusable item is left in that direction; the current item is
    // then unchanged.
    if (!current) return false;
    for (TView* v = forward ? NextOf(current) : PrevOf(current); v;
         v = forward ? NextOf(v) : PrevOf(v))
        if (v->CanFocus()) {
            SetCurrent(v);
            return true;
        }
    return false;
}

void TCustomSelector::ScanEnter(bool forward) {
    // Entering forward starts at the first focusable item, entering backward at the last. If none
    // can take the focus, the current item stays.
    for (TView* v = forward ? FirstChild() : static_cast<TView*>(children->last); v;
         v = forward ? NextOf(v) : PrevOf(v))
        if (v->CanFocus()) {
            SetCurrent(v);
            return;
        }
}

// --- TCheckBoxes, TRadioButtons ---

TCheckBoxes::TCheckBoxes(int ax1, int ay1, int ax2, int ay2, const char* t, bool* res, Uint32 opts)
    : TCustomSelector(ax1, ay1, ax2, ay2, t, opts), results(res) {}

void TCheckBoxes::AddItem(const TRect& r, const TPendingItem& item) {
    // Counted before the insert, so this is the new box's 0-based index into results.
    const int i = ItemCount();
    Insert(new TCheckBox(r.x1, r.y1, r.x2, r.y2, item.caption.c_str(), item.hotkey,
                         results ? &results[i] : nullptr, 0));
}

TRadioButtons::TRadioButtons(int ax1, int ay1, int ax2, int ay2, const char* t, int* res,
                             Uint32 opts)
    : TCustomSelector(ax1, ay1, ax2, ay2, t, opts), result(res) {
    kind = 15;
}

void TRadioButtons::AddItem(const TRect& r, const TPendingItem& item) {
    // Numbering starts at 1, so a caller's value of 0 matches no button.
    const int value = ItemCount() + 1;
    TView* b = Insert(new TRadioButton(r.x1, r.y1, r.x2, r.y2, item.caption.c_str(), item.hotkey,
                                       value, result, 0));
    if (result && *result == value) SetCurrent(b);
}

void TRadioButtons::MoveItem(bool forward) {
    TView* old = current;
    TCustomSelector::MoveItem(forward);
    // At the end of the list the focus may not move, and then nothing is pressed. Otherwise the
    // press stores the new number and redraws the group.
    if (current && current != old) current->Press();
}
