// Writes uncompressed 8-bit paletted BMP files (BITMAPINFOHEADER, bottom-up rows padded to
// four bytes), the kind SDL_LoadBMP reads without conversion.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace tools {

struct Rgb {
    uint8_t r = 0, g = 0, b = 0;
};

// pixels: width * height palette indices, top row first. palette: up to 256 colours.
std::string EncodeBmp8(int width, int height, const std::vector<uint8_t>& pixels,
                       const std::vector<Rgb>& palette);

} // namespace tools
