// The mixer's output under the test's control. This test binary stands in for SDL's
// SDL_OpenAudio: the real call still opens the (dummy) device, but the device's thread gets a
// callback that only writes silence, while the mixer's own callback is kept here and run by
// the test, one buffer at a time. So what the mixer plays can be read back exactly, and the
// mixer's channel-finished notification arrives on the test's thread, at a known moment.
#pragma once

#include <SDL.h>

#include <vector>

namespace driven_mixer {

// Whether SDL_OpenAudio has handed us a mixer callback.
bool Captured();
// Runs the mixer's callback for `samples` samples (device locked, as SDL does) and returns
// the 16-bit mono samples it mixed.
std::vector<Sint16> Mix(int samples);

} // namespace driven_mixer
