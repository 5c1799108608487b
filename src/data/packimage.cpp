/*
 * Turns pack elements into SDL surfaces or a palette, using the element's buffer only as a
 * short-lived source. Each load attaches the bytes to the element, decodes them and releases them
 * before returning. The overloads without a pack argument pass theResources, and a null pack
 * counts as nothing found.
 */
#include "data/packimage.h"

#include "data/bmpcheck.h"
#include "data/joinfile.h"
#include "data/palette_hook.h"

#include <cstdio>
#include <cstring>

namespace {

// Decodes an element's bytes as BMP and releases them.
SDL_Surface* DecodeElement(TJoinElement* e) {
    SDL_Surface* s = nullptr;
    if (e->data && e->dataSize > 0 && BmpHeaderFits(e->data, static_cast<size_t>(e->dataSize))) {
        SDL_RWops* rw = SDL_RWFromMem(e->data, e->dataSize);
        // The 1 makes SDL close rw, even when decoding fails.
        if (rw) s = SDL_LoadBMP_RW(rw, 1);
    }
    // SDL_RWFromMem reads the element's bytes in place, so they must stay until decoding is over.
    e->FreeData();
    return s;
}

void ApplyKey(SDL_Surface* s, Uint32 key) {
    if (s) SDL_SetColorKey(s, SDL_SRCCOLORKEY, key);
}

} // namespace

SDL_Surface* LoadPackImage(TJoinFile* pack, int bookmark, int offset) {
    TJoinElement* e = pack ? pack->GetBookmarkElement(bookmark, offset) : nullptr;
    return e ? DecodeElement(e) : nullptr;
}

SDL_Surface* LoadPackImage(int bookmark, int offset) {
    return LoadPackImage(theResources, bookmark, offset);
}

SDL_Surface* LoadPackImageKeyed(TJoinFile* pack, int bookmark, int offset, Uint32 key) {
    SDL_Surface* s = LoadPackImage(pack, bookmark, offset);
    ApplyKey(s, key);
    return s;
}

SDL_Surface* LoadPackImageKeyed(int bookmark, int offset, Uint32 key) {
    return LoadPackImageKeyed(theResources, bookmark, offset, key);
}

bool LoadShapes(TJoinFile* pack, SDL_Surface* surfaces[], int bookmark, int first, int count,
                Uint32 key) {
    if (!pack || !surfaces) return false;
    int base = pack->FindBookmark(bookmark);
    if (base < 0) return false;
    bool all = true;
    for (int i = 0; i < count; ++i) {
        // With the bookmark at 40, first 2 and count 3, slots 0 to 2 come from elements 42 to 44.
        int index = base + first + i;
        TJoinElement* e = pack->LoadElement(index) ? pack->Element(index) : nullptr;
        SDL_Surface* s = e ? DecodeElement(e) : nullptr;
        if (!s) {
            fprintf(stderr, "Warning: Can't load shape %d\n", index);
            all = false;
            continue;
        }
        // Key 0 means no colour key here, whereas LoadPackImageKeyed sets 0 like any other key.
        if (key) ApplyKey(s, key);
        // A surface already in the slot is not freed, so callers that reload an array free it
        // beforehand.
        surfaces[i] = s;
    }
    return all;
}

bool LoadShapes(SDL_Surface* surfaces[], int bookmark, int first, int count, Uint32 key) {
    return LoadShapes(theResources, surfaces, bookmark, first, count, key);
}

void FreeShapes(SDL_Surface* surfaces[], int count) {
    if (!surfaces) return;
    for (int i = 0; i < count; ++i) {
        if (surfaces[i]) SDL_FreeSurface(surfaces[i]);
        // Clearing the slot makes a second call on the same array harmless.
        surfaces[i] = nullptr;
    }
}

void LoadPalette(TJoinFile* pack, int bookmark, int offset) {
    TJoinElement* e = pack ? pack->GetBookmarkElement(bookmark, offset) : nullptr;
    if (!e) {
        fprintf(stderr, "Cannot find Bookmark %d,%d\n", bookmark, offset);
        return;
    }
    SDL_Color colors[256];
    memset(colors, 0, sizeof colors);
    // An incomplete last triplet is dropped: 100 bytes give 33 colours.
    int n = e->dataSize / 3;
    if (n > 256) n = 256;
    for (int k = 0; k < n; ++k) {
        colors[k].r = e->data[3 * k];
        colors[k].g = e->data[3 * k + 1];
        colors[k].b = e->data[3 * k + 2];
    }
    // The hook gets 256 entries even for a shorter palette; the array lives only until this
    // function returns.
    HandPalette(colors, 256);
    e->FreeData();
}

void LoadPalette(int bookmark, int offset) {
    LoadPalette(theResources, bookmark, offset);
}
