// Pictures and palettes stored in resource packs. Loaded surfaces belong to the caller; the
// element's data are released right after decoding.
#pragma once
#include "data/content_id.h"

#include <SDL.h>

class TJoinFile;

// Decodes the BMP picture at (bookmark, offset) of the main pack or of pack; null when the
// element is missing or is no picture.
SDL_Surface* LoadPackImage(int bookmark, int offset);
inline SDL_Surface* LoadPackImage(PackId id) {
    return LoadPackImage(id.bookmark, id.offset);
}
SDL_Surface* LoadPackImage(TJoinFile* pack, int bookmark, int offset);

// As LoadPackImage, then sets colour key `key` (callers pass 24) on the decoded picture.
SDL_Surface* LoadPackImageKeyed(int bookmark, int offset, Uint32 key);
inline SDL_Surface* LoadPackImageKeyed(PackId id, Uint32 key) {
    return LoadPackImageKeyed(id.bookmark, id.offset, key);
}
SDL_Surface* LoadPackImageKeyed(TJoinFile* pack, int bookmark, int offset, Uint32 key);

// Fills surfaces[0..count-1] from the elements FindBookmark(bookmark) + first + i of the main
// pack, with colour key `key` (0: none). An unknown bookmark returns false and touches
// nothing; a missing element leaves its slot as it was, prints a warning and makes the
// result false while the other slots are still filled.
bool LoadShapes(SDL_Surface* surfaces[], int bookmark, int first, int count, Uint32 key);
bool LoadShapes(TJoinFile* pack, SDL_Surface* surfaces[], int bookmark, int first, int count,
                Uint32 key);

// Frees every non-null surface of the array and sets its slot to null.
void FreeShapes(SDL_Surface* surfaces[], int count);

// Turns the RGB triplets at (bookmark, offset) of the main pack into the screen palette
// (at most 256 colours, the rest black), handed over through the palette hook.
void LoadPalette(int bookmark, int offset);
inline void LoadPalette(PackId id) {
    LoadPalette(id.bookmark, id.offset);
}
void LoadPalette(TJoinFile* pack, int bookmark, int offset);
