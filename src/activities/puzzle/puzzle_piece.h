// A puzzle shape placed on the screen: its points relative to an origin, the origin it was
// built with (its place in the solution) and where it is now. Used by the scatter and by the
// build-time check, which both need the point test without any drawing.
#pragma once
#include <vector>

#include "activities/puzzle/puzzle_layout.h"
#include "activities/puzzle/puzzle_table.h"

namespace puzzle {

struct Piece {
    int colour = 0;
    bool circle = false;
    int radius = 0;
    int count = 0;
    int dx[4] = {0, 0, 0, 0}, dy[4] = {0, 0, 0, 0}; // points relative to the origin
    int left = 0, top = 0, right = 0, bottom = 0;   // bounding box relative to the origin
    int homeX = 0, homeY = 0;                       // origin in the solution
    int x = 0, y = 0;                               // origin now

    // Inside the figure (points on an edge count as inside).
    bool Contains(int px, int py) const;
    // Screen rectangle, corners inclusive.
    int X1() const { return x + left; }
    int Y1() const { return y + top; }
    int X2() const { return x + right; }
    int Y2() const { return y + bottom; }
    void Snap(int cell);
};

// The shape on the screen with the layout; its origin is the centre of its bounding box
// (a circle's centre), shifted by (shiftX, shiftY).
Piece MakePiece(const Shape& s, const Layout& l, int shiftX, int shiftY);

} // namespace puzzle
