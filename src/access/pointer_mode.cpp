// Pointer mode: the direction arrows beside the pointer and the hooks through which scanned
// dialogs switch pointer mode off while they exist.
#include "access/access_device.h"

#include "data/packimage.h"
#include "gfx/actor.h"
#include "gui/devicepointer.h"
#include "resources.h"

namespace {

// The nine direction arrows, direction 0 to 8 in pack order, colour key 24.
constexpr PackId kFirstArrow = res::POINTER_ARROW0;
constexpr Uint32 kArrowKey = 24;
SDL_Surface* arrows[9] = {};

bool GetPointerMode() {
    return pointerMode;
}

// Where the arrow's top-left corner goes, relative to the pointer's hot spot.
void ArrowOffset(int d, int w, int h, int& dx, int& dy) {
    static const int kX[9][2] = {{0, 0}, {0, 0},   {28, 1},  {40, 1}, {28, 1},
                                 {0, 0}, {-28, 2}, {-40, 2}, {-28, 2}};
    static const int kY[9][2] = {{0, 0},  {-40, 2}, {-28, 2}, {0, 0},  {28, 1},
                                 {40, 1}, {28, 1},  {0, 0},   {-28, 2}};
    // kind 0: -size/2; kind 1: value - size; kind 2: the value itself.
    auto place = [](const int e[2], int size) {
        return e[1] == 0 ? -(size / 2) : e[1] == 1 ? e[0] - size : e[0];
    };
    dx = place(kX[d], w);
    dy = place(kY[d], h);
}

} // namespace

void SetDevicePointerMode(bool on) {
    if (!theAccessDevice) return;
    const bool arrowsShown = !theAccessDevice->settings.directional;
    if (on && !pointerMode) {
        if (arrowsShown) {
            LoadShapes(arrows, kFirstArrow.bookmark, kFirstArrow.offset, 9, kArrowKey);
            pointerMode = true; // before the arrow goes up, so that it is attached
            SetPointerArrow(1);
        }
    } else if (!on && pointerMode) {
        if (arrowsShown) {
            if (thePointer) SetSubCursor(thePointer, 0, 0, nullptr);
            FreeShapes(arrows, 9);
        }
    }
    pointerMode = on;
}

void SetPointerArrow(int d) {
    if (d < 0 || d > 8) return;
    currentDirection = d;
    SDL_Surface* image = arrows[d];
    if (!thePointer || !image) return;
    int dx = 0, dy = 0;
    ArrowOffset(d, image->w, image->h, dx, dy);
    if (d == 0) {
        // The "click here" ring is centred where the click lands, the pointer's tip, rather
        // than on the middle of the pointer's picture.
        dx += thePointer->x - thePointer->HotX();
        dy += thePointer->y - thePointer->HotY();
    }
    SetSubCursor(thePointer, dx, dy, image);
}

void InstallDevicePointerHooks() {
    SetDevicePointerHooks(GetPointerMode, SetDevicePointerMode);
}
