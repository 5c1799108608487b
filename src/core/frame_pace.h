// How long the main loop rests between frames. A frame with something going on rests 1 ms,
// as the loop always did, so input, key repeat, animations and timed waits keep their
// resolution; a quiet frame rests a little longer, which keeps an idle program cheap.
#pragma once
#include <SDL.h>

struct TEvent;

// The longest rest of a quiet frame: a key pressed during it still reaches the screen well
// within 10 ms.
constexpr Uint32 kQuietRestMs = 4;

// Whether the frame had anything going on: an SDL event, a command (taken or still queued),
// pointer motion, a key or mouse button held down, or something pushed to the display.
bool FrameWasBusy(const TEvent& ev, bool pushed);

// The rest after a frame: 1 ms after a busy frame; after a quiet one kQuietRestMs, but never
// past the nearest deadline a wait on the program clock checked during the frame (at least
// 1 ms all the same). Forgets the deadlines of the frame.
Uint32 FrameRestMs(bool busy);

// Rests after a frame for FrameRestMs(busy).
void RestAfterFrame(bool busy);

// Where the rest goes: SDL_Delay unless a test installs its own; null restores SDL_Delay.
typedef void (*RestFunction)(Uint32 ms);
void SetRestFunction(RestFunction rest);
