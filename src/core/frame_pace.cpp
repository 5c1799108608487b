/*
 * Turns what happened in a frame into a rest time and passes it to SDL_Delay or to an installed
 * replacement.
 */
#include "core/frame_pace.h"

#include <algorithm>

#include "core/clock.h"
#include "core/event.h"

namespace {
RestFunction restFunction = nullptr;
}

bool FrameWasBusy(const TEvent& ev, bool pushed) {
    return pushed || ev.sdl.type != SDL_NOEVENT || ev.command != 0 || HasCommands() ||
           ev.pointerMoved || InputHeld();
}

Uint32 FrameRestMs(bool busy) {
    // Asked for even when busy, since this is what forgets the frame's deadlines; skipped, they
    // would shorten a later rest.
    const Uint32 toDeadline = TakeTimeToDeadline();
    if (busy) return 1;
    // A quiet frame with 2 ms to its deadline rests 2 ms, one already due rests 1.
    return std::max<Uint32>(1, std::min(kQuietRestMs, toDeadline));
}

void RestAfterFrame(bool busy) {
    const Uint32 ms = FrameRestMs(busy);
    if (restFunction)
        restFunction(ms);
    else
        SDL_Delay(ms);
}

void SetRestFunction(RestFunction rest) {
    restFunction = rest;
}
