// Screen rectangles: both corners inclusive, in logical screen pixels.
#pragma once

#include <algorithm>

// x1 of a rectangle that holds nothing (the dirty rectangles start and end a frame so).
constexpr int kEmptyRectMark = 0x7777;

struct TRect {
    int x1 = kEmptyRectMark, y1 = 0, x2 = 0, y2 = 0;

    TRect() = default;
    TRect(int ax1, int ay1, int ax2, int ay2) : x1(ax1), y1(ay1), x2(ax2), y2(ay2) {}

    // An empty rectangle: either marked so, or with a corner past the other.
    bool Empty() const { return x1 == kEmptyRectMark || x2 < x1 || y2 < y1; }
    void MakeEmpty() { *this = TRect(); }
    int Width() const { return x2 - x1 + 1; }
    int Height() const { return y2 - y1 + 1; }
    bool Contains(int x, int y) const {
        return !Empty() && x >= x1 && x <= x2 && y >= y1 && y <= y2;
    }

    // The same rectangle with its corners in ascending order.
    static TRect Normalised(int ax1, int ay1, int ax2, int ay2) {
        return TRect(std::min(ax1, ax2), std::min(ay1, ay2), std::max(ax1, ax2),
                     std::max(ay1, ay2));
    }
    // The common part; empty when there is none.
    TRect Intersect(const TRect& o) const {
        if (Empty() || o.Empty()) return TRect();
        TRect r(std::max(x1, o.x1), std::max(y1, o.y1), std::min(x2, o.x2), std::min(y2, o.y2));
        return r.Empty() ? TRect() : r;
    }
    // Grows to cover o as well (an empty side contributes nothing).
    void Unite(const TRect& o) {
        if (o.Empty()) return;
        if (Empty()) {
            *this = o;
            return;
        }
        x1 = std::min(x1, o.x1);
        y1 = std::min(y1, o.y1);
        x2 = std::max(x2, o.x2);
        y2 = std::max(y2, o.y2);
    }
    bool operator==(const TRect& o) const {
        if (Empty() || o.Empty()) return Empty() && o.Empty();
        return x1 == o.x1 && y1 == o.y1 && x2 == o.x2 && y2 == o.y2;
    }
    bool operator!=(const TRect& o) const { return !(*this == o); }
};
