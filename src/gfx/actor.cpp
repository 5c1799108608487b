/*
 * Draws moving images over the screen by saving the pixels beneath, painting, and later putting
 * those pixels back. Plain actors paint through the screen, while the pointer and its sub-cursor
 * blit directly and collect what they touched in their own dirty rectangles, which FlushActor
 * sends to the display. The background must be saved before the image is drawn and restored before
 * the next save.
 */
#include "gfx/actor.h"

#include "gfx/pointer_device.h"
#include "gfx/screen.h"

SDL_Surface* theCursorImage = nullptr;
TMouse* thePointer = nullptr;

namespace {

// Blits straight onto the video surface at logical x, y, past the screen's dirty rectangle.
// Returns the logical rectangle covered, limited to the screen bounds.
TRect BlitToDisplay(SDL_Surface* image, int x, int y) {
    if (!image || !theScreen) return TRect();
    SDL_Rect dst;
    dst.x = Sint16(x + theScreen->originX);
    dst.y = Sint16(y + theScreen->originY);
    SDL_BlitSurface(image, nullptr, theScreen->surface, &dst);
    return TRect(x, y, x + image->w - 1, y + image->h - 1).Intersect(theScreen->bounds);
}

} // namespace

TActor::TActor(SDL_Surface* img) : image(img) {}
TActor::TActor(int ax, int ay, SDL_Surface* img) : x(ax), y(ay), image(img) {}
void TActor::SaveBackground() {
    saved.Free();
    if (image) saved.Save(TRect(x, y, x + image->w - 1, y + image->h - 1));
}

void TActor::Update() {
    SaveBackground();
    DrawImage();
}

void TActor::DrawImage() {
    if (image && theScreen) theScreen->PutImage(x, y, image);
}

void TActor::RestoreBackground() {
    saved.Put();
}

TSubCursor::TSubCursor(int ox, int oy, SDL_Surface* img) : TActor(img), dx(ox), dy(oy) {}

// Erasing and redrawing both add to dirty, so one flush carries the old and the new place
// together.
void TSubCursor::DrawImage() {
    dirty.Unite(BlitToDisplay(image, x, y));
}

// Uses the position stored with the pixels, so the cursor may already have moved; freeing them
// makes a second restore do nothing.
void TSubCursor::RestoreBackground() {
    if (saved.Empty()) return;
    dirty.Unite(BlitToDisplay(saved.Surface(), saved.X(), saved.Y()));
    saved.Free();
}

TMouse::TMouse(SDL_Surface* img) : TSubCursor(0, 0, img) {
    if (theScreen) {
        PointerDeviceSetOrigin(theScreen->originX, theScreen->originY);
        x = theScreen->width / 2;
        y = theScreen->height / 2;
    }
    PointerDeviceWarp(x, y);
}

TMouse::~TMouse() {
    delete subCursor;
}

// Half the width less one: a 32-pixel image at x = 100 gives 115, and no image gives x - 1.
int TMouse::HotX() const {
    return x + (image ? image->w / 2 : 0) - 1;
}
int TMouse::HotY() const {
    return y + (image ? image->h / 2 : 0) - 1;
}

void TMouse::MoveTo(int nx, int ny) {
    x = nx;
    y = ny;
    if (subCursor) subCursor->MoveTo(HotX() + subCursor->dx, HotY() + subCursor->dy);
}

// Images compare by pointer, so new pixels in the same surface do not count as a change.
bool TMouse::Look::operator==(const Look& o) const {
    return known == o.known && drawn == o.drawn && x == o.x && y == o.y && image == o.image &&
           sub == o.sub && subX == o.subX && subY == o.subY && subImage == o.subImage;
}

TMouse::Look TMouse::LookNow() const {
    Look l;
    l.known = true;
    l.drawn = inside && visible;
    // A hidden pointer records no position, so moves made while hidden leave its look unchanged.
    if (!l.drawn || !theScreen) return l;
    l.x = x;
    l.y = y;
    l.image = image;
    if (image) l.area = TRect(x, y, x + image->w - 1, y + image->h - 1);
    if (subCursor) {
        l.sub = true;
        l.subX = subCursor->x;
        l.subY = subCursor->y;
        l.subImage = subCursor->image;
        if (SDL_Surface* i = subCursor->image)
            l.area.Unite(TRect(l.subX, l.subY, l.subX + i->w - 1, l.subY + i->h - 1));
    }
    l.area = l.area.Intersect(theScreen->bounds);
    return l;
}

bool TMouse::ShownAsIs() const {
    return LookNow() == shown;
}

void TMouse::MarkShown() {
    shown = LookNow();
}

// Takes both backgrounds before DrawImage paints either, so overlapping images stay out of each
// other's saved pixels.
void TMouse::SaveBackground() {
    if (!inside || !visible) return;
    if (subCursor) subCursor->SaveBackground();
    TActor::SaveBackground();
}

void TMouse::DrawImage() {
    if (!inside || !visible) return;
    // The sub-cursor goes first, so the pointer lies on top where they overlap.
    if (subCursor) subCursor->DrawImage();
    TSubCursor::DrawImage();
}

// Does nothing once inside or visible is cleared, so restore before clearing either flag, or the
// image stays on the screen.
void TMouse::RestoreBackground() {
    if (!inside || !visible) return;
    if (subCursor) subCursor->RestoreBackground();
    TSubCursor::RestoreBackground();
}

void FlushActor(TMouse* pointer) {
    if (!pointer || !theScreen) return;
    if (!pointer->dirty.Empty()) {
        TRect r = pointer->dirty;
        pointer->dirty.MakeEmpty();
        theScreen->UpdateRect(r.x1, r.y1, r.x2, r.y2);
    }
    TSubCursor* sub = pointer->subCursor;
    if (sub && !sub->dirty.Empty()) {
        TRect r = sub->dirty;
        sub->dirty.MakeEmpty();
        theScreen->UpdateRect(r.x1, r.y1, r.x2, r.y2);
    }
}

void SetSubCursor(TMouse* pointer, int dx, int dy, SDL_Surface* image) {
    if (!pointer) return;
    if (!image) {
        if (!pointer->subCursor) return;
        // What it last put back on the screen still has to reach the display.
        pointer->dirty.Unite(pointer->subCursor->dirty);
        delete pointer->subCursor;
        pointer->subCursor = nullptr;
        return;
    }
    // An existing sub-cursor is reused, which keeps its saved background for the next restore.
    if (!pointer->subCursor) pointer->subCursor = new TSubCursor(dx, dy, image);
    pointer->subCursor->dx = dx;
    pointer->subCursor->dy = dy;
    pointer->subCursor->SetImage(image);
    pointer->subCursor->MoveTo(pointer->HotX() + dx, pointer->HotY() + dy);
}
