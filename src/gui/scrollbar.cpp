/*
 * Maps a bounded integer to a thumb on a track and back again. SetRange fixes the limits and has
 * Layout derive the geometry that drawing, hit tests and dragging share, so Layout must run again
 * whenever the bounds, range or direction change. Arrows, track, thumb and keys all end in
 * SetValue, which clamps, stores, tells the list box and redraws. The pressed part and the
 * tracking flag carry a mouse action from the press to its release. The slider variant forces the
 * flat layout and adds a box with the number.
 */
#include "gui/scrollbar.h"

#include <algorithm>
#include <cstdio>

#include "core/event.h"
#include "gfx/screen.h"
#include "gui/listbox.h"

namespace {
enum { kNone = 0, kDownArrow = 1, kUpArrow = 2, kTrackBefore = 3, kTrackAfter = 4 };
}

TScrollBar::TScrollBar(int ax1, int ay1, int ax2, int ay2, Uint32 opts, int* val, int mn, int mx,
                       int st, int pg)
    : TView(ax1, ay1, ax2, ay2, opts), value(val) {
    kind = 16;
    // The longer side sets the direction; a square counts as vertical.
    horizontal = (x2 - x1) > (y2 - y1);
    if (!(opts & sbOwnThickness)) {
        // On a screen 640 wide this gives 640 / 48 + 4 = 17 pixels. The bottom or right edge stays
        // where the caller put it and the opposite edge moves.
        const int t = ScreenWidth() / 48 + 4;
        if (horizontal)
            y1 = y2 - t + 1;
        else
            x1 = x2 - t + 1;
    }
    SetRange(mn, mx, st, pg);
}

void TScrollBar::SetRange(int mn, int mx, int st, int pg) {
    minimum = mn;
    maximum = std::max(mn, mx);
    // Layout divides by step, so it must be at least 1. The clamp below writes the caller's value
    // directly, without calling Changed.
    step = std::max(1, st);
    page = std::max(0, pg);
    if (value) *value = std::clamp(*value, minimum, maximum);
    Layout();
}

void TScrollBar::Layout() {
    const int t = horizontal ? (y2 - y1 + 1) : (x2 - x1 + 1);
    if (horizontal) {
        arrowDown = TRect(x1, y1, x1 + t - 1, y2);
        arrowUp = TRect(x2 - t + 1, y1, x2, y2);
        track = TRect(x1 + t, y1, x2 - t, y2);
    } else {
        arrowDown = TRect(x1, y1, x2, y1 + t - 1);
        arrowUp = TRect(x1, y2 - t + 1, x2, y2);
        track = TRect(x1, y1 + t, x2, y2 - t);
    }
    const int len = std::max(0, TrackLength());
    const int range = maximum - minimum;
    // The thumb is to the track as the page is to page plus range: with len 200, page 10 and range
    // 30 it is 200 * 10 / 40 = 50 pixels. It is then kept at least as long as the bar is thick,
    // but never longer than the track.
    thumbLength = (page + range) > 0 ? len * page / (page + range) : len;
    thumbLength = std::min(len, std::max(thumbLength, t));
    steps = std::max(1, range / step);
    pixelsPerStep = (len - thumbLength) / steps;
}

int TScrollBar::ThumbStart() const {
    const int range = maximum - minimum;
    const int free = TrackLength() - thumbLength;
    if (range <= 0 || free <= 0) return TrackStart();
    // Multiplying before dividing keeps the precision: value 15 in 0 to 30 with 150 free pixels
    // puts the thumb 75 pixels along the track.
    return TrackStart() + (Value() - minimum) * free / range;
}

TRect TScrollBar::ThumbRect() const {
    const int s = ThumbStart();
    return horizontal ? TRect(s, y1, s + thumbLength - 1, y2)
                      : TRect(x1, s, x2, s + thumbLength - 1);
}

void TScrollBar::SetValue(int v) {
    v = std::clamp(v, minimum, maximum);
    if (!value || v == *value) return;
    *value = v;
    // The list box scrolls before the bar redraws itself. An unchanged value returns above, so
    // neither happens needlessly.
    Changed();
    Draw();
}

void TScrollBar::StepUp() {
    SetValue(Value() + step);
}
void TScrollBar::StepDown() {
    SetValue(Value() - step);
}

void TScrollBar::Changed() {
    if (listBox) listBox->ScrollTo(Value());
}

void TScrollBar::DrawArrow(const TRect& r, int direction, Uint32 arrowState) {
    DrawBevel(r.x1, r.y1, r.x2, r.y2, ScreenWidth() / 320, arrowState);
    // A filled triangle, about a third of the square, pointing the arrow's way.
    const int d = (arrowState & vsPressed) ? 1 : 0;
    // A pressed arrow shifts its triangle one pixel right and down, along with the sunken bevel.
    const int cx = (r.x1 + r.x2) / 2 + d, cy = (r.y1 + r.y2) / 2 + d;
    // A 17-pixel square gives half = 4, hence five rows of 1, 3, 5, 7 and 9 pixels.
    const int half = std::max(2, std::min(r.Width(), r.Height()) / 4);
    const Uint32 ink = UIColor(12);
    for (int i = 0; i <= half; ++i) {
        // Row i from the tip: i pixels to each side.
        switch (direction) {
        case kArrowUp:
            FillPixels(cx - i, cy - half / 2 + i, cx + i, cy - half / 2 + i, ink);
            break;
        case kArrowDown:
            FillPixels(cx - i, cy + half / 2 - i, cx + i, cy + half / 2 - i, ink);
            break;
        case kArrowLeft:
            FillPixels(cx - half / 2 + i, cy - i, cx - half / 2 + i, cy + i, ink);
            break;
        default:
            FillPixels(cx + half / 2 - i, cy - i, cx + half / 2 - i, cy + i, ink);
            break;
        }
    }
}

void TScrollBar::DrawBackground() {
    const Uint32 look = state & vsActiveEnabled;
    // The track is a sunken dark groove so that the raised thumb stands out.
    DrawBevel(track.x1, track.y1, track.x2, track.y2, 1, look | vsPressed | vsDarkFace);
    const TRect t = ThumbRect();
    DrawBevel(t.x1, t.y1, t.x2, t.y2, ScreenWidth() / 320, look);
    DrawArrow(arrowDown, horizontal ? kArrowLeft : kArrowUp,
              look | (pressedPart_ == kDownArrow ? Uint32(vsPressed) : 0u));
    DrawArrow(arrowUp, horizontal ? kArrowRight : kArrowDown,
              look | (pressedPart_ == kUpArrow ? Uint32(vsPressed) : 0u));
}

void TScrollBar::HandleEvent(TEvent& ev) {
    TView::HandleEvent(ev);
    // Losing the focus or being disabled ends a drag or a held arrow, so a later held-button event
    // cannot resume it.
    if (!Focused() || !ActiveEnabled()) {
        pressedPart_ = kNone;
        state &= ~vsTracking;
        return;
    }
    const int m = ev.mouseFlags;
    const int px = ev.pointerX, py = ev.pointerY;
    const int along = horizontal ? px : py;
    if (m & kMouseLeftReleased) {
        // The release is used up only if this bar had something in progress; otherwise it is left
        // in the event.
        const bool was = pressedPart_ != kNone || (state & vsTracking);
        pressedPart_ = kNone;
        state &= ~vsTracking;
        if (was) {
            ClearMouse(ev);
            Draw();
        }
    } else if ((m & kMouseLeftPressed) && (state & vsPointerOver)) {
        const TRect thumb = ThumbRect();
        if (arrowDown.Contains(px, py)) {
            pressedPart_ = kDownArrow;
            StepDown();
        } else if (arrowUp.Contains(px, py)) {
            pressedPart_ = kUpArrow;
            StepUp();
        } else if (thumb.Contains(px, py)) {
            state |= vsTracking;
            // Remembers which pixel of the thumb was grabbed, so that the thumb does not jump to
            // put its start under the pointer.
            dragOffset = along - ThumbStart();
        } else if (track.Contains(px, py)) {
            pressedPart_ = along < ThumbStart() ? kTrackBefore : kTrackAfter;
            if (pressedPart_ == kTrackBefore)
                StepDown();
            else
                StepUp();
        }
        ClearMouse(ev);
        Draw();
        return;
    } else if (m & kMouseLeftHeld) {
        if (state & vsTracking) {
            const int free = TrackLength() - thumbLength;
            if (free > 0) {
                // Adding half a step's pixels rounds to the nearest step. With 30 steps of 1 over
                // 150 free pixels, an offset of 78 becomes 78 + 2 = 80, and 80 * 30 / 150 gives
                // step 16. SetValue clamps positions beyond the track's ends.
                const int pos = along - TrackStart() - dragOffset + pixelsPerStep / 2;
                SetValue(minimum + (pos * steps / free) * step);
            }
            ClearMouse(ev);
            return;
        }
        if (m & kMouseLeftRepeat) {
            const int start = ThumbStart();
            switch (pressedPart_) {
            case kDownArrow:
                if (arrowDown.Contains(px, py)) StepDown();
                break;
            case kUpArrow:
                if (arrowUp.Contains(px, py)) StepUp();
                break;
            // The track keeps stepping until the thumb reaches the pointer.
            case kTrackBefore:
                if (track.Contains(px, py) && along < start) StepDown();
                break;
            case kTrackAfter:
                if (track.Contains(px, py) && along >= start + thumbLength) StepUp();
                break;
            default:
                break;
            }
        }
    }
    if (ev.keyKind & (kKeyPressed | kKeyRepeat)) {
        // Stepping up means a larger value, which lies lower or further right, so the Down key
        // calls StepUp.
        if (ev.keyChar == SDLK_DOWN || ev.keyChar == SDLK_RIGHT) {
            StepUp();
            ClearKey(ev);
        } else if (ev.keyChar == SDLK_UP || ev.keyChar == SDLK_LEFT) {
            StepDown();
            ClearKey(ev);
        }
    }
}

// --- TAnalogSel ---

TAnalogSel::TAnalogSel(int ax1, int ay1, int ax2, int ay2, Uint32 opts, int* val, int mn, int mx,
                       int st, int pg)
    : TScrollBar(ax1, ay1, ax2, ay2, opts, val, mn, mx, st, pg) {
    kind = 17;
    // The base constructor may have taken tall bounds for a vertical bar and moved x1. The left
    // edge is restored, the thickness is measured from the bottom instead, and the geometry is
    // computed again for the new direction.
    if (!horizontal) {
        // A slider always lies flat.
        horizontal = true;
        if (!(opts & sbOwnThickness)) {
            const int t = ScreenWidth() / 48 + 4;
            x1 = ax1;
            y1 = ay2 - t + 1;
        }
        Layout();
    }
}

void TAnalogSel::Draw() {
    TScrollBar::Draw();
    // The number box lies to the right of the view's own bounds, so it needs its own check for
    // locked drawing and visibility.
    if (DrawLocked() || !(state & vsVisible)) return;
    char text[16], widest[16];
    std::snprintf(text, sizeof text, "%d", Value());
    theScreen->SetFont(font);
    const int wMin =
        (std::snprintf(widest, sizeof widest, "%d", minimum), theScreen->TextWidth(widest));
    const int wMax =
        (std::snprintf(widest, sizeof widest, "%d", maximum), theScreen->TextWidth(widest));
    // The width comes from the wider of the two limits, so the box keeps its size as the value
    // changes; in a range of -100 to 50 the minimum decides.
    const int bx1 = x2 + 10, bx2 = bx1 + std::max(wMin, wMax) + 8;
    SetFrameColor();
    FillPixels(bx1, y1, bx2, y2, theScreen->pen);
    SetUIPen(0);
    theScreen->SetTextAlign(kAlignCenter, kAlignMiddle);
    theScreen->DrawText((bx1 + bx2) / 2, (y1 + y2) / 2, text);
    lastDisplayed = Value();
}
