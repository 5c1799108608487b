/*
 * Builds and tears down the graphics that live in globals: palette, cursor image, default font and
 * drawn pointer. LoadCursorImage has to run before CreatePointer, which builds the pointer on that
 * image. A missing palette is tolerated, while a missing image or font ends the program.
 * ReleaseGraphics takes things down in dependency order and nulls each global it frees.
 */
#include "core/startup.h"
#include "resources.h"
#include "texts.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "base/fatal.h"
#include "core/event.h"
#include "data/joinfile.h"
#include "data/packimage.h"
#include "data/strings.h"
#include "gfx/actor.h"
#include "gfx/font.h"
#include "gfx/pointer_device.h"
#include "gfx/screen.h"

void LoadStartPalette() {
    free(thePalette);
    thePalette = static_cast<SDL_Color*>(calloc(256, sizeof(SDL_Color)));
    if (!thePalette) return;
    if (theResources) {
        if (TJoinElement* e = theResources->GetBookmarkElement(res::START_PALETTE_START)) {
            // An incomplete last triple is dropped: 100 bytes give 33 colours, and 1000 bytes are
            // capped at 256.
            const int triples = e->data ? std::min(e->dataSize / 3, 256) : 0;
            for (int i = 0; i < triples; ++i) {
                thePalette[i].r = e->data[3 * i];
                thePalette[i].g = e->data[3 * i + 1];
                thePalette[i].b = e->data[3 * i + 2];
            }
            theResources->ReleaseData(e->data);
        }
    }
    if (theScreen) theScreen->SetPalette(thePalette);
}

void LoadCursorImage() {
    theCursorImage = LoadPackImageKeyed(res::POINTER_POINTER, 24);
    if (!theCursorImage) FatalError(GetText(txt::FAIL_POINTER), "App Default Cursor");
}

void LoadDefaultFont() {
    // Looking for the bookmark first tells a missing font from a damaged one, and ensures that
    // theResources is set when its file name is needed below.
    if (!theResources || !theResources->GetBookmarkElement(res::FONTS_DEFAULT))
        FatalError(GetText(txt::FAIL_FONT), "App Default Font");
    theDefaultFont = LoadPackFont(res::FONTS_DEFAULT);
    // Present but damaged: the pack itself is bad.
    if (!theDefaultFont) FatalError("Can't load resources:", theResources->FileName());
    if (theScreen) theScreen->SetFont(theDefaultFont);
}

void CreatePointer() {
    SetPointerDeviceHooks(TPointerDeviceHooks{SetPointerOrigin, WarpPointer});
    thePointer = new TMouse(theCursorImage);
    // The warp to the centre may have queued a motion event before the event filter is
    // installed; it would reach the first frame as a stray event. The event machinery takes
    // the pointer's place from the pointer itself (SyncPointerWithEvents).
    SDL_Event e;
    // SDL_PeepEvents looks only at the queue, so motion still waiting in the system is pumped in
    // first. The loop then removes motion events one at a time and leaves other types queued.
    SDL_PumpEvents();
    while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_MOUSEMOTIONMASK) > 0) {
    }
}

void SyncPointerWithEvents() {
    if (thePointer) WarpPointer(thePointer->x, thePointer->y);
}

void ReleaseGraphics() {
    delete thePointer;
    thePointer = nullptr;
    if (theCursorImage) SDL_FreeSurface(theCursorImage);
    theCursorImage = nullptr;
    if (thePalette) {
        // The colours are zeroed and set on the screen while the array still exists; freeing comes
        // last.
        memset(thePalette, 0, 256 * sizeof(SDL_Color));
        if (theScreen) theScreen->SetPalette(thePalette);
        free(thePalette);
        thePalette = nullptr;
    }
    // Done before FreeFont, or the screen would keep a pointer to a freed font. A different font
    // installed since then is left alone.
    if (theScreen && theScreen->font == theDefaultFont) theScreen->SetFont(nullptr);
    FreeFont(theDefaultFont);
    theDefaultFont = nullptr;
}
