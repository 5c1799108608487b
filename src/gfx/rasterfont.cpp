// The raster fonts' bytes: checked once when a font is made, read glyph by glyph after.
// Kept apart from the TrueType side so that the checker can be fuzzed on its own.
#include "gfx/font.h"

namespace {

unsigned Word(const Uint8* p) {
    return unsigned(p[0]) | unsigned(p[1]) << 8;
}

// Raster fonts come from pack files, which are outside input: every glyph must lie within
// the bytes before the font is used.
bool CheckRaster(TFont& f) {
    const Uint8* d = f.data;
    if (f.size < 14 || Word(d) != kRasterFontMagic || d[6] > 1) return false;
    f.proportional = d[6] == 1;
    f.first = d[7];
    f.count = int(Word(d + 8));
    f.height = d[10];
    if (!f.proportional) {
        f.fixedWidth = d[11];
        f.bytesPerRow = d[12];
        if (f.fixedWidth > 8 * f.bytesPerRow) return false;
        return 14 + size_t(f.height) * f.bytesPerRow * f.count <= f.size;
    }
    const size_t glyphs = 12 + 2 * size_t(f.count);
    if (glyphs > f.size) return false;
    for (int i = 0; i < f.count; ++i) {
        const size_t start = glyphs + Word(d + 12 + 2 * i);
        if (start >= f.size) return false;
        const size_t rowBytes = (d[start] + 7) / 8;
        if (start + 1 + rowBytes * f.height > f.size) return false;
    }
    return true;
}

} // namespace

int TFont::GlyphWidth(unsigned char code) const {
    if (!Has(code)) return 0;
    if (!proportional) return fixedWidth;
    return data[12 + 2 * size_t(count) + Word(data + 12 + 2 * (code - first))];
}

const Uint8* TFont::GlyphRows(unsigned char code, int& rowBytes) const {
    if (!proportional) {
        rowBytes = bytesPerRow;
        return data + 14 + size_t(height) * bytesPerRow * (code - first);
    }
    const Uint8* g = data + 12 + 2 * size_t(count) + Word(data + 12 + 2 * (code - first));
    rowBytes = (g[0] + 7) / 8;
    return g + 1;
}

TFont* OpenRasterFont(const void* bytes, size_t size) {
    if (!bytes) return nullptr;
    TFont* f = new TFont;
    f->data = static_cast<const Uint8*>(bytes);
    f->size = size;
    if (!CheckRaster(*f)) {
        delete f;
        return nullptr;
    }
    return f;
}
