// Renders an SVG file at a given pixel size into straight (not premultiplied) RGBA.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace tools {

struct RgbaImage {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba; // width * height * 4, top row first
};

// The whole document is scaled into width x height (keeping its aspect ratio, as the SVG's
// own preserveAspectRatio says). False with a message on error.
bool RenderSvg(const std::string& path, int width, int height, RgbaImage& image,
               std::string& error);

} // namespace tools
