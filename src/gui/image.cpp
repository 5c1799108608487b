/*
 * Shows a picture centred in a view, with a bevel and a dither for the inactive state unless
 * options turn them off. The loading constructor delegates to the one that takes a surface and
 * then sets ownsImage, which alone lets the destructor free the picture.
 */
#include "gui/image.h"

#include "data/packimage.h"
#include "gfx/screen.h"
#include "gui/button.h"

TImage::TImage(int ax1, int ay1, int ax2, int ay2, Uint32 opts, int bookmark, int index)
    : TImage(ax1, ay1, ax2, ay2, opts, LoadPackImage(bookmark, index)) {
    ownsImage = true;
}

TImage::TImage(int ax1, int ay1, int ax2, int ay2, Uint32 opts, SDL_Surface* img)
    : TView(ax1, ay1, ax2, ay2, opts), image(img) {
    kind = 21;
    state = (state & ~(vsSelectable | vsFramed)) | vsPressed;
    KeyByFirstPixel(image, opts);
}

TImage::~TImage() {
    if (ownsImage && image) SDL_FreeSurface(image);
}

void TImage::DrawBackground() {
    if (!(options & boNoBevel)) TView::DrawBackground();
    if (image) theScreen->PutImageCentered((x1 + x2 + 1) / 2, (y1 + y2 + 1) / 2, image);
    if (!(options & (boNoBevel | boNoDither)) && !ActiveEnabled())
        DrawDither(x1 + bevelWidth, y1 + bevelWidth, x2 - bevelWidth, y2 - bevelWidth);
}
