#include "core/display.h"

#include "gfx/actor.h"
#include "gfx/screen.h"

void OpenDisplay(int width, int height, int depth, Uint32 flags) {
    theScreen = new TScreen(width, height, depth, flags);
}

void CloseDisplay() {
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
