#include "audio/mixer.h"
#include "core/audio_device.h"
#include "core/entry.h"
#include "shell/profile_lookup.h"

int main(int argc, char** argv) {
    // The mixer opens at start-up when config.ini asks for sound.
    InstallAudioDevice(TAudioDevice{OpenAudio, CloseAudio});
    return MeroMain(argc, argv,
                    TStartHooks{ClearCurrentUser, LookUpCommandLineProfile, CreateFirstContext});
}
