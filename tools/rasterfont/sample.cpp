/*
 * Paints a decoded font onto a sheet of palette indices and encodes that as a BMP. The sheet's
 * size is worked out first from the widest glyph and the longest text, then the grid and the text
 * lines are drawn with the same spacing, so a change to either must be made in both.
 */
#include "sample.h"

#include <algorithm>

#include "bmpwrite.h"

namespace tools {

namespace {

// Pixel values, which are also the palette indices set at the end of DrawSample.
enum : uint8_t { kPaper = 0, kInk = 1, kGrid = 2, kBase = 3 };

// Skips the same characters as DrawText, so the measured width matches the drawn one.
int TextWidth(const DecodedFont& font, const std::string& text) {
    int w = 0;
    for (unsigned char c : text)
        if (c >= font.first && c < font.first + font.count) w += font.widths[c - font.first];
    return w;
}

// Clips only at the right edge; the caller must leave font.height rows from y on. Blank pixels are
// not written.
void DrawText(const DecodedFont& font, std::vector<uint8_t>& px, int sheetWidth, int x, int y,
              const std::string& text) {
    for (unsigned char c : text) {
        if (c < font.first || c >= font.first + font.count) continue; // absent: no advance
        int i = c - font.first;
        for (int r = 0; r < font.height; ++r)
            for (int col = 0; col < font.widths[i]; ++col)
                if (font.bits[i][size_t(r) * font.widths[i] + col] && x + col < sheetWidth)
                    px[size_t(y + r) * sheetWidth + x + col] = kInk;
        x += font.widths[i];
    }
}

} // namespace

std::string DrawSample(const DecodedFont& font, const std::vector<std::string>& lines) {
    const int columns = 16;
    int cellW = 4;
    for (int w : font.widths)
        cellW = std::max(cellW, w + 4);
    int cellH = font.height + 4;
    // Rounds up: 224 characters fill 14 rows, 225 need 15.
    int rows = (font.count + columns - 1) / columns;
    int width = columns * cellW + 1;
    for (const std::string& line : lines)
        width = std::max(width, TextWidth(font, line) + 8);
    // One closing grid line, a gap of 8, the texts with 4 rows between, and 4 at the bottom.
    int height = rows * cellH + 1 + 8 + int(lines.size()) * (font.height + 4) + 4;
    std::vector<uint8_t> px(size_t(width) * height, kPaper);

    for (int i = 0; i < font.count; ++i) {
        int cx = (i % columns) * cellW, cy = (i / columns) * cellH;
        // Cell frame; a coloured strip shows the glyph's advance.
        for (int x = 0; x <= cellW; ++x) {
            px[size_t(cy) * width + cx + x] = kGrid;
            if (cy + cellH < height) px[size_t(cy + cellH) * width + cx + x] = kGrid;
        }
        for (int y = 0; y <= cellH; ++y) {
            px[size_t(cy + y) * width + cx] = kGrid;
            if (cx + cellW < width) px[size_t(cy + y) * width + cx + cellW] = kGrid;
        }
        // This row lies below the glyph, which ends two rows higher, and just above the frame.
        for (int x = 0; x < font.widths[i]; ++x)
            px[size_t(cy + cellH - 1) * width + cx + 2 + x] = kBase;
        std::string one(1, char(font.first + i));
        DrawText(font, px, width, cx + 2, cy + 2, one);
    }
    // Skips the closing grid line and the gap of 8 counted in height.
    int y = rows * cellH + 9;
    for (const std::string& line : lines) {
        DrawText(font, px, width, 4, y, line);
        y += font.height + 4;
    }
    std::vector<Rgb> palette(256);
    palette[kPaper] = Rgb{255, 255, 255};
    palette[kInk] = Rgb{0, 0, 0};
    palette[kGrid] = Rgb{200, 200, 220};
    palette[kBase] = Rgb{240, 150, 150};
    return EncodeBmp8(width, height, px, palette);
}

} // namespace tools
