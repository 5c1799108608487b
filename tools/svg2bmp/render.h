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

// A cut of a sheet: one group of the sheet's <defs>, drawn at 1:1 with the sheet point
// (x, y) at the picture's top-left corner.
struct Cut {
    std::string id;
    int x = 0, y = 0;
};

// Parses "ID@X,Y"; false on anything else.
bool ParseCut(const std::string& text, Cut& cut);

// Builds the SVG text of a cut: the sheet's <defs> and one <use> of the group, in a
// width x height picture whose viewBox starts at the cut's origin. False with a message when
// the sheet has no <defs> or the group is not defined in it.
bool ComposeCut(const std::string& sheet, const Cut& cut, int width, int height, std::string& svg,
                std::string& error);

// Puts the <defs> of a sheet into a picture's SVG text, right after its root element's
// opening tag, so that the picture can <use> the sheet's pieces. False with a message when
// the sheet has no <defs> or the picture no <svg> root.
bool AddSheetDefs(const std::string& sheet, std::string& svg, std::string& error);

// As RenderSvg, from SVG text held in memory (name is used in messages only).
bool RenderSvgText(const std::string& text, const std::string& name, int width, int height,
                   RgbaImage& image, std::string& error);

} // namespace tools
