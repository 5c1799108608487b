// The screen: the SDL video surface and every drawing primitive of the program.
// Drawing goes straight into the surface (there is no back buffer); each primitive records
// what it touched in one dirty rectangle that the main loop pushes to the display once per
// frame. All coordinates are logical (640×480); a larger surface centres the logical screen.
#pragma once

#include <SDL.h>

#include <functional>

#include "gfx/rect.h"

class TFont;

// Colour-key codes of SetColorKey; any other key is a pixel value of the image.
enum : Uint32 {
    kNoColorKey = 0xFE000000,
    kKeyTopLeft = 0xFD000000,
    kKeyTopRight = 0xFC000000,
    kKeyBottomLeft = 0xFB000000,
    kKeyBottomRight = 0xFA000000,
};

// Text alignment (TScreen::textAlignH / textAlignV).
enum { kAlignLeft = 0, kAlignCenter = 1, kAlignRight = 2 };
enum { kAlignBottom = 0, kAlignMiddle = 1, kAlignTop = 2 };

class TScreen {
  public:
    // Sets the video mode; a full-screen mode that fails is retried once in a window. A mode
    // that cannot be set at all is fatal. Starts the TrueType library.
    TScreen(int width, int height, int depth, Uint32 videoFlags);
    ~TScreen();
    TScreen(const TScreen&) = delete;
    TScreen& operator=(const TScreen&) = delete;

    Uint32 pen = 0; // current colour as a pixel value
    int width, height;
    TFont* font = nullptr; // current font of the text functions
    Uint8 textAlignH = 0, textAlignV = 0;
    bool palettized;
    int originX, originY; // the logical screen's offset inside the surface
    SDL_Surface* surface;
    TRect dirty;  // everything drawn since the last Flush
    TRect bounds; // 0, 0, width − 1, height − 1
    TRect clip;
    int locked = 0;

    // --- colours, clip, display ---
    void SetPalette(const SDL_Color* colors); // 256 entries; matters on 8-bit screens only
    // Colour numbers 1..31 are the standard colours; anything else is a pixel value.
    Uint32 MapColor(Uint32 number) const;
    void SetPen(Uint32 number) { pen = MapColor(number); }
    void SetClip(int x1, int y1, int x2, int y2);
    void ResetClip();
    // Pushes that area to the display now; the dirty rectangle is left alone.
    void UpdateRect(int x1, int y1, int x2, int y2);
    // Pushes the dirty rectangle, if any, and empties it.
    void Flush();
    void ClearScreen(Uint32 color);
    // Adds a rectangle (corners in any order) to the dirty rectangle, clipped.
    void AddDirty(int x1, int y1, int x2, int y2);

    // Observes every push to the display (tests); null removes the observer.
    void SetPushObserver(std::function<void(const TRect&)> observer) {
        pushObserver = std::move(observer);
    }

    // --- pixels and shapes (the pen unless a colour is given; all clipped) ---
    void PutPixel(int x, int y, Uint32 pixel);
    Uint32 GetPixel(int x, int y);
    // FillRect leaves the dirty rectangle alone; FillRectDirty adds the area.
    void FillRect(int x1, int y1, int x2, int y2, Uint32 color);
    void FillRectDirty(int x1, int y1, int x2, int y2, Uint32 color);
    void Line(int x1, int y1, int x2, int y2);
    void Rect(int x1, int y1, int x2, int y2);
    void RoundRect(int x1, int y1, int x2, int y2, int radius);
    void FillRoundRect(int x1, int y1, int x2, int y2, int radius);
    void Ellipse(int cx, int cy, int rx, int ry);
    void FillEllipse(int cx, int cy, int rx, int ry);
    // Filled convex quadrilateral, vertices in order. Marks nothing dirty: callers draw the
    // outline afterwards.
    void FillQuad(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    // Scan-line fill; the bottom row of every edge is not filled.
    void FillPolygon(int count, const int* xs, const int* ys);
    // `steps` vertical bands blending from pixel a to pixel b.
    void HorizontalGradient(int x1, int y1, int x2, int y2, Uint32 a, Uint32 b, int steps);

    // --- images ---
    SDL_Surface* CreateSurface(int w, int h);
    // Copies the screen area at x, y of the surface's size into the surface.
    void GetBackground(int x, int y, SDL_Surface* image);
    void PutImage(int x, int y, SDL_Surface* image);
    void PutImageCentered(int cx, int cy, SDL_Surface* image);
    void PutImagePart(int sx, int sy, int w, int h, int x, int y, SDL_Surface* image);
    static void SetColorKey(SDL_Surface* image, Uint32 key);

    // --- text (gfx/text.cpp) in the current font, pen and alignment ---
    void SetFont(TFont* f) { font = f; }
    void SetTextAlign(int h, int v) {
        textAlignH = Uint8(h);
        textAlignV = Uint8(v);
    }
    int TextWidth(const char* text) const;
    int LineSkip() const;
    void DrawText(int x, int y, const char* text);

    // Pixel access: locks the surface unless it is locked already. Returns whether this call
    // took the lock (and must give it back with Unlock).
    bool Lock();
    void Unlock(bool tookLock);
    // Writes one pixel inside the clip rectangle, the surface being locked; no dirty marking.
    inline void Plot(int x, int y, Uint32 pixel);
    // A horizontal span in the pen, the surface being locked; no dirty marking.
    void Span(int xa, int xb, int y, Uint32 pixel);

  private:
    void Push(const TRect& r);
    void FillClipped(const TRect& r, Uint32 pixel); // r already inside the clip
    void StraightLine(int x1, int y1, int x2, int y2, Uint32 pixel);
    void QuarterArc(int cx, int cy, int rx, int ry, int sx, int sy, bool filled);
    void EllipsePoints(int cx, int cy, int rx, int ry, bool filled);
    std::function<void(const TRect&)> pushObserver;
};

inline void TScreen::Plot(int x, int y, Uint32 pixel) {
    if (x < clip.x1 || x > clip.x2 || y < clip.y1 || y > clip.y2) return;
    Uint8* row = static_cast<Uint8*>(surface->pixels) + (y + originY) * surface->pitch;
    int px = x + originX;
    switch (surface->format->BytesPerPixel) {
    case 1:
        row[px] = Uint8(pixel);
        break;
    case 2:
        reinterpret_cast<Uint16*>(row)[px] = Uint16(pixel);
        break;
    case 3: {
        Uint8* p = row + px * 3;
        const SDL_PixelFormat* f = surface->format;
        p[f->Rshift / 8] = Uint8(pixel >> f->Rshift);
        p[f->Gshift / 8] = Uint8(pixel >> f->Gshift);
        p[f->Bshift / 8] = Uint8(pixel >> f->Bshift);
        break;
    }
    default:
        reinterpret_cast<Uint32*>(row)[px] = pixel;
        break;
    }
}

// The start palette: 256 colours, black where the pack gives none.
extern SDL_Color* thePalette;
extern TScreen* theScreen;
