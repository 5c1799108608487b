// How the drawn pointer reaches the input machinery that sits above the graphics: the event
// machinery installs its calls here before the pointer is made; until then they do nothing.
#pragma once

struct TPointerDeviceHooks {
    void (*setOrigin)(int x, int y); // the logical screen's offset inside the window
    void (*warp)(int x, int y);      // moves the system pointer under program control
};

void SetPointerDeviceHooks(const TPointerDeviceHooks& hooks);
void PointerDeviceSetOrigin(int x, int y);
void PointerDeviceWarp(int x, int y);
