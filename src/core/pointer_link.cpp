#include "core/pointer_link.h"

#include "gfx/actor.h"

// The calls go to the drawn pointer; before it exists (early start-up) there is nothing to
// move or show.
void PointerMoveTo(int x, int y) {
    if (thePointer) thePointer->MoveTo(x, y);
}

void PointerSetInside(bool inside) {
    if (thePointer) thePointer->inside = inside;
}

void PointerSetVisible(bool visible) {
    if (thePointer) thePointer->visible = visible;
}

SDL_Surface* PointerSetImage(SDL_Surface* image) {
    if (!thePointer) return nullptr;
    SDL_Surface* old = thePointer->image;
    thePointer->SetImage(image);
    return old;
}
