// Turns straight RGBA into 8-bit palette indices. Pixels less than half opaque become index 24,
// the program's transparent colour; no opaque pixel ever uses index 24. Entry 24 of the
// palette is magenta so that the transparent area is obvious in any picture viewer.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "bmpwrite.h"
#include "render.h"

namespace tools {

constexpr uint8_t kTransparentIndex = 24;

struct IndexedImage {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels; // palette indices, top row first
    std::vector<Rgb> palette;    // 256 entries
    int colours = 0;             // opaque colours used
};

struct PalettizeOptions {
    bool opaque = false; // flatten onto `background` instead of keeping transparency
    Rgb background{255, 255, 255};
    float dithering = 0.0f; // only used when more than 255 colours must be reduced
};

bool Palettize(const RgbaImage& in, const PalettizeOptions& options, IndexedImage& out,
               std::string& error);

} // namespace tools
