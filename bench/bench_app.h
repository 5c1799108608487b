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
