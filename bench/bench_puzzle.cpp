// The heaviest frames of the puzzle, headless: the puzzle with the most pieces of the hardest
// level on the board, a piece carried over the silhouette and across the other pieces (the
// background under it restored and saved again, the piece drawn at every frame); and a frame
// of the success animation (the actor's background restored, the next picture drawn). Each
// iteration is one frame of the program's own work: the event pass and the idle pass through
// the application, the game and the activity, and the frame pushed to the display (no sleep).
#include <benchmark/benchmark.h>

#include <cstring>

#include "activities/game/mero_game.h"
#include "activities/puzzle/puzzle_context.h"
#include "bench_app.h"
#include "core/clock.h"
#include "core/commands.h"
#include "core/display.h"
#include "geometry/figura.h"
#include "gfx/actor.h"

namespace {

// A point inside the figure as it stands.
bool Inside(TFiguraGeometrica* f, int& px, int& py) {
    for (int y = f->originY + f->y1; y <= f->originY + f->y2; ++y)
        for (int x = f->originX + f->x1; x <= f->originX + f->x2; ++x)
            if (f->ContainsPoint(x, y) && f->ContainsPoint(x + 2, y + 2) &&
                f->ContainsPoint(x - 2, y - 2)) {
                px = x;
                py = y;
                return true;
            }
    return false;
}

// The largest puzzle of level 3 on the board, the child's turn: none carried yet.
TPuzzleContext* LargestPuzzle(benchmark::State& state, TApp** appOut) {
    theProfile.levelChoice = 3;
    theProfile.dragMode = 1;
    theProfile.puzzleTargetEdges = 1;
    TApp* app = BenchGame(state, 3);
    *appOut = app;
    if (!app) return nullptr;
    auto* game = dynamic_cast<TMeroGameContext*>(app->child);
    auto* p = game ? dynamic_cast<TPuzzleContext*>(game->child) : nullptr;
    if (!p) {
        state.SkipWithError("no puzzle");
        return nullptr;
    }
    TEvent ev;
    ClearEvent(ev);
    if (!p->playing || p->carried || p->success) {
        // Back to the choice dialog's state, then the puzzle with the most shapes started.
        delete p->success;
        p->success = nullptr;
        p->carried = nullptr;
        p->playing = false;
        size_t most = 0;
        for (size_t i = 0; i < p->index.size(); ++i) {
            const size_t n = puzzle::ReadPuzzle(p->table, size_t(p->index[i].start)).size();
            if (n > most) {
                most = n;
                p->current = int(i);
            }
        }
        if (!p->topDialog) p->OpenChoiceDialog();
        Frame(app, ev);
        ev.command = cmPuzzleStart;
        p->HandleEvent(ev);
        ClearEvent(ev);
        Frame(app, ev);
    }
    if (!p->playing || p->pieces.empty()) {
        state.SkipWithError("no puzzle on the board");
        return nullptr;
    }
    state.counters["pieces"] = double(p->pieces.size());
    return p;
}

// Takes the piece with a press where it lies.
bool Take(TApp* app, TPuzzleContext* p, TFiguraGeometrica* f) {
    TEvent ev;
    ClearEvent(ev);
    int x, y;
    if (!Inside(f, x, y)) return false;
    Motion(x, y);
    LeftPress();
    Frame(app, ev);
    Frame(app, ev);
    return p->carried == f;
}

} // namespace

static void BM_PuzzleFrameCarryingOverTheBoard(benchmark::State& state) {
    TApp* app = nullptr;
    TPuzzleContext* p = LargestPuzzle(state, &app);
    if (!p) return;
    // The largest piece: the most pixels to restore and draw at every step.
    TFiguraGeometrica* big = p->pieces[0];
    for (TFiguraGeometrica* f : p->pieces)
        if ((f->x2 - f->x1) * (f->y2 - f->y1) > (big->x2 - big->x1) * (big->y2 - big->y1)) big = f;
    if (!Take(app, p, big)) {
        state.SkipWithError("no piece carried");
        return;
    }
    TEvent ev;
    ClearEvent(ev);
    // Over the silhouette, over the pieces area, and between: a long way at every frame.
    const int points[4][2] = {{120, 200}, {480, 120}, {320, 300}, {500, 380}};
    int i = 0;
    for (auto _ : state) {
        Motion(points[i & 3][0] - p->grabX, points[i & 3][1] - p->grabY);
        Frame(app, ev);
        ++i;
    }
    if (p->carried != big) state.SkipWithError("the piece was put down");
}
BENCHMARK(BM_PuzzleFrameCarryingOverTheBoard)->Unit(benchmark::kMicrosecond);

static void BM_PuzzleSuccessAnimationFrame(benchmark::State& state) {
    TApp* app = nullptr;
    TPuzzleContext* p = LargestPuzzle(state, &app);
    if (!p) return;
    TEvent ev;
    ClearEvent(ev);
    // Pieces and targets are built in the same order: all but the last put in place by
    // hand, the last carried there, so the put-down finds the puzzle solved.
    const size_t n = p->pieces.size();
    for (size_t i = 0; i + 1 < n; ++i)
        p->pieces[i]->MoveTo(p->targets[i]->originX, p->targets[i]->originY);
    p->DrawBoard();
    TFiguraGeometrica* last = p->pieces[n - 1];
    TFiguraGeometrica* target = p->targets[n - 1];
    if (!Take(app, p, last)) {
        state.SkipWithError("no piece carried");
        return;
    }
    Motion(target->originX - p->grabX, target->originY - p->grabY);
    Frame(app, ev);
    LeftPress();
    Frame(app, ev);
    if (!p->success) {
        state.SkipWithError("the puzzle was not solved");
        return;
    }
    for (auto _ : state) {
        // The next picture is due at every frame; the animation runs round.
        if (p->frame >= TPuzzleContext::kSuccessFrames - 1) p->frame = 0;
        p->timer = Now() - 1000;
        Frame(app, ev);
    }
}
BENCHMARK(BM_PuzzleSuccessAnimationFrame)->Unit(benchmark::kMicrosecond);
