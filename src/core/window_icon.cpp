/*
 * Turns a BMP held in memory into the window icon. The top-left pixel's colour index counts as
 * transparent, both for SDL's colour key and for the one-bit mask built from the same surface.
 */
#include "core/window_icon.h"
#include "texts.h"

#include "base/fatal.h"
#include "data/strings.h"

std::vector<Uint8> BuildIconMask(SDL_Surface* image) {
    // Rounded up to whole bytes: a width of 9 takes 2 bytes a row.
    const int rowBytes = (image->w + 7) / 8;
    std::vector<Uint8> mask(size_t(rowBytes) * image->h, 0);
    SDL_LockSurface(image);
    const Uint8* pixels = static_cast<const Uint8*>(image->pixels);
    const Uint8 key = pixels[0];
    for (int y = 0; y < image->h; ++y) {
        // Rows are stepped by pitch, because SDL may pad them beyond the width.
        const Uint8* row = pixels + y * image->pitch;
        // Pixel 10 lands in byte 1 as bit 0x20, which is 0x80 >> 2.
        for (int x = 0; x < image->w; ++x)
            if (row[x] != key) mask[size_t(y) * rowBytes + x / 8] |= Uint8(0x80 >> (x % 8));
    }
    SDL_UnlockSurface(image);
    return mask;
}

void SetWindowIconFromBytes(const void* data, int size) {
    SDL_RWops* rw = SDL_RWFromConstMem(data, size);
    // The 1 makes SDL close the stream itself, even when decoding fails.
    SDL_Surface* image = rw ? SDL_LoadBMP_RW(rw, 1) : nullptr;
    if (!image) FatalError(GetText(txt::FAIL_ICON), SDL_GetError());
    if (image->w % 8 != 0) FatalError(GetText(txt::FAIL_ICON), "Icon width must be a muliple of 8");
    // BuildIconMask reads one byte per pixel as a colour index, so other depths must stop here.
    if (!image->format->palette || image->format->BitsPerPixel != 8)
        FatalError(GetText(txt::FAIL_ICON), "Icon must have a palette");
    SDL_LockSurface(image);
    Uint8 key = static_cast<const Uint8*>(image->pixels)[0];
    SDL_UnlockSurface(image);
    SDL_SetColorKey(image, SDL_SRCCOLORKEY, key);
    std::vector<Uint8> mask = BuildIconMask(image);
    SDL_WM_SetIcon(image, mask.data());
    SDL_FreeSurface(image);
}
