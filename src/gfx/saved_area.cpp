/*
 * Copies screen pixels into a surface it owns and blits them back through PutImage, which also
 * marks the area dirty.
 */
#include "gfx/saved_area.h"

#include "gfx/screen.h"

bool TSavedArea::Save(const TRect& area, bool cutToClip) {
    Free();
    if (!theScreen) return false;
    const TRect r = cutToClip ? area.Intersect(theScreen->clip) : area;
    if (r.Empty()) return false;
    surface = theScreen->CreateSurface(r.Width(), r.Height());
    if (!surface) return false;
    theScreen->GetBackground(r.x1, r.y1, surface);
    // The corner after cutting: an area from x = −5 under a clip from 0 goes back at 0.
    x = r.x1;
    y = r.y1;
    return true;
}

void TSavedArea::Put() const {
    if (surface && theScreen) theScreen->PutImage(x, y, surface);
}

void TSavedArea::Restore() {
    Put();
    Free();
}

void TSavedArea::Free() {
    if (surface) SDL_FreeSurface(surface);
    surface = nullptr;
}
