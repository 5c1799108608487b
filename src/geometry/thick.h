// The three-pixel lines and circles of the geometry: the one-pixel primitive drawn nine
// times, shifted by every (dx, dy) with dx and dy in −1, 0, +1. Both use the screen's pen.
#pragma once

void ThickLine(int x1, int y1, int x2, int y2);
void ThickCircle(int cx, int cy, int r);
