/*
 * Turns a range of character codes into 1-bit cells of one common height. It works in two passes:
 * the first renders each code and keeps a copy of its ink, since FreeType reuses one glyph slot
 * for every load, and the second copies the ink into cells. The baseline is settled in between, as
 * it may depend on the tallest and deepest glyph of the whole range. Characters that can't be
 * drawn or are clipped only add warnings; failure is reported when FreeType or the font can't be
 * opened.
 */
#include "glyphs.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdio>

namespace tools {

namespace {

// Latin-1 codes 0x80-0x9F are control characters: present in the font (the format has no
// gaps) but drawn as nothing, with no advance.
bool IsControl(int code) {
    // 0x00-0x1F and 0x7F count too, which matters when the range starts below 32.
    return code < 0x20 || (code >= 0x7F && code <= 0x9F);
}

// The character whose shape is drawn for a Latin-1 code.
unsigned long ShapeFor(int code, bool upperAccents) {
    // Capitals lie 0x20 lower: 0xE9 becomes 0xC9. 0xF7 is the division sign and would turn into
    // the multiplication sign; 0xFF has its capital outside Latin-1.
    if (upperAccents && code >= 0xE0 && code <= 0xFE && code != 0xF7) return code - 0x20;
    if (upperAccents && code == 0xFF) return 0x178; // Y with diaeresis
    return (unsigned long)code;
}

// Ink in its tight box, before it is placed in a cell. left runs from the pen position to the box,
// top from the baseline up to its first row.
struct RawGlyph {
    int left = 0, top = 0, width = 0, rows = 0, advance = 0;
    std::vector<uint8_t> ink; // width * rows
    bool missing = false;
    bool empty = false; // control character or not wanted: no ink, no advance
};

// Every failure returns before raw is touched, so the caller's defaults survive.
bool LoadRaw(FT_Face face, unsigned long charCode, const GlyphSetOptions& options, RawGlyph& raw) {
    FT_UInt index = FT_Get_Char_Index(face, charCode);
    if (index == 0) return false;
    // The hinting target must match the render mode chosen below.
    FT_Int32 flags = options.threshold > 0 ? FT_LOAD_TARGET_NORMAL : FT_LOAD_TARGET_MONO;
    if (options.autoHint) flags |= FT_LOAD_FORCE_AUTOHINT;
    if (FT_Load_Glyph(face, index, flags)) return false;
    FT_GlyphSlot slot = face->glyph;
    FT_Render_Mode mode = options.threshold > 0 ? FT_RENDER_MODE_NORMAL : FT_RENDER_MODE_MONO;
    if (FT_Render_Glyph(slot, mode)) return false;
    const FT_Bitmap& bm = slot->bitmap;
    raw.left = slot->bitmap_left;
    raw.top = slot->bitmap_top;
    raw.width = int(bm.width);
    raw.rows = int(bm.rows);
    // Advances are in 1/64 pixel; adding 32 rounds to the nearest: 480 (7.5 pixels) gives 8.
    raw.advance = int((slot->advance.x + 32) >> 6);
    raw.ink.assign(size_t(raw.width) * raw.rows, 0);
    for (int y = 0; y < raw.rows; ++y) {
        // Rows are stepped by pitch because FreeType may pad them beyond the bitmap's width.
        const unsigned char* row = bm.buffer + y * bm.pitch;
        for (int x = 0; x < raw.width; ++x) {
            bool ink = bm.pixel_mode == FT_PIXEL_MODE_MONO ? (row[x >> 3] >> (7 - (x & 7))) & 1
                                                           : row[x] >= options.threshold;
            raw.ink[size_t(y) * raw.width + x] = ink;
        }
    }
    return true;
}

} // namespace

bool RenderGlyphs(const GlyphSetOptions& options, GlyphSet& set, std::string& error) {
    FT_Library library;
    if (FT_Init_FreeType(&library)) {
        error = "cannot start FreeType";
        return false;
    }
    FT_Face face;
    if (FT_New_Face(library, options.fontPath.c_str(), 0, &face)) {
        error = options.fontPath + ": cannot open the font";
        FT_Done_FreeType(library);
        return false;
    }
    FT_Set_Pixel_Sizes(face, 0, FT_UInt(options.pixelSize));

    // Without a space in the face the advance stays 0 and a third of the size is used: 4 pixels at
    // size 12.
    RawGlyph space;
    LoadRaw(face, ' ', options, space);
    int blankWidth = std::max(space.advance, options.pixelSize / 3);

    std::vector<RawGlyph> raws;
    int maxTop = 0, maxBottom = 0;
    for (int code = options.first; code <= options.last; ++code) {
        RawGlyph raw;
        bool wanted = options.only.empty() || code == 0x20 ||
                      options.only.find(char(code)) != std::string::npos;
        // The order decides: a control code stays empty even when listed as a blank, and a listed
        // blank is never looked up in the face.
        if (IsControl(code) || !wanted) {
            raw.empty = true;
        } else if (options.blanks.find(char(code)) != std::string::npos) {
            raw.advance = blankWidth;
        } else if (!LoadRaw(face, ShapeFor(code, options.upperAccents), options, raw)) {
            raw = RawGlyph{};
            raw.missing = true;
            raw.advance = blankWidth;
            char text[120];
            std::snprintf(text, sizeof text, "character %d (U+%04lX) is not in the face: blank",
                          code, ShapeFor(code, options.upperAccents));
            set.warnings.push_back(text);
        } else if (raw.rows > 0) {
            // rows - top is the depth below the baseline: 12 rows with top 9 reach 3 down.
            maxTop = std::max(maxTop, raw.top);
            maxBottom = std::max(maxBottom, raw.rows - raw.top);
        }
        // Each code adds an entry, drawn or not, so entry i is always code first + i.
        raws.push_back(raw);
    }

    int faceHeight = int((face->size->metrics.height + 32) >> 6);
    int ascender = int((face->size->metrics.ascender + 32) >> 6);
    set.height = options.height > 0 ? options.height : faceHeight;
    if (options.baseline >= 0) {
        set.baseline = options.baseline;
    } else {
        // Room for the tallest accent and the deepest descender when the cell allows it;
        // spare rows are shared out above and below.
        int spare = set.height - (maxTop + maxBottom);
        // Height 16 with 11 rows above and 3 below leaves 2 spare, so the baseline is 12. At
        // height 12 with ascender 10 it is 10, and one row is lost at each end.
        set.baseline = spare >= 0 ? maxTop + spare / 2 : std::min(ascender, maxTop);
    }
    std::string clipped;
    for (size_t i = 0; i < raws.size(); ++i) {
        const RawGlyph& raw = raws[i];
        if (raw.rows > 0 &&
            (raw.top > set.baseline || raw.rows - raw.top > set.height - set.baseline))
            clipped += " " + std::to_string(options.first + int(i));
    }
    if (!clipped.empty()) {
        char text[160];
        std::snprintf(text, sizeof text,
                      "glyphs reach %d rows above and %d below the baseline but the cell has "
                      "%d above and %d below; clipped codes:",
                      maxTop, maxBottom, set.baseline, set.height - set.baseline);
        set.warnings.push_back(text + clipped);
    }

    set.glyphs.clear();
    int code = options.first;
    for (const RawGlyph& raw : raws) {
        Glyph g;
        g.code = code++;
        g.missing = raw.missing;
        if (raw.empty) {
            set.glyphs.push_back(g);
            continue;
        }
        // Widen the cell where the ink reaches outside the advance (negative left bearing,
        // overhanging italics) so that no pixel is lost.
        int shift = std::max(0, -raw.left);
        // With left -2, ink width 9, advance 6 and emboldening, shift is 2 and inkRight 9, so the
        // cell is max(8, 10) = 10 wide.
        int inkRight = raw.left + shift + raw.width;
        int extra = options.emboldenPixels && raw.rows > 0 ? 1 : 0;
        g.width = std::max(raw.advance + shift, inkRight + extra);
        if (raw.rows > 0) g.width += options.spacing;
        g.bits.assign(size_t(g.width) * set.height, 0);
        for (int y = 0; y < raw.rows; ++y) {
            // With baseline 12 and top 9 the ink starts at row 3. Rows outside the cell are
            // dropped; the warning above has named such codes.
            int row = set.baseline - raw.top + y;
            if (row < 0 || row >= set.height) continue;
            for (int x = 0; x < raw.width; ++x) {
                if (!raw.ink[size_t(y) * raw.width + x]) continue;
                int col = raw.left + shift + x;
                g.bits[size_t(row) * g.width + col] = 1;
                // The extra column counted into the width keeps col + 1 inside the row.
                if (extra) g.bits[size_t(row) * g.width + col + 1] = 1;
            }
        }
        set.glyphs.push_back(g);
    }
    // The face belongs to the library, so it goes first.
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    return true;
}

} // namespace tools
