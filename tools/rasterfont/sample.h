// Draws a sample sheet of a raster font: every character in a grid, then lines of text, as
// an 8-bit BMP to look at.
#pragma once
#include <string>
#include <vector>

#include "encode.h"

namespace tools {

// lines: Latin-1 texts drawn under the grid.
std::string DrawSample(const DecodedFont& font, const std::vector<std::string>& lines);

} // namespace tools
