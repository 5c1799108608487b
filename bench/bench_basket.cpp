// The heaviest frames of the basket game, headless, with twelve figures on the screen: a
// figure carried across the baskets (it follows the pointer, the basket under it is lit and
// the one it left drawn plainly, the pupils follow it) while a mouth picture of the talking
// character is drawn; and the whole scene drawn again with a speech balloon, as at the start
// and the end of every speech. Each iteration is one frame of the program's own work: the
// event pass and the idle pass through the application, the game and the activity, and the
// frame pushed to the display (no sleep).
#include <benchmark/benchmark.h>

#include <cstring>

#include "activities/basket/basket_game.h"
#include "activities/game/balloon.h"
#include "activities/game/mero_game.h"
#include "bench_app.h"
#include "core/display.h"
#include "data/strings.h"
#include "geometry/figura.h"
#include "gfx/screen.h"
#include "texts.h"

namespace {

// A class-1 game whose basket game waits for the child with a stage of twelve figures.
TBasketContext* StageOfTwelve(benchmark::State& state, TApp** appOut) {
    theProfile.walkIntro = 0;
    theProfile.dragMode = 1;
    TApp* app = BenchGame(state, 1);
    *appOut = app;
    if (!app) return nullptr;
    auto* game = dynamic_cast<TMeroGameContext*>(app->child);
    auto* b = game ? dynamic_cast<TBasketContext*>(game->child) : nullptr;
    if (!b) {
        state.SkipWithError("no basket game");
        return nullptr;
    }
    TEvent ev;
    ClearEvent(ev);
    if (b->count != 12 || b->phase != 5) {
        // Straight to the child's turn of the last stage, without the speeches before it.
        b->talk = 0;
        b->LayOut(12);
        b->remaining = 12;
        b->phase = 4;
        b->RedrawScene();
        Frame(app, ev);
    }
    if (!b->carried) {
        TFiguraGeometrica* f = b->figures[0];
        Motion(f->originX, f->originY);
        LeftPress();
        Frame(app, ev);
        Frame(app, ev);
    }
    if (b->phase != 5 || !b->carried) {
        state.SkipWithError("no figure carried");
        return nullptr;
    }
    return b;
}

} // namespace

static void BM_BasketFrameCarryingWhileTalking(benchmark::State& state) {
    TApp* app = nullptr;
    TBasketContext* b = StageOfTwelve(state, &app);
    if (!b) return;
    TEvent ev;
    ClearEvent(ev);
    // Over basket 1, over basket 2, between them: the lit basket changes at every frame.
    const int points[3][2] = {{b->baskets[0]->CentreX(), b->baskets[0]->CentreY()},
                              {b->baskets[1]->CentreX(), b->baskets[1]->CentreY()},
                              {300, 300}};
    int i = 0;
    for (auto _ : state) {
        Motion(points[i % 3][0] - b->grabX, points[i % 3][1] - b->grabY);
        Frame(app, ev);
        theScreen->PutImage(47, 110, b->face[i & 3]);
        ++i;
    }
    if (!b->carried) state.SkipWithError("the figure was put down");
}
BENCHMARK(BM_BasketFrameCarryingWhileTalking)->Unit(benchmark::kMicrosecond);

static void BM_BasketSceneWithBalloon(benchmark::State& state) {
    TApp* app = nullptr;
    TBasketContext* b = StageOfTwelve(state, &app);
    if (!b) return;
    TEvent ev;
    ClearEvent(ev);
    for (auto _ : state) {
        Frame(app, ev);
        b->RedrawScene();
        DrawBalloon(140, 140, 0, 10, 640, 90, GetText(txt::BASKET_START), 1);
        RefreshFrame();
    }
}
BENCHMARK(BM_BasketSceneWithBalloon)->Unit(benchmark::kMicrosecond);
