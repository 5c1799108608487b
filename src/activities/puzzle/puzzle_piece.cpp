/*
 * Turns a table shape into a piece in pixels and answers whether a point lies in it. Points and
 * box are stored relative to the origin, so moving a piece changes only x and y.
 */
#include "activities/puzzle/puzzle_piece.h"

#include <algorithm>

namespace puzzle {

static long long Cross(long long ax, long long ay, long long bx, long long by) {
    return ax * by - ay * bx;
}

static bool OnSegment(int px, int py, int ax, int ay, int bx, int by) {
    if (Cross(bx - ax, by - ay, px - ax, py - ay) != 0) return false;
    return px >= std::min(ax, bx) && px <= std::max(ax, bx) && py >= std::min(ay, by) &&
           py <= std::max(ay, by);
}

bool Piece::Contains(int px, int py) const {
    const int rx = px - x, ry = py - y;
    if (circle)
        return static_cast<long long>(rx) * rx + static_cast<long long>(ry) * ry <=
               static_cast<long long>(radius) * radius;
    if (rx < left || rx > right || ry < top || ry > bottom) return false;
    bool inside = false;
    // Counts the edges crossed to the right of the point; an odd number means inside. Edges are
    // tested first because the count is unreliable on them.
    for (int i = 0, j = count - 1; i < count; j = i++) {
        if (OnSegment(rx, ry, dx[j], dy[j], dx[i], dy[i])) return true;
        // One end counts as above only when strictly greater, so a corner at height ry is not
        // counted twice.
        if ((dy[i] > ry) != (dy[j] > ry)) {
            // x of the edge at height ry, compared without division.
            const long long num = static_cast<long long>(dx[j] - dx[i]) * (ry - dy[i]);
            const long long den = dy[j] - dy[i];
            const long long lhs = static_cast<long long>(rx - dx[i]) * den;
            // Multiplying by a negative den turns the comparison round.
            if (den > 0 ? lhs < num : lhs > num) inside = !inside;
        }
    }
    return inside;
}

// Keeps the origin's offset within a cell as at home, so corners return to grid lines even when
// the centre lies between two.
void Piece::Snap(int cell) {
    x = SnapCoordinate(x, homeX, cell);
    y = SnapCoordinate(y, homeY, cell);
}

Piece MakePiece(const Shape& s, const Layout& l, int shiftX, int shiftY) {
    Piece p;
    p.colour = s.colour;
    if (s.code == 9) {
        p.circle = true;
        p.radius = s.r * l.cell;
        p.homeX = l.ScreenX(s.x[0]);
        p.homeY = l.ScreenY(s.y[0]);
        p.left = p.top = -p.radius;
        p.right = p.bottom = p.radius;
    } else {
        int sx[4], sy[4];
        int minx = 1 << 30, miny = 1 << 30, maxx = -(1 << 30), maxy = -(1 << 30);
        for (int i = 0; i < s.count; ++i) {
            sx[i] = l.ScreenX(s.x[i]);
            sy[i] = l.ScreenY(s.y[i]);
            minx = std::min(minx, sx[i]), maxx = std::max(maxx, sx[i]);
            miny = std::min(miny, sy[i]), maxy = std::max(maxy, sy[i]);
        }
        p.count = s.count;
        // The halving may round, but the offsets use the same rounded value: 30 and 65 give home
        // 47, left -17, right 18.
        p.homeX = (minx + maxx) / 2;
        p.homeY = (miny + maxy) / 2;
        for (int i = 0; i < s.count; ++i)
            p.dx[i] = sx[i] - p.homeX, p.dy[i] = sy[i] - p.homeY;
        p.left = minx - p.homeX;
        p.right = maxx - p.homeX;
        p.top = miny - p.homeY;
        p.bottom = maxy - p.homeY;
    }
    p.homeX += shiftX;
    p.homeY += shiftY;
    p.x = p.homeX;
    p.y = p.homeY;
    return p;
}

} // namespace puzzle
