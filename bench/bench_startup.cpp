// Start-up and shutdown of the whole application (pack, texts, SDL, screen, pointer),
// headless, as a test or a school machine without a GPU would run it.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>

#include "core/app.h"

static void BM_StartUpAndShutDown(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (chdir(MERO_GAME_DIR) != 0) {
        state.SkipWithError("no program folder");
        return;
    }
    for (auto _ : state) {
        TApp* app = new TApp("MERIDANE", "resource.bin", "meridane.str");
        benchmark::DoNotOptimize(app);
        delete app;
    }
}
BENCHMARK(BM_StartUpAndShutDown)->Unit(benchmark::kMillisecond);
