/*
 * Opens, frees and measures fonts. A TFont with ttf set goes through SDL_ttf; one without it is a
 * raster font read from its own bytes, and the measuring functions choose by that pointer. Both
 * loaders give null on failure, which TextWidth and LineSkip accept and answer with 0.
 */
#include "gfx/font.h"

#include "data/joinfile.h"
#include "gfx/screen.h"
#include "platform/files.h"

TFont* theDefaultFont = nullptr;

TFont* OpenFontFile(const char* path, int size) {
    if (!path || !platform::IsReadableFile(path)) return nullptr;
    if (!TTF_WasInit() && TTF_Init() < 0) return nullptr;
    TTF_Font* ttf = TTF_OpenFont(path, size);
    if (!ttf) return nullptr;
    TFont* f = new TFont;
    f->ttf = ttf;
    return f;
}

TFont* LoadPackFont(int bookmark, int offset) {
    if (!theResources) return nullptr;
    TJoinElement* e = theResources->GetBookmarkElement(bookmark, offset);
    if (!e || !e->data || e->dataSize <= 0) return nullptr;
    return OpenRasterFont(e->data, size_t(e->dataSize));
}

void FreeFont(TFont* font) {
    // To free the font the screen is using, select another one there first; until then the call
    // changes nothing.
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
