/*
 * Opens the video surface and draws pixels, spans, fills, lines and gradients into it. Callers use
 * logical coordinates; the origin is added just before the surface or the display is touched.
 * Filled shapes are put in corner order, cut to the clip and given to FillClipped, while slanted
 * lines go pixel by pixel through Plot under a lock. AddDirty gathers touched areas in one
 * rectangle, which Flush empties and hands to Push for the display.
 */
#include "gfx/screen.h"

#include <SDL_ttf.h>

#include <cstdlib>

#include "base/fatal.h"
#include "data/palette_hook.h"

TScreen* theScreen = nullptr;
SDL_Color* thePalette = nullptr;

namespace {

// The standard colours, numbers 1 to 31.
const Uint8 kStandardColors[31][3] = {
    {63, 63, 63},    {127, 127, 127}, {191, 191, 191}, {255, 255, 0},   {255, 215, 0},
    {255, 160, 0},   {255, 100, 0},   {255, 0, 0},     {127, 0, 0},     {165, 42, 42},
    {180, 100, 0},   {220, 160, 0},   {255, 160, 122}, {255, 200, 160}, {255, 255, 255},
    {255, 191, 203}, {238, 130, 238}, {255, 105, 180}, {255, 0, 255},   {160, 32, 240},
    {4, 4, 255},     {0, 127, 255},   {105, 155, 175}, {0, 127, 127},   {0, 100, 0},
    {0, 168, 0},     {0, 220, 0},     {0, 255, 0},     {127, 255, 212}, {0, 255, 255},
    {180, 255, 255},
};

// Pack palettes reach the screen through this hook while a screen exists.
void ScreenPaletteHandler(const SDL_Color* colors, int count) {
    // SetPalette reads 256 entries, so a shorter table is ignored rather than read past its end.
    if (theScreen && count >= 256) theScreen->SetPalette(colors);
}

} // namespace

TScreen::TScreen(int w, int h, int depth, Uint32 videoFlags) : width(w), height(h) {
    surface = SDL_SetVideoMode(w, h, depth, videoFlags);
    if (!surface && (videoFlags & SDL_FULLSCREEN))
        surface = SDL_SetVideoMode(w, h, depth, videoFlags & ~SDL_FULLSCREEN);
    if (!surface) FatalError("Couldn't set video mode:", SDL_GetError());
    palettized = depth < 9;
    // Centres the logical screen: 640 columns on a surface 800 wide start at 80.
    originX = (surface->w - width) / 2;
    originY = (surface->h - height) / 2;
    bounds = TRect(0, 0, width - 1, height - 1);
    clip = bounds;
    // Setting clip alone would leave SDL's own clip at the whole surface, and blits could then
    // reach the border around the logical screen.
    ResetClip();
    if (!TTF_WasInit()) TTF_Init();
    SetPaletteHandler(ScreenPaletteHandler);
}

TScreen::~TScreen() {
    SetPaletteHandler(nullptr);
    if (TTF_WasInit()) TTF_Quit();
}

void TScreen::SetPalette(const SDL_Color* colors) {
    if (colors) SDL_SetColors(surface, const_cast<SDL_Color*>(colors), 0, 256);
}

Uint32 TScreen::MapColor(Uint32 number) const {
    // On a palettized screen every number passes through as a palette index. Elsewhere 1 to 31 are
    // translated, so a value that is already a pixel must not be mapped again: a pixel value of 5
    // would turn into standard colour 5.
    if (palettized || number < 1 || number > 31) return number;
    const Uint8* c = kStandardColors[number - 1];
    return SDL_MapRGB(surface->format, c[0], c[1], c[2]);
}

void TScreen::SetClip(int x1, int y1, int x2, int y2) {
    // Pixels are written wherever the clip allows: it never reaches past the screen. An
    // inverted clip holds nothing; keep it so rather than letting SDL widen it.
    clip = TRect(x1, y1, x2, y2).Intersect(bounds);
    SDL_Rect r;
    if (clip.Empty()) {
        r.x = Sint16(originX);
        r.y = Sint16(originY);
        r.w = r.h = 0;
        // Plot and Span compare with the edges directly; no coordinate lies between 0 and −1, so
        // they write nothing.
        clip = TRect(0, 0, -1, -1);
    } else {
        r.x = Sint16(clip.x1 + originX);
        r.y = Sint16(clip.y1 + originY);
        r.w = Uint16(clip.Width());
        r.h = Uint16(clip.Height());
    }
    SDL_SetClipRect(surface, &r);
}

void TScreen::ResetClip() {
    SetClip(bounds.x1, bounds.y1, bounds.x2, bounds.y2);
}

void TScreen::Push(const TRect& r) {
    // SDL refuses rectangles that reach outside the surface; the visible part is what counts.
    TRect v =
        r.Intersect(TRect(-originX, -originY, surface->w - originX - 1, surface->h - originY - 1));
    if (v.Empty()) return;
    SDL_UpdateRect(surface, v.x1 + originX, v.y1 + originY, Uint32(v.Width()), Uint32(v.Height()));
    // The observer gets the visible part, still in logical coordinates, after the display was
    // updated.
    if (pushObserver) pushObserver(v);
}

void TScreen::UpdateRect(int x1, int y1, int x2, int y2) {
    Push(TRect(x1, y1, x2, y2));
}

void TScreen::Flush() {
    if (dirty.Empty()) return;
    TRect r = dirty;
    // Emptied before the push, so that anything the observer marks dirty meanwhile is kept for the
    // next Flush.
    dirty.MakeEmpty();
    Push(r);
}

void TScreen::ClearScreen(Uint32 color) {
    // The fill is cut to the current clip, so under a narrowed clip only that part is cleared.
    FillRect(bounds.x1, bounds.y1, bounds.x2, bounds.y2, color);
    AddDirty(bounds.x1, bounds.y1, bounds.x2, bounds.y2);
}

void TScreen::AddDirty(int x1, int y1, int x2, int y2) {
    // One bounding box, not a list: marks at 0, 0 to 9, 9 and 100, 100 to 109, 109 become 0, 0 to
    // 109, 109, and all of that is pushed.
    dirty.Unite(TRect::Normalised(x1, y1, x2, y2).Intersect(clip));
}

bool TScreen::Lock() {
    // False means either that an outer caller holds the lock or that locking failed; callers test
    // locked to tell the two apart.
    if (locked) return false;
    if (SDL_MUSTLOCK(surface)) {
        // A lock can fail while the display is being reset; wait for it, but not forever.
        int tries = 0;
        while (SDL_LockSurface(surface) < 0) {
            // Gives up at the 501st failure, after 500 waits of 10 ms, about five seconds.
            if (++tries > 500) return false;
            SDL_Delay(10);
        }
    }
    locked = 1;
    return true;
}

void TScreen::Unlock(bool tookLock) {
    // A nested call passes false here, so the lock stays with the outer operation that took it.
    if (!tookLock) return;
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    locked = 0;
}

void TScreen::PutPixel(int x, int y, Uint32 pixel) {
    if (!clip.Contains(x, y)) return;
    bool took = Lock();
    if (locked) Plot(x, y, pixel);
    Unlock(took);
    AddDirty(x, y, x, y);
}

Uint32 TScreen::GetPixel(int x, int y) {
    // Reading is limited by the screen, not by the clip. A result of 0 can also mean a point
    // outside, 3-byte pixels or a failed lock.
    if (!bounds.Contains(x, y)) return 0;
    const int bpp = surface->format->BytesPerPixel;
    if (bpp == 3) return 0;
    bool took = Lock();
    Uint32 v = 0;
    if (locked) {
        const Uint8* row =
            static_cast<const Uint8*>(surface->pixels) + (y + originY) * surface->pitch;
        const int px = x + originX;
        if (bpp == 1)
            v = row[px];
        else if (bpp == 2)
            v = reinterpret_cast<const Uint16*>(row)[px];
        else
            v = reinterpret_cast<const Uint32*>(row)[px];
    }
    Unlock(took);
    return v;
}

void TScreen::Span(int xa, int xb, int y, Uint32 pixel) {
    if (xa > xb) std::swap(xa, xb);
    if (y < clip.y1 || y > clip.y2) return;
    xa = std::max(xa, clip.x1);
    xb = std::min(xb, clip.x2);
    if (xa > xb) return;
    if (surface->format->BytesPerPixel == 2) {
        // Points at logical column 0 of the row, so x indexes it directly. The span is already
        // clipped, which spares Plot's tests for each pixel.
        Uint16* p = reinterpret_cast<Uint16*>(static_cast<Uint8*>(surface->pixels) +
                                              (y + originY) * surface->pitch) +
                    originX;
        for (int x = xa; x <= xb; ++x)
            p[x] = Uint16(pixel);
        return;
    }
    for (int x = xa; x <= xb; ++x)
        Plot(x, y, pixel);
}

void TScreen::FillClipped(const TRect& r, Uint32 pixel) {
    SDL_Rect s;
    s.x = Sint16(r.x1 + originX);
    s.y = Sint16(r.y1 + originY);
    s.w = Uint16(r.Width());
    s.h = Uint16(r.Height());
    if (locked) {
        // Inside a pixel operation SDL may not fill; write the rows ourselves.
        for (int y = r.y1; y <= r.y2; ++y)
            Span(r.x1, r.x2, y, pixel);
        return;
    }
    SDL_FillRect(surface, &s, pixel);
}

void TScreen::FillRect(int x1, int y1, int x2, int y2, Uint32 color) {
    // Corners may come in any order. FillClipped needs a rectangle that is not empty, since its
    // size goes into unsigned fields.
    TRect r = TRect::Normalised(x1, y1, x2, y2).Intersect(clip);
    if (r.Empty()) return;
    FillClipped(r, MapColor(color));
}

void TScreen::FillRectDirty(int x1, int y1, int x2, int y2, Uint32 color) {
    FillRect(x1, y1, x2, y2, color);
    AddDirty(x1, y1, x2, y2);
}

void TScreen::StraightLine(int x1, int y1, int x2, int y2, Uint32 pixel) {
    TRect r = TRect::Normalised(x1, y1, x2, y2).Intersect(clip);
    if (!r.Empty()) FillClipped(r, pixel);
}

void TScreen::Line(int x1, int y1, int x2, int y2) {
    // The line's own bounding box, whichever way it is drawn.
    AddDirty(x1, y1, x2, y2);
    if (x1 == x2 || y1 == y2) {
        // The pen is already a pixel value: fill with it as it is.
        StraightLine(x1, y1, x2, y2, pen);
        return;
    }
    const int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
    const int sx = x2 > x1 ? 1 : -1, sy = y2 > y1 ? 1 : -1;
    // Pixel counts along each axis; e spreads the shorter one evenly over the longer. From 0, 0 to
    // 5, 2 the counts are 6 and 3: e reaches 6 at every second column, so each of the three rows
    // gets two pixels.
    const int a = dx + 1, b = dy + 1;
    int e = 0, x = x1, y = y1;
    bool took = Lock();
    // Here the lock failed, so there is nothing to give back.
    if (!locked) return;
    if (a < b) {
        for (int i = 0; i <= dy; ++i) {
            Plot(x, y, pen);
            e += a;
            if (e >= b) {
                e -= b;
                x += sx;
            }
            y += sy;
        }
    } else {
        // Equal counts come here too: e reaches a at every step, which gives a true diagonal.
        for (int i = 0; i <= dx; ++i) {
            Plot(x, y, pen);
            e += b;
            if (e >= a) {
                e -= a;
                y += sy;
            }
            x += sx;
        }
    }
    Unlock(took);
}

void TScreen::Rect(int x1, int y1, int x2, int y2) {
    Line(x1, y2, x2, y2);
    Line(x1, y1, x2, y1);
    Line(x1, y1, x1, y2);
    Line(x2, y1, x2, y2);
}

void TScreen::HorizontalGradient(int x1, int y1, int x2, int y2, Uint32 a, Uint32 b, int steps) {
    if (steps <= 0) return;
    Uint8 ra, ga, ba, rb, gb, bb;
    SDL_GetRGB(a, surface->format, &ra, &ga, &ba);
    SDL_GetRGB(b, surface->format, &rb, &gb, &bb);
    // One band has colour A alone (the blend would divide by steps − 1 = 0).
    const int div = steps > 1 ? steps - 1 : 1;
    for (int i = 0; i < steps; ++i) {
        // Each edge is computed from x1 anew, so rounding does not add up and the last band ends
        // at x2. Neighbours share a column: 0 to 100 in 4 steps gives 0–25, 25–50, 50–75 and
        // 75–100, the later band overwriting the shared one.
        const int bx1 = x1 + i * (x2 - x1) / steps;
        const int bx2 = x1 + (i + 1) * (x2 - x1) / steps;
        // The differences are signed ints, so a channel can also fall. From 0 to 255 in 4 steps it
        // takes 0, 85, 170 and 255, reaching colour B exactly in the last band.
        const Uint8 r = Uint8(ra + (rb - ra) * i / div);
        const Uint8 g = Uint8(ga + (gb - ga) * i / div);
        const Uint8 bl = Uint8(ba + (bb - ba) * i / div);
        const Uint32 pixel = SDL_MapRGB(surface->format, r, g, bl);
        TRect band = TRect::Normalised(bx1, y1, bx2, y2).Intersect(clip);
        if (!band.Empty()) FillClipped(band, pixel);
        AddDirty(bx1, y1, bx2, y2);
    }
}
