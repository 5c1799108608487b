#include "core/pointer_link.h"

#include "gfx/actor.h"

// Calls go to the drawn pointer once it exists. Before that they only keep its state, so
// that nothing asked before the pointer was created is lost.
namespace {
struct PointerState {
    int x = 0, y = 0;
    bool inside = true;
    bool visible = true;
    SDL_Surface* image = nullptr;
} pointer;
} // namespace

void PointerMoveTo(int x, int y) {
    pointer.x = x;
    pointer.y = y;
    if (thePointer) thePointer->MoveTo(x, y);
}

void PointerSetInside(bool inside) {
    pointer.inside = inside;
    if (thePointer) thePointer->inside = inside;
}

void PointerSetVisible(bool visible) {
    pointer.visible = visible;
    if (thePointer) thePointer->visible = visible;
}

SDL_Surface* PointerSetImage(SDL_Surface* image) {
    if (thePointer) {
        SDL_Surface* old = thePointer->image;
        thePointer->SetImage(image);
        pointer.image = image;
        return old;
    }
    SDL_Surface* old = pointer.image;
    pointer.image = image;
    return old;
}
