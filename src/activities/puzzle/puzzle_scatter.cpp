#include "activities/puzzle/puzzle_scatter.h"

namespace puzzle {

static const int kParked = -1000;

bool InsideArea(const Piece& p, const Layout& l) {
    return p.X1() >= l.x0 * l.cell && p.Y1() >= l.y0 * l.cell && p.X2() <= l.AreaRight() &&
           p.Y2() <= l.AreaBottom();
}

static bool Parked(const Piece& p) {
    return p.x == kParked && p.y == kParked;
}

bool NoOverlap(const std::vector<Piece>& pieces, const Layout& l) {
    for (int gy = l.y0; gy <= l.y1; ++gy) {
        for (int gx = l.x0; gx <= l.x1; ++gx) {
            const int px = gx * l.cell, py = gy * l.cell;
            int hits = 0;
            for (const Piece& p : pieces) {
                if (Parked(p)) continue;
                if (px < p.X1() || px > p.X2() || py < p.Y1() || py > p.Y2()) continue;
                if (p.Contains(px, py) && ++hits >= 2) return false;
            }
        }
    }
    return true;
}

// Places one piece on a random snapped grid point; true when it lies inside the area.
static bool TryPlace(Piece& p, const Layout& l, const RandomRange& random) {
    p.x = random(l.x0, l.x1) * l.cell;
    p.y = random(l.y0, l.y1) * l.cell;
    p.Snap(l.cell);
    return InsideArea(p, l);
}

// A place inside the area for a piece that found no free one: the first snapped grid
// point, scanning the area row by row, that keeps the piece inside.
static void PlaceInside(Piece& p, const Layout& l) {
    for (int gy = l.y0; gy <= l.y1; ++gy) {
        for (int gx = l.x0; gx <= l.x1; ++gx) {
            p.x = gx * l.cell;
            p.y = gy * l.cell;
            p.Snap(l.cell);
            if (InsideArea(p, l)) return;
        }
    }
    // Larger than the area: its top-left corner at the area's.
    p.x = l.x0 * l.cell - p.left;
    p.y = l.y0 * l.cell - p.top;
}

bool Scatter(std::vector<Piece>& pieces, const Layout& l, const RandomRange& random, int attempts,
             int tries) {
    for (int attempt = 0; attempt < attempts; ++attempt) {
        for (Piece& p : pieces)
            p.x = p.y = kParked;
        bool all = true;
        for (size_t i = 0; i < pieces.size() && all; ++i) {
            bool placed = false;
            for (int t = 0; t < tries && !placed; ++t)
                placed = TryPlace(pieces[i], l, random) && NoOverlap(pieces, l);
            all = placed;
        }
        if (all) return true;
    }
    // No attempt found room for all of them: the ones left parked go inside the area.
    for (Piece& p : pieces)
        if (Parked(p) || !InsideArea(p, l)) PlaceInside(p, l);
    return false;
}

} // namespace puzzle
