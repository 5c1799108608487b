// The program's raster font format (little-endian):
//   0  u16 magic 0xF7B4          6  u8 kind: 0 fixed width, 1 proportional
//   2  4 bytes, not used         7  u8 first code    8  u16 count    10  u8 height (line skip)
// fixed:        11 u8 width, 12 u8 bytes per row, 13 u8 bits per row (= width), 14 glyphs of
//               height rows each, every row starting on a byte;
// proportional: 12 count u16 offsets; glyph of code c at 12 + 2*count + offset[c - first]:
//               u8 width, then height rows of ceil(width/8) bytes.
// Rows are bits, most significant first, 1 = ink.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "glyphs.h"

namespace tools {

constexpr unsigned kRasterFontMagic = 0xF7B4;

bool EncodeRasterFont(const GlyphSet& set, bool fixed, std::string& out, std::string& error);

// Reads a raster font back (used to draw the sample sheet from the very bytes written).
struct DecodedFont {
    bool fixed = false;
    int first = 0, count = 0, height = 0;
    std::vector<int> widths;                // per code, first..first+count-1
    std::vector<std::vector<uint8_t>> bits; // per code, height * width
};
bool DecodeRasterFont(const std::string& data, DecodedFont& font, std::string& error);

} // namespace tools
