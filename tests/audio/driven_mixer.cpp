/*
 * The replaced open call keeps the mixer's callback and userdata in two globals, and Mix calls
 * that pair directly; until an open succeeds, Mix returns zeros.
 */
#include "driven_mixer.h"

#include <dlfcn.h>

#include <cstring>

namespace {

typedef void (*TCallback)(void* userdata, Uint8* stream, int len);
TCallback mixerCallback = nullptr;
void* mixerUserdata = nullptr;

void SilentCallback(void* userdata, Uint8* stream, int len) {
    (void)userdata;
    std::memset(stream, 0, size_t(len));
}

} // namespace

// Found before the library's own definition, since the executable is searched first.
extern "C" int SDL_OpenAudio(SDL_AudioSpec* desired, SDL_AudioSpec* obtained) {
    typedef int (*TOpen)(SDL_AudioSpec*, SDL_AudioSpec*);
    // RTLD_NEXT skips this definition; an ordinary lookup by name could find it again and recurse.
    static TOpen realOpen = reinterpret_cast<TOpen>(dlsym(RTLD_NEXT, "SDL_OpenAudio"));
    if (!realOpen) return -1;
    mixerCallback = desired->callback;
    mixerUserdata = desired->userdata;
    desired->callback = SilentCallback;
    const int result = realOpen(desired, obtained);
    desired->callback = mixerCallback;
    // After a failed open Captured() is false again.
    if (result < 0) mixerCallback = nullptr;
    return result;
}

namespace driven_mixer {

bool Captured() {
    return mixerCallback != nullptr;
}

std::vector<Sint16> Mix(int samples) {
    std::vector<Sint16> out(size_t(samples), 0);
    if (!mixerCallback) return out;
    SDL_LockAudio();
    // The length is in bytes, two per mono sample: 1024 samples ask for 2048.
    mixerCallback(mixerUserdata, reinterpret_cast<Uint8*>(out.data()), samples * 2);
    SDL_UnlockAudio();
    return out;
}

} // namespace driven_mixer
