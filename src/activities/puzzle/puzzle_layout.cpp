/*
 * Fits a puzzle to the screen by choosing a cell size and an origin in whole grid units. The shape
 * of the puzzle decides the split: a wide one lies above its pieces area, any other lies to the
 * left of it. Snapping then keeps moved pieces on the same grid.
 */
#include "activities/puzzle/puzzle_layout.h"

namespace puzzle {

static Layout Base(const PuzzleExtent& e) {
    Layout l;
    l.minX = e.minX;
    l.minY = e.minY;
    l.width = e.Width();
    l.height = e.Height();
    l.wide = l.height < l.width;
    return l;
}

// The cell is a divisor later on, so a puzzle too big for the screen must not make it 0.
static int AtLeastOne(int v) {
    return v < 1 ? 1 : v;
}

Layout PlayLayout(const PuzzleExtent& e, int W, int H) {
    Layout l = Base(e);
    if (l.wide) {
        // For 10 by 4 units on 640 by 480: cell 240 / 8 = 30, origin (5, 6), and the pieces area
        // starts at row 8.
        l.cell = AtLeastOne((H / 2) / (l.height + 4));
        if (l.cell * (l.width + 2) <= W) {
            l.originY = l.height + 2;
            l.originX = (W / l.cell) / 2 - l.width / 2;
        } else {
            l.cell = AtLeastOne(W / (l.width + 4));
            l.originX = 2;
            l.originY = (H / l.cell) / 4 + l.height / 2;
        }
        l.x0 = 0;
        l.y0 = (H / l.cell) / 2;
    } else {
        l.cell = AtLeastOne((W / 2) / (l.width + 4));
        if (l.cell * (l.height + 4) <= H) {
            l.originX = 2;
            l.originY = (H / l.cell) / 2 + l.height / 2;
        } else {
            l.cell = AtLeastOne(H / (l.height + 4));
            l.originY = l.height + 2;
            l.originX = (W / l.cell) / 4 - l.width / 2;
        }
        l.y0 = 0;
        l.x0 = (W / l.cell) / 2;
    }
    l.x1 = W / l.cell;
    l.y1 = H / l.cell;
    l.screenW = W;
    l.screenH = H;
    return l;
}

Layout PreviewLayout(const PuzzleExtent& e, int W, int H) {
    Layout l = Base(e);
    if (l.wide) {
        l.originX = 1;
        l.cell = AtLeastOne(200 / (l.width + 2));
        l.originY = (l.height + l.width + 2) / 2;
    } else {
        l.cell = AtLeastOne(200 / (l.height + 2));
        l.originX = (l.height + 2 - l.width) / 2;
        l.originY = l.height + 1;
    }
    l.x0 = l.y0 = 0;
    l.x1 = W / l.cell;
    l.y1 = H / l.cell;
    l.screenW = W;
    l.screenH = H;
    return l;
}

int SnapCoordinate(int value, int home, int cell) {
    // The floor of a modulo, so that a home position left of or above the screen snaps
    // the same way as one inside it.
    int o = home % cell;
    if (o < 0) o += cell;
    // Half a cell is added to round to the nearest line: cell 10, home 23, value 47 gives 49, q =
    // 4, result 43.
    const int shifted = cell / 2 + value - o;
    int q = shifted / cell;
    if (shifted < 0 && shifted % cell != 0) --q;
    return q * cell + o;
}

} // namespace puzzle
