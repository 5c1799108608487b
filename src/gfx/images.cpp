// Pictures on the screen: new surfaces, saving and putting back screen areas, blits and
// colour keys.
#include "gfx/screen.h"

namespace {

Uint32 SurfacePixel(SDL_Surface* s, int x, int y) {
    if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h) return 0;
    // SetColorKey asks for RLE, and an RLE-encoded surface must be locked before its pixels can be
    // read.
    if (SDL_LockSurface(s) < 0) return 0;
    const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
    Uint32 v = 0;
    switch (s->format->BytesPerPixel) {
    case 1:
        v = p[x];
        break;
    case 2:
        v = reinterpret_cast<const Uint16*>(p)[x];
        break;
    case 3: {
        const Uint8* q = p + x * 3;
        // Joined lowest byte first: bytes 0x11, 0x22, 0x33 give 0x332211.
        v = Uint32(q[0]) | Uint32(q[1]) << 8 | Uint32(q[2]) << 16;
        break;
    }
    default:
        v = reinterpret_cast<const Uint32*>(p)[x];
        break;
    }
    SDL_UnlockSurface(s);
    return v;
}

} // namespace

SDL_Surface* TScreen::CreateSurface(int w, int h) {
    // The screen's own layout: copies of screen areas come back bit for bit, and blits
    // between the two need no conversion.
    const SDL_PixelFormat* f = surface->format;
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, f->BitsPerPixel, f->Rmask, f->Gmask,
                                          f->Bmask, f->Amask);
    // An 8-bit surface has its own palette. With the screen's colours in it, equal indices mean
    // equal colours, so a blit need not remap them.
    if (s && palettized && f->palette) SDL_SetColors(s, f->palette->colors, 0, f->palette->ncolors);
    return s;
}

void TScreen::GetBackground(int x, int y, SDL_Surface* image) {
    if (!image) return;
    SDL_Rect src;
    src.x = Sint16(x + originX);
    src.y = Sint16(y + originY);
    src.w = Uint16(image->w);
    src.h = Uint16(image->h);
    // The clip rectangle limits only the destination of a blit, so the screen is copied even
    // outside it. Parts beyond the surface's edge are skipped and leave those pixels of the image
    // as they were.
    SDL_BlitSurface(surface, &src, image, nullptr);
}

void TScreen::PutImage(int x, int y, SDL_Surface* image) {
    if (!image) return;
    SDL_Rect dst;
    dst.x = Sint16(x + originX);
    dst.y = Sint16(y + originY);
    SDL_BlitSurface(image, nullptr, surface, &dst);
    // Corners are inclusive, hence the − 1: an image 4 wide at x = 10 covers columns 10 to 13.
    AddDirty(x, y, x + image->w - 1, y + image->h - 1);
}

void TScreen::PutImageCentered(int cx, int cy, SDL_Surface* image) {
    if (!image) return;
    // Halves round down: at cx = 100 a width of 5 covers 98 to 102, a width of 4 covers 98 to 101.
    PutImage(cx - image->w / 2, cy - image->h / 2, image);
}

void TScreen::PutImagePart(int sx, int sy, int w, int h, int x, int y, SDL_Surface* image) {
    if (!image || w <= 0 || h <= 0) return;
    SDL_Rect src, dst;
    src.x = Sint16(sx);
    src.y = Sint16(sy);
    src.w = Uint16(w);
    src.h = Uint16(h);
    dst.x = Sint16(x + originX);
    dst.y = Sint16(y + originY);
    SDL_BlitSurface(image, &src, surface, &dst);
    // Taken from the arguments, not from dst, because SDL_BlitSurface overwrites dst with the
    // clipped result.
    AddDirty(x, y, x + w - 1, y + h - 1);
}

void TScreen::SetColorKey(SDL_Surface* image, Uint32 key) {
    // kNoColorKey leaves a key set earlier in place; it does not remove it.
    if (!image || key == kNoColorKey) return;
    switch (key) {
    case kKeyTopLeft:
        // A corner code is replaced by the pixel found there, so the picture's own background
        // colour becomes transparent.
        key = SurfacePixel(image, 0, 0);
        break;
    case kKeyTopRight:
        key = SurfacePixel(image, image->w - 1, 0);
        break;
    case kKeyBottomLeft:
        key = SurfacePixel(image, 0, image->h - 1);
        break;
    case kKeyBottomRight:
        key = SurfacePixel(image, image->w - 1, image->h - 1);
        break;
    default:
        break;
    }
    SDL_SetColorKey(image, SDL_SRCCOLORKEY | SDL_RLEACCEL, key);
}
