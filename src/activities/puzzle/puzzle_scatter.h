// Scattering the pieces over the pieces area: each piece on a random grid point, snapped,
// inside the area and overlapping no other piece on any grid point of the area.
#pragma once
#include <functional>
#include <vector>

#include "activities/puzzle/puzzle_layout.h"
#include "activities/puzzle/puzzle_piece.h"

namespace puzzle {

// Random integer in lo..hi, both included.
using RandomRange = std::function<int(int lo, int hi)>;

// True when every piece found a free place. When no attempt succeeds, every piece still
// ends inside the pieces area (overlapping if it must): never off the screen.
bool Scatter(std::vector<Piece>& pieces, const Layout& l, const RandomRange& random,
             int attempts = 100, int tries = 100);

// The same conditions the scatter asks of a finished placement.
bool InsideArea(const Piece& p, const Layout& l);
bool NoOverlap(const std::vector<Piece>& pieces, const Layout& l);

} // namespace puzzle
