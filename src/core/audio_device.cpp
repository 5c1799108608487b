/*
 * Holds the installed device functions and a flag that tells shutdown whether start-up got as far
 * as opening; installation has to come before opening, or nothing is opened.
 */
#include "core/audio_device.h"
#include "texts.h"

#include <string>

#include "base/fatal.h"
#include "data/strings.h"

namespace {

TAudioDevice device = {nullptr, nullptr};
bool opened = false;

} // namespace

void InstallAudioDevice(const TAudioDevice& d) {
    device = d;
}

void OpenAudioAtStartup(int frequency, Uint16 format, int channels) {
    if (!device.open) return;
    SDL_AudioSpec spec = {};
    spec.freq = frequency;
    spec.format = format;
    spec.channels = Uint8(channels);
    if (device.open(spec) < 0) {
        // The machine may have no sound card at all: say how to start without sound.
        std::string detail = SDL_GetError();
        const char* hint = GetText(txt::FAIL_AUDIO_HINT);
        if (*hint) detail = detail + "\n" + hint;
        FatalError(GetText(txt::FAIL_AUDIO), detail.c_str());
    }
    opened = true;
}

void CloseAudioAtShutdown() {
    // Clearing the flag makes a second call do nothing, and a device without a close function is
    // just marked closed.
    if (opened && device.close) device.close();
    opened = false;
}
