/*
 * Widens strokes by overdrawing shifted copies; without a screen both calls draw nothing.
 */
#include "geometry/thick.h"

#include "gfx/screen.h"

void ThickLine(int x1, int y1, int x2, int y2) {
    if (!theScreen) return;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            theScreen->Line(x1 + dx, y1 + dy, x2 + dx, y2 + dy);
}

// The centre shifts while r stays the same.
void ThickCircle(int cx, int cy, int r) {
    if (!theScreen) return;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            theScreen->Ellipse(cx + dx, cy + dy, r, r);
}
