#include "core/display.h"

#include "gfx/actor.h"
#include "gfx/screen.h"

namespace {
SDL_Cursor* transparentCursor = nullptr;
}

void OpenDisplay(int width, int height, int depth, Uint32 flags) {
    theScreen = new TScreen(width, height, depth, flags);
}

void HideSystemCursor() {
    if (!theScreen || !(theScreen->surface->flags & SDL_FULLSCREEN)) {
        SDL_ShowCursor(SDL_DISABLE);
        return;
    }
    if (!transparentCursor) {
        // 8x1 pixels, every one outside the mask: nothing of it is drawn.
        Uint8 data[1] = {0}, mask[1] = {0};
        transparentCursor = SDL_CreateCursor(data, mask, 8, 1, 0, 0);
    }
    if (!transparentCursor) {
        SDL_ShowCursor(SDL_DISABLE);
        return;
    }
    SDL_SetCursor(transparentCursor);
    SDL_ShowCursor(SDL_ENABLE);
}

void CloseDisplay() {
    if (transparentCursor) {
        SDL_FreeCursor(transparentCursor);
        transparentCursor = nullptr;
    }
    if (!theScreen) return;
    theScreen->ClearScreen(0);
    delete theScreen;
    theScreen = nullptr;
}

void RefreshWholeDisplay() {
    // Pushed with the next frame, together with the pointer drawn on it.
    if (theScreen) theScreen->dirty.Unite(theScreen->bounds);
}

bool RefreshFrame() {
    if (!theScreen) return false;
    // A frame in which nothing was drawn and the pointer stands as the display shows it
    // leaves the display alone: an idle program pushes nothing.
    if (!thePointer || thePointer->ShownAsIs()) {
        if (theScreen->dirty.Empty()) return false;
        // Drawing away from the pointer leaves the pointer on the display as it is.
        if (!thePointer || theScreen->dirty.Intersect(thePointer->ShownArea()).Empty()) {
            theScreen->Flush();
            return true;
        }
    }
    // The pointer is on the surface only while the display is updated: between frames
    // everyone draws on a surface without it.
    thePointer->Update();
    theScreen->Flush();
    FlushActor(thePointer);
    thePointer->RestoreBackground();
    thePointer->MarkShown();
    return true;
}
