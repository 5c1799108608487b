#include "gfx/font.h"

#include <unistd.h>

#include "data/joinfile.h"
#include "gfx/screen.h"

TFont* theDefaultFont = nullptr;

namespace {

unsigned Word(const Uint8* p) { return unsigned(p[0]) | unsigned(p[1]) << 8; }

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

TFont* OpenFontFile(const char* path, int size) {
    if (!path || access(path, R_OK) != 0) return nullptr;
    if (!TTF_WasInit() && TTF_Init() < 0) return nullptr;
    TTF_Font* ttf = TTF_OpenFont(path, size);
    if (!ttf) return nullptr;
    TFont* f = new TFont;
    f->ttf = ttf;
    return f;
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

TFont* LoadPackFont(int bookmark, int offset) {
    if (!theResources) return nullptr;
    TJoinElement* e = theResources->GetBookmarkElement(bookmark, offset);
    if (!e || !e->data || e->dataSize <= 0) return nullptr;
    return OpenRasterFont(e->data, size_t(e->dataSize));
}

void FreeFont(TFont* font) {
    if (!font || (theScreen && theScreen->font == font)) return;
    if (font->ttf) TTF_CloseFont(font->ttf);
    delete font;
}

int TextWidth(const TFont* font, const char* text) {
    if (!font || !text || !*text) return 0;
    if (font->ttf) {
        int w = 0, h = 0;
        if (TTF_SizeText(font->ttf, text, &w, &h) < 0) return 0;
        return w;
    }
    int w = 0;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p)
        w += font->GlyphWidth(*p);
    return w;
}

int LineSkip(const TFont* font) {
    if (!font) return 0;
    return font->ttf ? TTF_FontLineSkip(font->ttf) : font->height;
}
