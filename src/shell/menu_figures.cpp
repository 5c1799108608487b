#include "shell/menu_figures.h"

#include <algorithm>
#include <cmath>

#include "gfx/screen.h"

namespace {

constexpr int kOutline = 2; // pixels of dark outline around every figure

// Standard colour `number`, or, while the menu is covered, halfway to the grey of a covered
// dialog's face.
Uint32 FigureColor(int number, bool active) {
    const Uint32 pixel = theScreen->MapColor(Uint32(number));
    if (active) return pixel;
    Uint8 r, g, b;
    SDL_GetRGB(pixel, theScreen->surface->format, &r, &g, &b);
    return SDL_MapRGB(theScreen->surface->format, Uint8((r + 127) / 2), Uint8((g + 127) / 2),
                      Uint8((b + 127) / 2));
}

// A polygon filled in the outline colour, then again in its own colour pulled in towards
// its centre so that an even outline remains.
void Figure(int n, const double* xs, const double* ys, Uint32 fill, Uint32 outline) {
    double cx = 0, cy = 0;
    for (int i = 0; i < n; ++i)
        cx += xs[i] / n, cy += ys[i] / n;
    int ox[8], oy[8], ix[8], iy[8];
    for (int i = 0; i < n; ++i) {
        const double dx = xs[i] - cx, dy = ys[i] - cy;
        const double d = std::sqrt(dx * dx + dy * dy);
        // A corner moves by the outline width over the sine of half its angle; twice the
        // width is close enough for the shapes drawn here.
        const double k = d > 0 ? (d - 2.0 * kOutline) / d : 0;
        ox[i] = int(std::lround(xs[i]));
        oy[i] = int(std::lround(ys[i]));
        ix[i] = int(std::lround(cx + dx * k));
        iy[i] = int(std::lround(cy + dy * k));
    }
    theScreen->pen = outline;
    theScreen->FillPolygon(n, ox, oy);
    theScreen->pen = fill;
    theScreen->FillPolygon(n, ix, iy);
}

} // namespace

void DrawMenuFigures(const TRect& a, bool active) {
    if (!theScreen) return;
    const int w = a.x2 - a.x1, h = a.y2 - a.y1;
    if (w < 200 || h < 100) return;
    const Uint32 outline = SDL_MapRGB(theScreen->surface->format, 43, 43, 43);
    const int size = std::min(h * 3 / 5, w / 5); // height of every figure
    const int base = a.y1 + (h + size) / 2;      // common baseline
    const int gap = (w - 4 * size) / 5;          // space around the four figures
    const Uint32 oldPen = theScreen->pen;

    // Yellow triangle.
    double x = a.x1 + gap;
    {
        const double xs[3] = {x, x + size / 2.0, x + size};
        const double ys[3] = {double(base), double(base - size), double(base)};
        Figure(3, xs, ys, FigureColor(5, active), outline);
    }
    // Red square.
    x += size + gap;
    {
        const double xs[4] = {x, x + size, x + size, x};
        const double ys[4] = {double(base - size), double(base - size), double(base), double(base)};
        Figure(4, xs, ys, FigureColor(8, active), outline);
    }
    // Blue circle.
    x += size + gap;
    {
        const int r = size / 2;
        const int cx = int(x) + r, cy = base - r;
        theScreen->pen = outline;
        theScreen->FillEllipse(cx, cy, r, r);
        theScreen->pen = FigureColor(22, active);
        theScreen->FillEllipse(cx, cy, r - kOutline, r - kOutline);
    }
    // Pink regular hexagon, flat side down.
    x += size + gap;
    {
        const double r = size / std::sqrt(3.0); // its height is the figure size
        const double cx = x + size / 2.0, cy = base - size / 2.0;
        double xs[6], ys[6];
        for (int i = 0; i < 6; ++i) {
            const double t = M_PI / 3.0 * i;
            xs[i] = cx + r * std::cos(t);
            ys[i] = cy + r * std::sin(t);
        }
        Figure(6, xs, ys, FigureColor(18, active), outline);
    }
    theScreen->pen = oldPen;
    theScreen->AddDirty(a.x1, a.y1, a.x2, a.y2);
}
