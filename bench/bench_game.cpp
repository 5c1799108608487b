// One frame of the game flow, headless, with the greeting's balloon on the screen: the event
// pass and the idle pass through the application, the game context and its activity, the
// sounds moved on, the frame pushed to the display. Measured with and without the main loop's
// 1 ms sleep; and the balloon drawn again, for an activity that redraws it every frame.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "activities/game/balloon.h"
#include "activities/game/game_state.h"
#include "audio/mixer.h"
#include "bench_app.h"
#include "core/app.h"
#include "core/audio_device.h"
#include "core/display.h"
#include "core/event.h"
#include "data/current_user.h"
#include "data/strings.h"
#include "gfx/screen.h"
#include "shell/game_start.h"
#include "texts.h"

namespace {

// The application in the program folder with a class-3 game running.
TApp* GameApp(benchmark::State& state) {
    return BenchGame(state, 3);
}

} // namespace

static void BM_GameFrameWork(benchmark::State& state) {
    TApp* app = GameApp(state);
    if (!app) return;
    TEvent ev;
    ClearEvent(ev);
    for (auto _ : state)
        Frame(app, ev);
}
BENCHMARK(BM_GameFrameWork)->Unit(benchmark::kMicrosecond);

static void BM_GameFrameWithSleep(benchmark::State& state) {
    TApp* app = GameApp(state);
    if (!app) return;
    TEvent ev;
    ClearEvent(ev);
    for (auto _ : state)
        RunFrame(app, ev);
}
BENCHMARK(BM_GameFrameWithSleep)->Unit(benchmark::kMicrosecond);

static void BM_GameFrameRedrawingTheBalloon(benchmark::State& state) {
    TApp* app = GameApp(state);
    if (!app) return;
    TEvent ev;
    ClearEvent(ev);
    for (auto _ : state) {
        PassFrame(app, ev);
        DrawBalloon(100, 228, 40, 40, 600, 200, GetText(txt::WALK_FALL), 0);
        RefreshFrame();
    }
}
BENCHMARK(BM_GameFrameRedrawingTheBalloon)->Unit(benchmark::kMicrosecond);
