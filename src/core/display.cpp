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
    if (theScreen) theScreen->UpdateRect(0, 0, theScreen->width - 1, theScreen->height - 1);
}

void RefreshFrame() {
    if (!theScreen) return;
    // The pointer is on the surface only while the display is updated: between frames
    // everyone draws on a surface without it.
    if (thePointer) thePointer->Update();
    theScreen->Flush();
    if (thePointer) {
        FlushActor(thePointer);
        thePointer->RestoreBackground();
    }
}
