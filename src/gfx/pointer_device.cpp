/*
 * Keeps one set of hooks, both null at first; a new set replaces the former, and null hooks are
 * skipped.
 */
#include "gfx/pointer_device.h"

namespace {
TPointerDeviceHooks installed{nullptr, nullptr};
}

void SetPointerDeviceHooks(const TPointerDeviceHooks& hooks) {
    installed = hooks;
}

void PointerDeviceSetOrigin(int x, int y) {
    if (installed.setOrigin) installed.setOrigin(x, y);
}

void PointerDeviceWarp(int x, int y) {
    if (installed.warp) installed.warp(x, y);
}
