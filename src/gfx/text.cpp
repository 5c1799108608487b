// Text on the screen in the current font, pen and alignment.
#include "gfx/font.h"
#include "gfx/screen.h"

namespace {

// Moves x, y from the aligned reference point to the text's top-left corner.
void Align(const TScreen& s, int w, int h, int& x, int& y) {
    if (s.textAlignH == kAlignCenter)
        x -= (w - 1) / 2;
    else if (s.textAlignH == kAlignRight)
        x -= w - 2;
    if (s.textAlignV == kAlignBottom)
        y -= h - 1;
    else if (s.textAlignV == kAlignMiddle)
        y -= (h - 1) / 2 - 1;
}

} // namespace

int TScreen::TextWidth(const char* text) const {
    // The :: selects the free function; a plain TextWidth here would find this member instead.
    return ::TextWidth(font, text);
}

int TScreen::LineSkip() const {
    return ::LineSkip(font);
}

void TScreen::DrawText(int x, int y, const char* text) {
    if (!font || !text || !*text) return;
    if (font->ttf) {
        Uint8 r, g, b;
        SDL_GetRGB(pen, surface->format, &r, &g, &b);
        SDL_Color c = {r, g, b, 0};
        // Solid rendering gives an 8-bit image for a palettized screen, Blended gives one with
        // alpha for smooth edges.
        SDL_Surface* img = palettized ? TTF_RenderText_Solid(font->ttf, text, c)
                                      : TTF_RenderText_Blended(font->ttf, text, c);
        if (!img) return;
        Align(*this, img->w, img->h, x, y);
        SDL_Rect dst;
        // The blit goes straight to the surface, so the origin is added here, while AddDirty below
        // takes the coordinates without it.
        dst.x = Sint16(x + originX);
        dst.y = Sint16(y + originY);
        SDL_BlitSurface(img, nullptr, surface, &dst);
        AddDirty(x, y, x + img->w - 1, y + img->h - 1);
        SDL_FreeSurface(img);
        return;
    }
    const int w = ::TextWidth(font, text), h = font->height;
    Align(*this, w, h, x, y);
    // x advances with each glyph, so the start is kept for the dirty rectangle.
    const int startX = x;
    bool took = Lock();
    if (!locked) return;
    // Read as unsigned so that bytes from 128 up do not become negative character codes.
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
        // A character the font lacks is neither drawn nor given any width.
        if (!font->Has(*p)) continue;
        const int gw = font->GlyphWidth(*p);
        int rowBytes = 0;
        const Uint8* row = font->GlyphRows(*p, rowBytes);
        // Glyph rows are bit-packed, leftmost pixel in the top bit: column 10 tests 0x20 in
        // row[1].
        for (int r = 0; r < h; ++r, row += rowBytes)
            for (int c = 0; c < gw; ++c)
                if (row[c >> 3] & (0x80 >> (c & 7))) Plot(x + c, y + r, pen);
        x += gw;
    }
    Unlock(took);
    if (w > 0 && h > 0) AddDirty(startX, y, startX + w - 1, y + h - 1);
}
