// The sound device as start-up and shutdown see it. The audio layer, which sits above the
// core, installs its open and close functions before the application object is made; with
// none installed the program runs silent.
#pragma once

#include <SDL.h>

struct TAudioDevice {
    int (*open)(const SDL_AudioSpec& spec); // the mixer's result, negative on failure
    void (*close)();
};

void InstallAudioDevice(const TAudioDevice& device);

// Start-up: opens the device with the fixed parameters (22050 Hz, signed 16-bit, mono).
// A failure is fatal, with a message that tells how to run the program without sound.
void OpenAudioAtStartup(int frequency, Uint16 format, int channels);
// Shutdown: closes what OpenAudioAtStartup opened.
void CloseAudioAtShutdown();
