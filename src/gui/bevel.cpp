// The bevelled look of views: a square bevel of bevelWidth rings, or rounded corners with a
// face shaded from the light to the dark edge.
#include "gfx/screen.h"
#include "gui/view.h"

namespace {

struct TBevelColors {
    Uint32 face, light, dark;
};

TBevelColors BevelColors(Uint32 state) {
    TBevelColors c;
    if ((state & vsActiveEnabled) == vsActiveEnabled) {
        c = {UIColor(3), UIColor(4), UIColor(5)};
    } else {
        c = {UIColor(6), UIColor(7), UIColor(8)};
    }
    if (state & (vsPressed | vsPressedDeep)) std::swap(c.light, c.dark);
    if (state & vsDarkFace) c.face = UIColor(0);
    return c;
}

void LineIn(Uint32 pixel, int x1, int y1, int x2, int y2) {
    theScreen->pen = pixel;
    theScreen->Line(x1, y1, x2, y2);
}

// A filled quarter disc of radius r around (cx, cy); sx, sy (±1) name the quadrant.
void FillQuarter(int cx, int cy, int r, int sx, int sy, Uint32 pixel) {
    for (int dy = 0; dy <= r; ++dy) {
        int dx = 0;
        while ((dx + 1) * (dx + 1) + dy * dy <= r * r + r)
            ++dx;
        const int y = cy + sy * dy;
        if (sx < 0)
            FillPixels(cx - dx, y, cx, y, pixel);
        else
            FillPixels(cx, y, cx + dx, y, pixel);
    }
}

void SquareBevel(int x1, int y1, int x2, int y2, int b, Uint32 state, const TBevelColors& c) {
    const int o = (state & vsOutlined) ? 1 : 0;
    if (state & vsPressedDeep) {
        LineIn(c.dark, x1 + o, y1 + o, x2 - o, y1 + o);
        LineIn(c.dark, x1 + o, y1 + o + 1, x1 + o, y2 - o);
    }
    if (!(state & vsTransparent)) FillPixels(x1 + b, y1 + b, x2 - b, y2 - b, c.face);
    for (int i = o; i <= o + b - 1; ++i) {
        theScreen->PutPixel(x2 - i, y1 + i, c.face);
        theScreen->PutPixel(x1 + i, y2 - i, c.face);
        LineIn(c.light, x1 + i, y1 + i, x2 - i - 1, y1 + i);
        LineIn(c.light, x1 + i, y1 + i + 1, x1 + i, y2 - i - 1);
        LineIn(c.dark, x1 + i + 1, y2 - i, x2 - i, y2 - i);
        LineIn(c.dark, x2 - i, y1 + i + 1, x2 - i, y2 - i - 1);
    }
    if (o) {
        theScreen->pen = UIColor(2);
        theScreen->Rect(x1, y1, x2, y2);
    }
}

void RoundedBevel(int x1, int y1, int x2, int y2, Uint32 state, const TBevelColors& c) {
    const int R = 12, r = 10;
    // Too small for rounded corners: fall back to the square look.
    if (x2 - x1 < 2 * R + 2 || y2 - y1 < 2 * R + 2) {
        SquareBevel(x1, y1, x2, y2, R - r, state, c);
        return;
    }
    if (!(state & vsTransparent)) {
        theScreen->pen = c.face;
        theScreen->FillRoundRect(x1, y1, x2, y2, R);
    }
    const int mid = (x1 + x2) / 2;
    // Left side: light rings at the two left corners and a light strip between them.
    FillQuarter(x1 + R, y1 + R, R, -1, -1, c.light);
    FillQuarter(x1 + R, y2 - R, R, -1, 1, c.light);
    FillQuarter(x1 + R, y1 + R, r, -1, -1, c.face);
    FillQuarter(x1 + R, y2 - R, r, -1, 1, c.face);
    FillPixels(x1, y1 + R, x1 + R - r - 1, y2 - R, c.light);
    // Upper band: light, then shading to dark.
    FillPixels(x1 + R, y1, mid, y1 + R - r - 1, c.light);
    theScreen->HorizontalGradient(mid, y1, x2 - R, y1 + R - r - 1, c.light, c.dark, 100);
    // Right side: dark rings and a dark strip.
    FillQuarter(x2 - R, y1 + R, R, 1, -1, c.dark);
    FillQuarter(x2 - R, y2 - R, R, 1, 1, c.dark);
    FillQuarter(x2 - R, y1 + R, r, 1, -1, c.face);
    FillQuarter(x2 - R, y2 - R, r, 1, 1, c.face);
    FillPixels(x2 - R + r + 1, y1 + R, x2, y2 - R, c.dark);
    // Lower band: shading from light to dark, then dark.
    theScreen->HorizontalGradient(x1 + R, y2 - R + r + 1, mid, y2, c.light, c.dark, 100);
    FillPixels(mid, y2 - R + r + 1, x2 - R, y2, c.dark);
    if (state & vsOutlined) {
        theScreen->pen = UIColor(2);
        theScreen->RoundRect(x1, y1, x2, y2, R);
    }
}

} // namespace

void DrawBevel(int x1, int y1, int x2, int y2, int bevelWidth, Uint32 state) {
    if (!theScreen || x2 < x1 || y2 < y1) return;
    const Uint32 oldPen = theScreen->pen;
    const TBevelColors c = BevelColors(state);
    if (state & vsRounded)
        RoundedBevel(x1, y1, x2, y2, state, c);
    else
        SquareBevel(x1, y1, x2, y2, bevelWidth, state, c);
    theScreen->pen = oldPen;
}
