// A row of bright plane figures that fills the main menu's empty lower-left corner while the
// class needs no sections or figures there.
#pragma once

#include "gfx/rect.h"

// Draws a triangle, a square, a circle and a regular hexagon inside the area, outlined in
// dark grey like every picture of the program; in paler colours while another dialog covers
// the menu.
void DrawMenuFigures(const TRect& area, bool active);
