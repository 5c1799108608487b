// The application object: the root of the context chain, start-up and shutdown.
#pragma once
#include <SDL.h>

#include "core/context.h"

// Start-up settings, read from config.ini before SDL starts.
struct TStartupSettings {
    int width = 640;
    int height = 480;
    int depth = 16;
    Uint32 videoFlags = SDL_FULLSCREEN;
    Uint32 subsystems = SDL_INIT_VIDEO;
    bool audio = true;
    bool joystick = true;
    bool directX = true;
    int audioFrequency = 22050;
    Uint16 audioFormat = AUDIO_S16LSB;
    int audioChannels = 1;
    int scaleNum = 1;
    int scaleDen = 1;
};

// Reads the four switches of section "global" of the given file. A switch is on when its
// value is "1" (case does not matter for that); a missing file, key or empty value gives
// the default "1". A switch set (not empty) in userConfigFile, when given, overrides the
// shipped file's: an installed program shares one read-only config.ini, and a user changes
// only the switches of his or her own.
TStartupSettings ReadStartupSettings(const char* configFile, const char* userConfigFile = nullptr);
// The environment variable naming the user's own config.ini (set by the installed launcher).
constexpr const char* kUserConfigVariable = "MERIDANE_USER_CONFIG";
// Applies the DIRECTX switch: when it is off and the user's environment chooses no video
// path, the plain software path is used.
void ApplyVideoDriverSetting(const TStartupSettings& settings);

// Whether the video driver SDL chose would run the program where nobody sees it (no display:
// SDL falls back to an off-screen driver) although the user did not ask for that driver by
// name in SDL_VIDEODRIVER (null when unset). Such a start is refused.
bool VideoDriverShowsNothing(const char* driver, const char* requested);

class TApp : public TContext {
  public:
    TApp(const char* appName, const char* packFileName, const char* stringFileName);
    ~TApp() override;

    void HandleEvent(TEvent& ev) override;

    bool quitRequested = false;
    char* appName = nullptr;
    char* packFileName = nullptr;
    char* stringFileName = nullptr;
    TStartupSettings settings;
};

extern TApp* theApp;

// length × scale numerator / scale denominator.
int Scale(int length);

// The main loop: returns after the quit command.
void Run(TApp* app);
// Runs a newly created context modally until it posts command 6 (or quit); deletes it.
void RunModal(TApp* app, TContext* modal);

// The main loop in steps, so that a test can run the real loop frame by frame.
void BeginRun(TApp* app, TEvent& ev);
// One frame; false once the loop must end.
bool RunFrame(TApp* app, TEvent& ev);
// A frame's passes alone: the next event offered down the chain, then the idle pass; the
// screen is neither pushed nor the rest taken (benchmarks time the work). False when the
// program is to quit.
bool PassFrame(TApp* app, TEvent& ev);
void EndRun(TApp* app);
