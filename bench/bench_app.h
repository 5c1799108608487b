// The one application of the benchmark program, headless in the program folder, with a game
// of a given school class running in it. Every benchmark that needs the real program asks for
// it here, so that the application is made once and each benchmark gets the game it measures.
#pragma once
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "activities/game/game_state.h"
#include "audio/mixer.h"
#include "core/app.h"
#include "core/audio_device.h"
#include "core/display.h"
#include "core/event.h"
#include "data/current_user.h"
#include "shell/game_start.h"

// The application with a game of class schoolClass as its child (a new game when the one
// running is of another class); null, with the benchmark skipped, when it cannot be made.
inline TApp* BenchGame(benchmark::State& state, int schoolClass) {
    static TApp* app = nullptr;
    static TEvent ev;
    static int runningClass = 0;
    if (!app) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (chdir(MERO_GAME_DIR) != 0) {
            state.SkipWithError("no program folder");
            return nullptr;
        }
        char folder[] = "/tmp/mero-bench-XXXXXX";
        if (!mkdtemp(folder)) {
            state.SkipWithError("no data folder");
            return nullptr;
        }
        SetGameDataFolder((std::string(folder) + "/").c_str());
        InstallAudioDevice(TAudioDevice{OpenAudio, CloseAudio});
        app = new TApp("MERIDANE", "resource.bin", "meridane.str");
        std::strcpy(theUserName, "Bench");
        theProfile.saveResults = 0;
        BeginRun(app, ev);
    }
    if (runningClass != schoolClass) {
        theProfile.schoolClass = schoolClass;
        app->SetChild(CreateGame());
        runningClass = schoolClass;
    }
    return app;
}

// One frame of the program's own work: the event pass and the idle pass through the
// application and its children, and the frame pushed to the display (no sleep).
inline void Frame(TApp* app, TEvent& ev) {
    PassFrame(app, ev);
    RefreshFrame();
}

// The pointer moved to (x, y), as the window system reports it.
inline void Motion(int x, int y) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = SDL_MOUSEMOTION;
    e.motion.type = SDL_MOUSEMOTION;
    e.motion.x = Uint16(x);
    e.motion.y = Uint16(y);
    FilterEvent(&e);
}

// A click of the left button where the pointer is: the press and the release queued.
inline void LeftPress() {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = SDL_PRESSED;
    int x, y;
    GetPointerPosition(x, y);
    e.button.x = Uint16(x);
    e.button.y = Uint16(y);
    SDL_PushEvent(&e);
    e.type = e.button.type = SDL_MOUSEBUTTONUP;
    e.button.state = SDL_RELEASED;
    SDL_PushEvent(&e);
}
