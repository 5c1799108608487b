// Renders Latin-1 characters of a face as 1-bit glyphs with FreeType's monochrome rasteriser
// (hinted for crisp strokes), each glyph a cell of the font's full line height.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace tools {

struct Glyph {
    int code = 0;
    int width = 0;             // advance in pixels (all rows are this wide)
    std::vector<uint8_t> bits; // height * width, 1 = ink, top row first
    bool missing = false;      // the face has no such character: a blank stands in
};

struct GlyphSetOptions {
    std::string fontPath;
    int pixelSize = 12;
    int height = 0;    // rows per glyph (= line skip); 0: the face's own line height
    int baseline = -1; // row of the baseline counted from the top; -1: automatic
    int first = 32, last = 255;
    int spacing = 0;             // extra blank columns after every visible glyph
    bool upperAccents = false;   // draw lower-case accented letters with the capital shapes
    bool emboldenPixels = false; // smear each glyph one pixel to the right (heavier strokes)
    bool autoHint = false;       // FreeType's auto-hinter instead of the face's own hints
    int threshold = 0;           // 1-255: render grey and ink where coverage >= threshold;
                                 // 0: FreeType's 1-bit rasteriser
    std::string blanks;          // Latin-1 characters drawn as a blank as wide as the space
    std::string only;            // Latin-1 characters to draw besides the blank; others become
                                 // empty (no ink, no advance)
};

struct GlyphSet {
    int height = 0;
    int baseline = 0;
    std::vector<Glyph> glyphs; // codes first..last, in order
    std::vector<std::string> warnings;
};

bool RenderGlyphs(const GlyphSetOptions& options, GlyphSet& set, std::string& error);

} // namespace tools
