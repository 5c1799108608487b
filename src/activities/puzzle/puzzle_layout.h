// Where a puzzle goes on the screen: the size of a grid unit, the silhouette's origin in grid
// units and the area the pieces are scattered in, for play and for the choice dialog's preview.
#pragma once
#include "activities/puzzle/puzzle_table.h"

namespace puzzle {

struct Layout {
    int cell = 10;
    int originX = 0, originY = 0; // grid units
    int minX = 0, minY = 0, width = 0, height = 0;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0; // pieces area, grid units
    int screenW = 640, screenH = 480;   // pixels
    bool wide = false;
    // Screen position of a table point.
    int ScreenX(int x) const { return (x + originX - minX) * cell; }
    int ScreenY(int y) const { return (originY + minY - y) * cell; }
    // How far a piece is moved from its place in the silhouette when built for play.
    int PieceShiftX() const { return wide ? 0 : (width + 2) * cell; }
    int PieceShiftY() const { return wide ? (height + 2) * cell : 0; }
    // The pieces area's right and bottom edges in pixels: its last grid line, or the
    // screen's last pixel when the grid line falls just past it (a screen size that is a
    // multiple of the cell), so that every piece inside is seen whole.
    int AreaRight() const { return x1 * cell < screenW ? x1 * cell : screenW - 1; }
    int AreaBottom() const { return y1 * cell < screenH ? y1 * cell : screenH - 1; }
};

// W and H are the screen size in pixels.
Layout PlayLayout(const PuzzleExtent& e, int W, int H);
Layout PreviewLayout(const PuzzleExtent& e, int W, int H);

// Aligns a coordinate with the grid the way its home position is aligned.
int SnapCoordinate(int value, int home, int cell);

} // namespace puzzle
