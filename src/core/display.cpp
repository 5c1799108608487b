#include "core/display.h"

#include "core/fatal.h"

namespace {
SDL_Surface* displaySurface = nullptr;
}

void OpenDisplay(int width, int height, int depth, Uint32 flags) {
    displaySurface = SDL_SetVideoMode(width, height, depth, flags);
    if (!displaySurface && (flags & SDL_FULLSCREEN))
        displaySurface = SDL_SetVideoMode(width, height, depth, flags & ~SDL_FULLSCREEN);
    if (!displaySurface) FatalError("Couldn't set video mode:", SDL_GetError());
}

void CloseDisplay() {
    if (!displaySurface) return;
    SDL_FillRect(displaySurface, nullptr, 0);
    displaySurface = nullptr;
}

void RefreshWholeDisplay() {
    if (displaySurface) SDL_UpdateRect(displaySurface, 0, 0, 0, 0);
}

void RefreshFrame() {
    // Nothing is drawn yet besides what contexts put on the surface themselves.
}
