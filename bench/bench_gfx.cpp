// The primitives a frame uses most, on the real 16-bit screen under the dummy video driver:
// filled polygons and ellipses, raster and TrueType text, a full-screen clear and push, and
// the pointer's part of every frame.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "core/display.h"
#include "data/joinfile.h"
#include "gfx/actor.h"
#include "gfx/font.h"
#include "gfx/screen.h"

namespace {

// The accented letters are single Latin-1 bytes, not UTF-8. A hex escape swallows every hex digit
// after it, so each one here is followed by a space; without it the f of "facile" would be read as
// part of the number.
const char* kText = "Perch\xE9 l'et\xE0 \xE8 pi\xF9 facile? Il perimetro \xE8 la somma dei lati";

// Shared by the benchmarks below. The two fonts may stay null when their files cannot be used, and
// the text benchmarks check for that and skip themselves, while the others still run.
struct GfxSetup {
    TFont* raster = nullptr;
    TFont* sans = nullptr;
    SDL_Surface* pointerImage = nullptr;

    GfxSetup() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        SDL_Init(SDL_INIT_VIDEO);
        theScreen = new TScreen(640, 480, 16, 0);
        theResources = new TJoinFile(MERO_GAME_DIR "/resource.bin");
        // The font lies inside the pack, so it is loaded only once the pack has opened with at
        // least one element.
        if (theResources->Open() > 0) raster = LoadPackFont(5, 0);
        sans = OpenFontFile(MERO_GAME_DIR "/fonts/arial.ttf", 20);
        // A plain 24 by 24 square serves as the pointer's picture, so no image file is needed.
        pointerImage = theScreen->CreateSurface(24, 24);
        SDL_FillRect(pointerImage, nullptr, theScreen->MapColor(15));
    }
};

GfxSetup& Setup() {
    // Built at the first call and not at program start, so the screen and the files are touched
    // only when a benchmark that needs them runs.
    static GfxSetup setup;
    return setup;
}

void BM_FillPolygonHexagon(benchmark::State& state) {
    Setup();
    TScreen* s = theScreen;
    // The corners are pairs by index, the first being (320, 140): a hexagon standing on a point,
    // 174 pixels wide and 200 high.
    const int xs[] = {320, 407, 407, 320, 233, 233}, ys[] = {140, 190, 290, 340, 290, 190};
    s->SetPen(20);
    for (auto _ : state)
        s->FillPolygon(6, xs, ys);
    s->dirty.MakeEmpty();
}
BENCHMARK(BM_FillPolygonHexagon);

void BM_FillPolygonStar(benchmark::State& state) {
    Setup();
    TScreen* s = theScreen;
    // The outline is concave, so a row can cross it more than twice: at y = 260 it meets four
    // sides and has two separate spans to fill, which the hexagon never asks for.
    const int xs[] = {320, 342, 410, 356, 376, 320, 264, 284, 230, 298};
    const int ys[] = {140, 190, 190, 222, 280, 246, 280, 222, 190, 190};
    s->SetPen(7);
    for (auto _ : state)
        s->FillPolygon(10, xs, ys);
    s->dirty.MakeEmpty();
}
BENCHMARK(BM_FillPolygonStar);

void BM_FillEllipse(benchmark::State& state) {
    Setup();
    TScreen* s = theScreen;
    const int r = int(state.range(0));
    s->SetPen(5);
    // Whole-number division gives the half-heights 7, 75 and 150 for the arguments 10, 100 and
    // 200.
    for (auto _ : state)
        s->FillEllipse(320, 240, r, r * 3 / 4);
    s->dirty.MakeEmpty();
}
BENCHMARK(BM_FillEllipse)->Arg(10)->Arg(100)->Arg(200);

void BM_EllipseOutline(benchmark::State& state) {
    Setup();
    TScreen* s = theScreen;
    s->SetPen(0);
    // The same half-axes as the filled ellipse with argument 100, so outline and filling can be
    // compared.
    for (auto _ : state)
        s->Ellipse(320, 240, 100, 75);
    s->dirty.MakeEmpty();
}
BENCHMARK(BM_EllipseOutline);

void BM_RasterText(benchmark::State& state) {
    GfxSetup& g = Setup();
    TScreen* s = theScreen;
    if (!g.raster) {
        // SkipWithError only marks the run; the function has to return by itself before it reaches
        // the loop.
        state.SkipWithError("no resource.bin with the default font in the program folder");
        return;
    }
    s->SetFont(g.raster);
    s->SetPen(0);
    s->SetTextAlign(kAlignLeft, kAlignTop);
    for (auto _ : state)
        s->DrawText(20, 200, kText);
    s->dirty.MakeEmpty();
}
BENCHMARK(BM_RasterText);

void BM_TrueTypeText(benchmark::State& state) {
    GfxSetup& g = Setup();
    TScreen* s = theScreen;
    if (!g.sans) {
        state.SkipWithError("no fonts/arial.ttf in the program folder");
        return;
    }
    // Pen, alignment and text are those of the raster benchmark, so the difference in time comes
    // from the kind of font.
    s->SetFont(g.sans);
    s->SetPen(0);
    s->SetTextAlign(kAlignLeft, kAlignTop);
    for (auto _ : state)
        s->DrawText(20, 240, kText);
    s->dirty.MakeEmpty();
}
BENCHMARK(BM_TrueTypeText);

void BM_ClearScreenAndFlush(benchmark::State& state) {
    Setup();
    TScreen* s = theScreen;
    for (auto _ : state) {
        // Cleared anew in each pass, so that the push that follows has the full screen to send and
        // not an empty area.
        s->ClearScreen(15);
        s->Flush();
    }
}
BENCHMARK(BM_ClearScreenAndFlush);

// The pointer's share of every frame: save, draw, push, put back.
void BM_PointerFrame(benchmark::State& state) {
    GfxSetup& g = Setup();
    // Made only when there is none, and left in place afterwards.
    if (!thePointer) thePointer = new TMouse(g.pointerImage);
    int i = 0;
    for (auto _ : state) {
        // x goes from 100 to 163 and then jumps back to 100, so the pointer has moved at every
        // frame and none is measured with it standing still.
        thePointer->MoveTo(100 + (i & 63), 100);
        RefreshFrame();
        ++i;
    }
}
BENCHMARK(BM_PointerFrame);

} // namespace
