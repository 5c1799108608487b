// Raster fonts from pack bytes: a font that is accepted must be drawable without reading a
// byte outside its buffer. Every glyph row is read as the text drawing reads it.
#include <cstdint>
#include <cstring>
#include <vector>

#include "gfx/font.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // An exact-size copy, so that reading one byte too far is caught.
    std::vector<uint8_t> bytes(data, data + size);
    TFont* f = OpenRasterFont(bytes.data(), bytes.size());
    if (!f) return 0;
    volatile unsigned ink = 0;
    for (int code = 0; code < 256; ++code) {
        const unsigned char c = static_cast<unsigned char>(code);
        if (!f->Has(c)) continue;
        const int w = f->GlyphWidth(c);
        int rowBytes = 0;
        const Uint8* row = f->GlyphRows(c, rowBytes);
        for (int r = 0; r < f->height; ++r, row += rowBytes)
            for (int x = 0; x < w; ++x)
                ink = ink + ((row[x >> 3] >> (7 - (x & 7))) & 1);
    }
    delete f;
    return 0;
}
