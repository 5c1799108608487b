#include "core/pointer_link.h"

// Until the drawn pointer exists the calls only keep its state, so that the pointer
// starts from what was asked before it was created.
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
}

void PointerSetInside(bool inside) { pointer.inside = inside; }
void PointerSetVisible(bool visible) { pointer.visible = visible; }

SDL_Surface* PointerSetImage(SDL_Surface* image) {
    SDL_Surface* old = pointer.image;
    pointer.image = image;
    return old;
}
