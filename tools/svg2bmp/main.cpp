// svg2bmp: renders an SVG picture at the size its code expects and writes an uncompressed
// 8-bit paletted BMP. Pixels less than half opaque become palette index 24 (the colour key
// of every keyed picture); index 24 is magenta in the palette and no opaque pixel uses it.
//
//   svg2bmp --size WxH [--key-corner | --icon] [--opaque [RRGGBB]] [--dither LEVEL]
//           [--cut ID@X,Y | --defs SHEET.svg] IN.svg OUT.bmp
//
//   --key-corner  the picture is keyed by its top-left pixel (buttons, images): that pixel
//                 must be transparent in the drawing, else the tool fails
//   --icon        window icon: as --key-corner, and the width must be a multiple of 8
//   --opaque      no transparency (backgrounds): the drawing is laid on white or RRGGBB
//   --dither      dithering level 0-1, used only when the drawing has more than 255 colours
//   --cut         IN.svg is a sheet: draw only the group ID of its <defs>, at 1:1, with the
//                 sheet point (X, Y) at the top-left corner (the pictures of the guide are all
//                 cut from one sheet, so that their pieces line up wherever the code puts them)
//   --defs        IN.svg may <use> the pieces of SHEET.svg's <defs> (a scene with the guide)
//   --png         writes a full-colour PNG with alpha instead (icons for the desktop's menu);
//                 the palette options do not apply
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bmpwrite.h"
#include "palettize.h"
#include "pngwrite.h"
#include "render.h"
#include "textfile.h"

namespace {

int Usage() {
    std::fprintf(stderr, "usage: svg2bmp --size WxH [--key-corner | --icon] [--opaque [RRGGBB]]"
                         " [--dither LEVEL] [--cut ID@X,Y | --defs SHEET.svg] IN.svg OUT.bmp\n"
                         "       svg2bmp --size WxH --png IN.svg OUT.png\n");
    return 2;
}

bool ParseSize(const std::string& text, int& w, int& h) {
    size_t x = text.find('x');
    long lw = 0, lh = 0;
    if (x == std::string::npos || !tools::ParseNumber(text.substr(0, x), 1, 4096, lw) ||
        !tools::ParseNumber(text.substr(x + 1), 1, 4096, lh))
        return false;
    w = int(lw);
    h = int(lh);
    return true;
}

bool ParseColour(const std::string& text, tools::Rgb& rgb) {
    if (text.size() != 6 || text.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        return false;
    unsigned long v = std::strtoul(text.c_str(), nullptr, 16);
    rgb = tools::Rgb{uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)};
    return true;
}

} // namespace

int main(int argc, char** argv) {
    int width = 0, height = 0;
    bool keyCorner = false, icon = false, png = false;
    tools::PalettizeOptions options;
    tools::Cut cut;
    bool cutting = false;
    std::string in, out, defsFrom;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--size" && i + 1 < argc) {
            if (!ParseSize(argv[++i], width, height)) return Usage();
        } else if (a == "--key-corner") {
            keyCorner = true;
        } else if (a == "--icon") {
            icon = keyCorner = true;
        } else if (a == "--opaque") {
            options.opaque = true;
            if (i + 1 < argc && ParseColour(argv[i + 1], options.background)) ++i;
        } else if (a == "--cut" && i + 1 < argc) {
            if (!tools::ParseCut(argv[++i], cut)) return Usage();
            cutting = true;
        } else if (a == "--defs" && i + 1 < argc) {
            defsFrom = argv[++i];
        } else if (a == "--png") {
            png = true;
        } else if (a == "--dither" && i + 1 < argc) {
            options.dithering = float(std::atof(argv[++i]));
        } else if (!a.empty() && a[0] == '-') {
            return Usage();
        } else if (in.empty()) {
            in = a;
        } else if (out.empty()) {
            out = a;
        } else {
            return Usage();
        }
    }
    if (in.empty() || out.empty() || width == 0 || (cutting && !defsFrom.empty())) return Usage();
    if (icon && width % 8 != 0) {
        std::fprintf(stderr, "%s: a window icon must be a multiple of 8 pixels wide, not %d\n",
                     in.c_str(), width);
        return 1;
    }
    if (keyCorner && options.opaque) {
        std::fprintf(stderr, "%s: --opaque leaves no transparent top-left pixel\n", in.c_str());
        return 2;
    }

    std::string error;
    tools::RgbaImage rgba;
    std::string sheet, svg;
    bool rendered = false;
    if (cutting) {
        if (!tools::ReadFile(in, sheet)) {
            std::fprintf(stderr, "%s: cannot read\n", in.c_str());
            return 1;
        }
        if (!tools::ComposeCut(sheet, cut, width, height, svg, error)) {
            std::fprintf(stderr, "%s: %s\n", in.c_str(), error.c_str());
            return 1;
        }
        rendered = tools::RenderSvgText(svg, in + " (" + cut.id + ")", width, height, rgba, error);
    } else if (!defsFrom.empty()) {
        if (!tools::ReadFile(in, svg) || !tools::ReadFile(defsFrom, sheet)) {
            std::fprintf(stderr, "%s: cannot read it or %s\n", in.c_str(), defsFrom.c_str());
            return 1;
        }
        if (!tools::AddSheetDefs(sheet, svg, error)) {
            std::fprintf(stderr, "%s: %s: %s\n", in.c_str(), defsFrom.c_str(), error.c_str());
            return 1;
        }
        rendered = tools::RenderSvgText(svg, in, width, height, rgba, error);
    } else {
        rendered = tools::RenderSvg(in, width, height, rgba, error);
    }
    if (!rendered) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    if (png) {
        if (!tools::WritePng(rgba, out, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        std::printf("svg2bmp: %s -> %s (%dx%d, PNG)\n", in.c_str(), out.c_str(), width, height);
        return 0;
    }
    tools::IndexedImage image;
    if (!tools::Palettize(rgba, options, image, error)) {
        std::fprintf(stderr, "%s: %s\n", in.c_str(), error.c_str());
        return 1;
    }
    if (keyCorner && image.pixels[0] != tools::kTransparentIndex) {
        std::fprintf(stderr,
                     "%s: the top-left pixel must be transparent: this picture is keyed by "
                     "the colour of that pixel\n",
                     in.c_str());
        return 1;
    }
    std::string bmp = tools::EncodeBmp8(width, height, image.pixels, image.palette);
    if (!tools::WriteFileAtomic(out, bmp)) {
        std::fprintf(stderr, "%s: cannot write\n", out.c_str());
        return 1;
    }
    std::printf("svg2bmp: %s -> %s (%dx%d, %d colours)\n", in.c_str(), out.c_str(), width, height,
                image.colours);
    return 0;
}
