/*
 * Packs rendered glyphs into the byte layout described in encode.h and unpacks such bytes again.
 * Both kinds share the first 11 bytes; the fixed kind then finds a glyph by multiplication, the
 * proportional kind through a table of offsets. Encoding can fail after it has begun to fill its
 * output, so callers must go by the returned flag and not by what the output holds.
 */
#include "encode.h"

#include <algorithm>

#include "textfile.h"

namespace tools {

namespace {

// Packs one glyph, most significant bit first. In a 12-pixel cell a 7-pixel glyph gets pad 2, so
// its last column (x = 6) becomes column 8: byte 1, mask 0x80. Bits right of the glyph stay 0.
void PutRows(std::string& out, const Glyph& g, int height, int width, int bytesPerRow) {
    for (int y = 0; y < height; ++y) {
        std::vector<uint8_t> row(bytesPerRow, 0);
        // Glyphs narrower than the cell are centred in it (fixed kind).
        int pad = (width - g.width) / 2;
        for (int x = 0; x < g.width; ++x)
            if (g.bits[size_t(y) * g.width + x])
                row[(x + pad) >> 3] |= uint8_t(0x80 >> ((x + pad) & 7));
        out.append(reinterpret_cast<const char*>(row.data()), row.size());
    }
}

} // namespace

bool EncodeRasterFont(const GlyphSet& set, bool fixed, std::string& out, std::string& error) {
    const int count = int(set.glyphs.size());
    if (count == 0 || set.height < 1 || set.height > 255) {
        error = "a raster font needs 1-255 rows and at least one character";
        return false;
    }
    // Only the first code and the count are stored, so the set must hold consecutive codes in
    // ascending order.
    int first = set.glyphs.front().code;
    if (first > 255 || first + count - 1 > 255) {
        error = "character codes must lie in 0-255";
        return false;
    }
    out.clear();
    PutU16(out, kRasterFontMagic);
    PutU32(out, 0);
    out.push_back(char(fixed ? 0 : 1));
    out.push_back(char(first));
    PutU16(out, unsigned(count));
    out.push_back(char(set.height));
    if (fixed) {
        int width = 0;
        for (const Glyph& g : set.glyphs)
            width = std::max(width, g.width);
        // Width 0 happens when every glyph is empty; 255 is the most the one-byte field can hold.
        if (width < 1 || width > 255) {
            error = "glyphs of a fixed font must be 1-255 pixels wide";
            return false;
        }
        int bytesPerRow = (width + 7) / 8;
        out.push_back(char(width));
        out.push_back(char(bytesPerRow));
        out.push_back(char(width));
        for (const Glyph& g : set.glyphs)
            PutRows(out, g, set.height, width, bytesPerRow);
        return true;
    }
    out.push_back(0); // byte 11 serves only the fixed kind
    // Glyph data collect here while the offsets go straight to out, because the table must be
    // complete before the first glyph.
    std::string glyphs;
    for (const Glyph& g : set.glyphs) {
        if (g.width > 255) {
            error = "glyph " + std::to_string(g.code) + " is wider than 255 pixels";
            return false;
        }
        // Only a glyph's start has to fit in 16 bits; the last one may run beyond 0xFFFF.
        if (glyphs.size() > 0xFFFF) {
            error = "glyph data exceed the 16-bit offsets of the format (use a smaller size)";
            return false;
        }
        // The offset is the size before this glyph is added. At height 10 a 9-pixel glyph takes 1
        // + 10 * 2 = 21 bytes, so the next offset is 21.
        PutU16(out, unsigned(glyphs.size()));
        glyphs.push_back(char(g.width));
        PutRows(glyphs, g, set.height, g.width, (g.width + 7) / 8);
    }
    out += glyphs;
    return true;
}

bool DecodeRasterFont(const std::string& data, DecodedFont& font, std::string& error) {
    // Reading past the end gives -1, which no real byte can equal.
    auto u8 = [&](size_t at) { return at < data.size() ? int((unsigned char)data[at]) : -1; };
    if (data.size() < 14 || u8(0) != 0xB4 || u8(1) != 0xF7) {
        error = "not a raster font";
        return false;
    }
    font.fixed = u8(6) == 0;
    font.first = u8(7);
    font.count = u8(8) | (u8(9) << 8);
    font.height = u8(10);
    font.widths.assign(font.count, 0);
    font.bits.assign(font.count, {});
    for (int i = 0; i < font.count; ++i) {
        size_t at;
        int width, bytesPerRow;
        if (font.fixed) {
            width = u8(11);
            bytesPerRow = u8(12);
            at = 14 + size_t(font.height) * bytesPerRow * i;
        } else {
            size_t table = 12 + 2 * size_t(i);
            if (table + 1 >= data.size()) return error = "offsets table cut short", false;
            // Offsets count from the end of the table, not from the start of the data.
            at = 12 + 2 * size_t(font.count) + size_t(u8(table) | (u8(table + 1) << 8));
            width = u8(at++);
            bytesPerRow = (width + 7) / 8;
        }
        // A negative width means that the width byte itself lay past the end.
        if (width < 0 || at + size_t(bytesPerRow) * font.height > data.size())
            return error = "glyph " + std::to_string(font.first + i) + " runs past the end", false;
        font.widths[i] = width;
        font.bits[i].assign(size_t(width) * font.height, 0);
        // Unpacks to one byte per pixel; in the fixed kind the centring columns remain part of the
        // glyph.
        for (int y = 0; y < font.height; ++y)
            for (int x = 0; x < width; ++x)
                font.bits[i][size_t(y) * width + x] =
                    (u8(at + size_t(y) * bytesPerRow + (x >> 3)) >> (7 - (x & 7))) & 1;
    }
    return true;
}

} // namespace tools
