/*
 * Shows a window of rows onto a string list and keeps the chosen item in the caller's result,
 * numbered from 1 with 0 for none. Arrow and page keys, clicks, drags and switch scanning end in
 * Select, which limits the number, scrolls it into view, redraws and calls SelectionChanged. The
 * scroll bar is given the address of firstVisible, so both work on one scroll position. SyncRange
 * notices a changed item count at the next draw or change of choice.
 */
#include "gui/listbox.h"

#include <algorithm>
#include <string>

#include "base/dstring.h"
#include "core/event.h"
#include "gfx/screen.h"
#include "gui/scrollbar.h"

TListBox::TListBox(int ax1, int ay1, int ax2, int ay2, Uint32 opts, TStringList* list, int* res)
    : TGroup(ax1, ay1, ax2, ay2, opts), strings(list), result(res) {
    kind = 18;
    state |= vsPressed | vsDarkFace;
    theScreen->SetFont(font);
    rowHeight = theScreen->LineSkip() + 2;
    // Five pixels go to the edges, and at least one row is kept. A box 100 high with rows of 18
    // gets 95 / 18 = 5 rows, and y2 then becomes y1 + 95. This has to be settled before the scroll
    // bar is built from y2 and visibleRows.
    visibleRows = std::max(1, (y2 - y1 + 1 - 5) / rowHeight);
    if (!(opts & lbKeepHeight)) y2 = y1 + 5 + visibleRows * rowHeight;
    const int bar = ScreenWidth() / 32;
    scrollBar = new TScrollBar(x2 - bar + 1, y1, x2, y2, 0, &firstVisible, 0, 0, 1, visibleRows);
    scrollBar->state &= ~vsFramed;
    scrollBar->listBox = this;
    listArea = TRect(x1, y1, x2 - bar, y2);
    Insert(scrollBar);
    // Set directly because SetCurrent would mark the bar focused at once, the list having no group
    // yet. This way the mark comes through TGroup::SetState when the list is focused.
    current = scrollBar;
    if (result) *result = std::clamp(*result, 0, Count());
}

int TListBox::Count() const {
    return strings ? strings->count : 0;
}

TRect TListBox::RowRect(int row) const {
    const int top = listArea.y1 + 3 + row * rowHeight;
    return TRect(listArea.x1 + 3, top, listArea.x2 - 3, top + rowHeight - 1);
}

int TListBox::ItemAt(int x, int y) const {
    for (int row = 0; row < visibleRows; ++row) {
        if (!RowRect(row).Contains(x, y)) continue;
        // firstVisible counts from 0 and items from 1: with firstVisible 5, row 2 holds item 8.
        const int item = firstVisible + row + 1;
        return item <= Count() ? item : 0;
    }
    return 0;
}

void TListBox::SyncRange() {
    const int count = Count();
    if (count == itemCountSeen) return;
    itemCountSeen = count;
    scrollBar->SetRange(0, std::max(0, count - visibleRows), 1, visibleRows);
    // A shorter list can leave the window beyond its end: going from 20 items to 8 with 5 rows
    // lowers the limit from 15 to 3.
    firstVisible = std::clamp(firstVisible, 0, scrollBar->maximum);
    if (result && *result > count) *result = count;
}

void TListBox::DrawBackground() {
    SyncRange();
    DrawBevel(listArea.x1, listArea.y1, listArea.x2, listArea.y2, 2, state);
    const bool lively = ActiveEnabled();
    theScreen->SetFont(font);
    theScreen->SetTextAlign(kAlignLeft, kAlignMiddle);
    const int room = listArea.Width() - 16;
    for (int row = 0; row < visibleRows; ++row) {
        const int item = firstVisible + row + 1;
        if (item > Count()) break;
        const bool chosen = item == Chosen();
        const TRect r = RowRect(row);
        FillPixels(r.x1, r.y1, r.x2, r.y2, UIColor(chosen ? (lively ? 13 : 14) : 0));
        std::string text = strings->GetString(item - 1);
        while (!text.empty() && theScreen->TextWidth(text.c_str()) > room)
            text.pop_back();
        int ink;
        if (chosen)
            ink = lively ? 15 : 16;
        else
            ink = lively ? 16 : 17;
        SetUIPen(ink);
        theScreen->DrawText(listArea.x1 + 10, (r.y1 + r.y2) / 2, text.c_str());
    }
}

void TListBox::DrawFrame() {
    theScreen->Rect(listArea.x1, listArea.y1, listArea.x2, listArea.y2);
}

void TListBox::Press() {
    TGroup::Press();
    PostCommand(cmListPress);
}

void TListBox::ScrollTo(int first) {
    firstVisible = first;
    Draw();
}

void TListBox::Select(int n) {
    const int count = Count();
    // The empty list is handled apart because std::clamp needs a low bound no greater than the
    // high one. With items present, 0 is raised to 1.
    n = count == 0 ? 0 : std::clamp(n, 1, count);
    if (!result || n == *result) return;
    *result = n;
    // Brings the scroll bar's maximum up to date before it limits firstVisible below.
    SyncRange();
    if (n > 0) {
        // The first visible item follows the choice.
        if (n - 1 < firstVisible) firstVisible = n - 1;
        // With 5 rows and firstVisible 0, choosing item 8 gives 3, so items 4 to 8 show and the
        // choice is in the last row.
        if (n - 1 >= firstVisible + visibleRows) firstVisible = n - visibleRows;
        firstVisible = std::clamp(firstVisible, 0, scrollBar->maximum);
    }
    Draw();
    SelectionChanged();
}

bool TListBox::ScanWithin(bool forward) {
    const int n = Chosen();
    // False at either end makes the dialog move the focus on to another control.
    if (forward ? n >= Count() : n <= 1) return false;
    Select(forward ? n + 1 : n - 1);
    return true;
}

void TListBox::ScanEnter(bool forward) {
    // Entering at the near end lets ScanWithin walk through the whole list in the same direction.
    if (Count() > 0) Select(forward ? 1 : Count());
}

void TListBox::SelectPrev(int n) {
    Select(std::max(1, Chosen() - n));
}
void TListBox::SelectNext(int n) {
    Select(Chosen() + n);
}

void TListBox::HandleEvent(TEvent& ev) {
    // The list's own keys come before its scroll bar's.
    if (Focused() && ActiveEnabled() && (ev.keyKind & (kKeyPressed | kKeyRepeat))) {
        bool used = true;
        switch (ev.keyChar) {
        case SDLK_DOWN:
            SelectNext(1);
            break;
        case SDLK_UP:
            SelectPrev(1);
            break;
        case SDLK_PAGEDOWN:
            SelectNext(visibleRows);
            break;
        case SDLK_PAGEUP:
            SelectPrev(visibleRows);
            break;
        case 13:
            // Repeats of a held Return are used up without pressing again.
            if (ev.keyKind & kKeyPressed) Press();
            break;
        default:
            used = false;
        }
        if (used) ClearKey(ev);
    }
    TGroup::HandleEvent(ev);
    if (!Focused() || !ActiveEnabled()) {
        // A drag does not outlive the focus, so it cannot resume when the list is focused again.
        state &= ~vsTracking;
        return;
    }
    const int m = ev.mouseFlags, px = ev.pointerX, py = ev.pointerY;
    if ((m & kMouseLeftPressed) && listArea.Contains(px, py)) {
        state |= vsTracking;
        if (m & kMouseLeftDouble) {
            Press();
        } else if (int item = ItemAt(px, py)) {
            Select(item);
        }
        ClearMouse(ev);
        return;
    }
    // Only a press that began inside the list area starts a drag; a button held down from
    // elsewhere selects nothing.
    if (!(state & vsTracking)) return;
    if (m & kMouseLeftReleased) {
        state &= ~vsTracking;
        ClearMouse(ev);
        return;
    }
    if (!(m & kMouseLeftHeld)) {
        // Neither released nor held means the release was not seen here, so the drag ends now.
        state &= ~vsTracking;
        return;
    }
    const int top = RowRect(0).y1, bottom = RowRect(visibleRows - 1).y2;
    if (py < top || py > bottom) {
        // Held above or below the rows: one item per repeat tick.
        if (m & kMouseLeftRepeat) {
            if (py < top)
                SelectPrev(1);
            else
                SelectNext(1);
        }
    } else if (ev.pointerMoved) {
        // The x is pulled into the rows, so a drag that strays sideways still selects by height.
        if (int item = ItemAt(std::clamp(px, listArea.x1 + 3, listArea.x2 - 3), py)) Select(item);
    }
    ClearMouse(ev);
}
