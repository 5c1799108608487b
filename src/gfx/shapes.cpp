// Ellipses, rounded rectangles and filled polygons of the screen.
#include <algorithm>
#include <climits>
#include <vector>

#include "gfx/screen.h"

namespace {

// Walks the outline of one quadrant of an ellipse with the integer midpoint method and calls
// visit(x, y) for every step (x from 0 outwards, y from ry down to 0). Points repeat when a
// step changes only one coordinate. 64-bit sums keep large radii exact.
template <typename Visit> void WalkEllipse(int rx, int ry, Visit visit) {
    const long long a2 = (long long)rx * rx, b2 = (long long)ry * ry;
    long long x = 0, y = ry;
    long long d = a2 / 4 + b2 - a2 * ry;
    long long px = 0, py = 2 * a2 * ry, t = 3 * b2;
    // Region 1: the slope is flatter than −1, x steps every time.
    while (px < py) {
        visit(int(x), int(y));
        if (d > 0) {
            py -= 2 * a2;
            y -= 1;
            d -= py;
        }
        px += 2 * b2;
        x += 1;
        d += t;
        t += 2 * b2;
    }
    if (y < 0) return;
    // Region 2: y steps every time, down to the horizontal axis.
    d += ((-px - py) + 3 * (a2 - b2) / 2) / 2;
    py = 3 * a2 - py;
    for (;;) {
        visit(int(x), int(y));
        if (d < 0) {
            x += 1;
            px += 2 * b2;
            d += px;
        }
        if (y == 0) break;
        y -= 1;
        py += 2 * a2;
        d += py - 2 * a2;
    }
}

} // namespace

void TScreen::EllipsePoints(int cx, int cy, int rx, int ry, bool filled) {
    bool took = Lock();
    if (!locked) return;
    int lx = INT_MAX, ly = INT_MAX, hx = INT_MIN, hy = INT_MIN;
    // Filled: the spans of one row only grow while x steps along it, so the row is drawn
    // once, with its widest span, when the walk leaves it.
    int rowX = -1, rowY = 0;
    auto drawRow = [&]() {
        if (rowX < 0) return;
        if (rowX == 0) {
            for (int yy = cy - rowY; yy <= cy + rowY; ++yy)
                Plot(cx, yy, pen);
        } else {
            Span(cx - rowX, cx + rowX, cy + rowY, pen);
            Span(cx - rowX, cx + rowX, cy - rowY, pen);
        }
    };
    WalkEllipse(rx, ry, [&](int x, int y) {
        lx = std::min(lx, cx - x);
        hx = std::max(hx, cx + x);
        ly = std::min(ly, cy - y);
        hy = std::max(hy, cy + y);
        if (filled) {
            if (rowX >= 0 && y != rowY) drawRow();
            rowX = x;
            rowY = y;
            return;
        }
        Plot(cx + x, cy + y, pen);
        Plot(cx + x, cy - y, pen);
        if (x != 0) {
            Plot(cx - x, cy + y, pen);
            Plot(cx - x, cy - y, pen);
        }
    });
    if (filled) drawRow();
    Unlock(took);
    if (lx <= hx) AddDirty(lx, ly, hx, hy);
}

void TScreen::Ellipse(int cx, int cy, int rx, int ry) {
    EllipsePoints(cx, cy, rx, ry, false);
}

void TScreen::FillEllipse(int cx, int cy, int rx, int ry) {
    EllipsePoints(cx, cy, rx, ry, true);
}

// One quarter of an ellipse: sx, sy (±1) name the quadrant. Filled: the span from each
// point to the centre column.
void TScreen::QuarterArc(int cx, int cy, int rx, int ry, int sx, int sy, bool filled) {
    bool took = Lock();
    if (!locked) return;
    int lx = INT_MAX, ly = INT_MAX, hx = INT_MIN, hy = INT_MIN;
    WalkEllipse(rx, ry, [&](int x, int y) {
        const int px = cx + sx * x, py = cy + sy * y;
        lx = std::min(lx, filled ? std::min(px, cx) : px);
        hx = std::max(hx, filled ? std::max(px, cx) : px);
        ly = std::min(ly, py);
        hy = std::max(hy, py);
        if (filled)
            Span(px, cx, py, pen);
        else
            Plot(px, py, pen);
    });
    Unlock(took);
    if (lx <= hx) AddDirty(lx, ly, hx, hy);
}

namespace {
// A radius that fits the rectangle (corners already ascending).
int FitRadius(int x1, int y1, int x2, int y2, int r) {
    r = std::min(r, std::min((x2 - x1) / 2, (y2 - y1) / 2));
    return std::max(r, 0);
}
} // namespace

void TScreen::RoundRect(int x1, int y1, int x2, int y2, int radius) {
    TRect n = TRect::Normalised(x1, y1, x2, y2);
    const int r = FitRadius(n.x1, n.y1, n.x2, n.y2, radius);
    QuarterArc(n.x1 + r, n.y1 + r, r, r, -1, -1, false);
    QuarterArc(n.x2 - r, n.y1 + r, r, r, 1, -1, false);
    QuarterArc(n.x1 + r, n.y2 - r, r, r, -1, 1, false);
    QuarterArc(n.x2 - r, n.y2 - r, r, r, 1, 1, false);
    Line(n.x1 + r, n.y1, n.x2 - r, n.y1);
    Line(n.x1 + r, n.y2, n.x2 - r, n.y2);
    Line(n.x1, n.y1 + r, n.x1, n.y2 - r);
    StraightLine(n.x2, n.y1 + r, n.x2, n.y2 - r, pen);
    AddDirty(n.x2, n.y1 + r, n.x2, n.y2 - r);
}

void TScreen::FillRoundRect(int x1, int y1, int x2, int y2, int radius) {
    TRect n = TRect::Normalised(x1, y1, x2, y2);
    const int r = FitRadius(n.x1, n.y1, n.x2, n.y2, radius);
    QuarterArc(n.x1 + r, n.y1 + r, r, r, -1, -1, true);
    QuarterArc(n.x2 - r, n.y1 + r, r, r, 1, -1, true);
    QuarterArc(n.x1 + r, n.y2 - r, r, r, -1, 1, true);
    QuarterArc(n.x2 - r, n.y2 - r, r, r, 1, 1, true);
    // Middle column over the full height, then the left and right strips between the arcs.
    StraightLine(n.x1 + r, n.y1, n.x2 - r, n.y2, pen);
    if (r > 0) {
        StraightLine(n.x1, n.y1 + r, n.x1 + r - 1, n.y2 - r, pen);
        StraightLine(n.x2 - r + 1, n.y1 + r, n.x2, n.y2 - r, pen);
    }
    AddDirty(n.x1, n.y1, n.x2, n.y2);
}

void TScreen::FillQuad(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    const int xs[4] = {x1, x2, x3, x4}, ys[4] = {y1, y2, y3, y4};
    const int top = std::max(0, *std::min_element(ys, ys + 4));
    const int bottom = std::min(height - 1, *std::max_element(ys, ys + 4));
    if (top > bottom) return;
    // Each row keeps the smallest and largest x its edges reach. For a convex quadrilateral
    // in order these are the left and right edge, whichever way round it is listed.
    const int rows = bottom - top + 1;
    std::vector<int> left(rows, INT_MAX), right(rows, INT_MIN);
    auto mark = [&](int y, int x) {
        if (y < top || y > bottom) return;
        x = std::clamp(x, 0, width - 1);
        left[y - top] = std::min(left[y - top], x);
        right[y - top] = std::max(right[y - top], x);
    };
    for (int i = 0; i < 4; ++i) {
        const int j = (i + 1) % 4;
        const int xi = xs[i], yi = ys[i], xj = xs[j], yj = ys[j];
        if (yi == yj) {
            mark(yi, xi);
            continue;
        }
        const int step = yj > yi ? 1 : -1;
        const int from = std::clamp(yi, top, bottom), to = std::clamp(yj, top, bottom);
        for (int y = from;; y += step) {
            mark(y, xi + (y - yi) * (xj - xi) / (yj - yi));
            if (y == to) break;
        }
    }
    bool took = Lock();
    if (!locked) return;
    for (int i = 0; i < rows; ++i)
        if (left[i] <= right[i]) Span(left[i], right[i], top + i, pen);
    Unlock(took);
}

namespace {
struct PolyEdge {
    int yLow, yHigh; // yLow < yHigh; the edge covers rows yLow .. yHigh − 1
    float x;         // x at the current row (starts at yLow)
    float slope;     // dx / dy
};
} // namespace

void TScreen::FillPolygon(int count, const int* xs, const int* ys) {
    if (count < 3 || !xs || !ys) return;
    std::vector<PolyEdge> table;
    table.reserve(count);
    int yMin = INT_MAX, yMax = INT_MIN;
    for (int i = 0; i < count; ++i) {
        const int j = (i + 1) % count;
        yMin = std::min(yMin, ys[i]);
        yMax = std::max(yMax, ys[i]);
        if (ys[i] == ys[j]) continue; // horizontal edges add nothing to a scan line
        const bool up = ys[i] < ys[j];
        const int xl = up ? xs[i] : xs[j], yl = up ? ys[i] : ys[j];
        const int xh = up ? xs[j] : xs[i], yh = up ? ys[j] : ys[i];
        table.push_back({yl, yh, float(xl), float(xh - xl) / float(yh - yl)});
    }
    std::sort(table.begin(), table.end(), [](const PolyEdge& a, const PolyEdge& b) {
        if (a.yLow != b.yLow) return a.yLow < b.yLow;
        if (a.x != b.x) return a.x < b.x;
        return a.yHigh < b.yHigh;
    });
    // Rows above the clip rectangle are stepped over, rows below it are not visited.
    yMax = std::min(yMax, clip.y2 + 1);
    std::vector<PolyEdge> active;
    size_t next = 0;
    while (next < table.size() && table[next].yLow <= yMin)
        active.push_back(table[next++]);
    bool took = Lock();
    if (!locked) return;
    TRect drawn;
    for (int y = yMin; y < yMax; ++y) {
        std::sort(active.begin(), active.end(),
                  [](const PolyEdge& a, const PolyEdge& b) { return a.x < b.x; });
        for (size_t k = 0; k + 1 < active.size(); k += 2) {
            const int xa = int(active[k].x), xb = int(active[k + 1].x);
            Span(xa, xb, y, pen);
            drawn.Unite(TRect::Normalised(xa, y, xb, y));
        }
        // Edges that end on the next row leave; the others step; new ones join.
        active.erase(std::remove_if(active.begin(), active.end(),
                                    [y](const PolyEdge& e) { return e.yHigh == y + 1; }),
                     active.end());
        for (PolyEdge& e : active)
            e.x += e.slope;
        while (next < table.size() && table[next].yLow <= y + 1)
            active.push_back(table[next++]);
    }
    Unlock(took);
    if (!drawn.Empty()) AddDirty(drawn.x1, drawn.y1, drawn.x2, drawn.y2);
}
