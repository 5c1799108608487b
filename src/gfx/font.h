// Fonts: TrueType faces opened from files and the program's own raster fonts, used in place
// from the bytes of a resource-pack element. Both kinds sit behind one TFont handle.
//
// Raster font bytes (little-endian): 0 u16 magic 0xF7B4; 6 u8 kind (0 fixed width, 1
// proportional); 7 u8 first code; 8 u16 count; 10 u8 height (rows per glyph, the line skip).
// Fixed: 11 u8 glyph width, 12 u8 bytes per row, 13 u8 bits per row, glyphs from 14 on, code c
// at 14 + height × bytes per row × (c − first). Proportional: 12 count u16 offsets; the glyph
// of c at 12 + 2·count + offset[c − first] is one width byte and height rows of ⌈width/8⌉
// bytes. Rows are bits, most significant first; 1 draws in the pen colour.
#pragma once
#include "data/content_id.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstddef>

constexpr unsigned kRasterFontMagic = 0xF7B4;

class TFont {
  public:
    bool IsRaster() const { return ttf == nullptr; }

    TTF_Font* ttf = nullptr; // TrueType face, owned

    // Raster fonts: the bytes (not owned) and their header, checked when the font was made.
    const Uint8* data = nullptr;
    size_t size = 0;
    bool proportional = false;
    int first = 0, count = 0, height = 0;
    int fixedWidth = 0, bytesPerRow = 0;

    // Whether the code has a glyph (others are dropped without advance).
    bool Has(unsigned char code) const { return code >= first && code < first + count; }
    int GlyphWidth(unsigned char code) const;
    // The glyph's first row and the distance between its rows, in bytes.
    const Uint8* GlyphRows(unsigned char code, int& rowBytes) const;
};

// A TrueType font of that pixel size; null when the file cannot be read or opened.
TFont* OpenFontFile(const char* path, int size);
// A raster font over size bytes, used in place: the bytes must outlive the font. Null when the
// bytes are no raster font or any glyph would reach past them.
TFont* OpenRasterFont(const void* bytes, size_t size);
// The raster font of element (bookmark, offset) of the main pack; the bytes stay with the
// element (it must not be released while the font is used). Null when missing or damaged.
TFont* LoadPackFont(int bookmark, int offset);
inline TFont* LoadPackFont(PackId id) {
    return LoadPackFont(id.bookmark, id.offset);
}
// Closes a TrueType font and frees the handle; the bytes of a raster font are left to their
// owner. Null and the screen's current font are left alone.
void FreeFont(TFont* font);

// Width of the text in that font (characters absent from a raster font count 0); 0 without
// a font.
int TextWidth(const TFont* font, const char* text);
int LineSkip(const TFont* font);

// The default font, also the screen's font after start-up.
extern TFont* theDefaultFont;
