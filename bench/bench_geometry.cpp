// Drawing and pointing at figures on the real 16-bit screen under the dummy video driver:
// every kind once, the basket game's twelve figures (a frame of its sorting redraws them),
// saving and putting back a figure's background, and finding the figure under the pointer.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "geometry/figura.h"
#include "geometry/object_area.h"
#include "geometry/oggetto.h"
#include "gfx/screen.h"

namespace {

using Figures = std::vector<std::unique_ptr<TFiguraGeometrica>>;

// SDL reads the two driver variables when its subsystems start, so they are set before SDL_Init. A
// screen that is already there is kept, which lets every benchmark here call this first.
void NeedScreen() {
    if (theScreen) return;
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SDL_Init(SDL_INIT_VIDEO);
    theScreen = new TScreen(640, 480, 16, 0);
}

// Gives back the pointer it was handed, so a figure can be made, coloured and put into the list in
// one expression; the list's unique_ptr then owns it.
TFiguraGeometrica* Styled(TFiguraGeometrica* f, int fill) {
    f->filled = true;
    f->fillColour = fill;
    f->outlineColour = 0;
    return f;
}

// One figure of every kind, about the size the lesson board shows.
Figures EveryKind() {
    // The order counts: BM_RenderOneKind picks a figure by its place here, from 0 (the equilateral
    // triangle) to 12 (the parallels). A kind added or removed needs the range registered there
    // changed too.
    Figures f;
    f.emplace_back(Styled(TTriangolo::Equilateral(100, 100, 130), 4));
    f.emplace_back(Styled(TTriangolo::Isosceles(250, 100, 200, 80), 6));
    f.emplace_back(Styled(TTriangolo::ByOffsets(450, 100, -100, 50, 80, 50, 20, -60), 8));
    f.emplace_back(Styled(TQuadrilatero::Square(100, 240, 120), 10));
    f.emplace_back(Styled(TQuadrilatero::Rectangle(300, 240, 200, 100), 11));
    f.emplace_back(Styled(TQuadrilatero::Parallelogram(520, 240, 160, 100, 40), 16));
    f.emplace_back(Styled(TQuadrilatero::Rhombus(100, 390, 180, 100), 17));
    f.emplace_back(Styled(TQuadrilatero::ByPoints(220, 440, 420, 440, 340, 340, 240, 340), 19));
    f.emplace_back(Styled(new TCerchio(520, 390, 70), 20));
    f.emplace_back(Styled(new TPoligono(320, 240, 70, 5), 22));
    f.emplace_back(Styled(new TPoligono(420, 240, 70, 6), 23));
    f.emplace_back(Styled(new TPerpendicolari(320, 240, 200, 120), 2));
    f.emplace_back(Styled(new TParallele(320, 240, 200, 80), 30));
    return f;
}

// The basket game's third stage: its twelve kinds at their slots (rows of four, 100 apart).
Figures BasketTwelve() {
    Figures f;
    // y0 comes to 150, so the three rows lie at 150, 250 and 350 and the columns run from 235 to
    // 535. Slot 6, for example, is column 2 of row 1: x = 235 + 200 = 435, y = 150 + 100 = 250.
    const int x0 = 235, y0 = 300 - 50 * 3;
    auto slot = [&](int i, int& x, int& y) {
        x = x0 + 100 * (i % 4);
        y = y0 + 100 * (i / 4);
    };
    for (int k = 0; k < 12; ++k) {
        int x, y;
        slot(k, x, y);
        TFiguraGeometrica* g = nullptr;
        // The small shifts from x and y move a figure off its slot's own point. The loop ends at
        // 11, so the default case is the twelfth figure, the largest of the three circles.
        switch (k) {
        case 0:
            g = TTriangolo::Equilateral(x, y, 60);
            break;
        case 1:
            g = TQuadrilatero::Square(x, y - 20, 40);
            break;
        case 2:
            g = TQuadrilatero::Rectangle(x + 20, y, 40, 80);
            break;
        case 3:
            g = new TCerchio(x - 10, y + 10, 20);
            break;
        case 4:
            g = TTriangolo::Isosceles(x + 5, y, 65, 85);
            break;
        case 5:
            g = TQuadrilatero::Square(x, y + 10, 60);
            break;
        case 6:
            g = TQuadrilatero::Rectangle(x, y - 10, 80, 30);
            break;
        case 7:
            g = new TCerchio(x - 5, y - 5, 30);
            break;
        case 8:
            g = TTriangolo::ByOffsets(x, y + 10, -45, 25, 45, 25, 15, -30);
            break;
        case 9:
            g = TQuadrilatero::Square(x, y, 80);
            break;
        case 10:
            g = TQuadrilatero::Rectangle(x, y + 20, 65, 35);
            break;
        default:
            g = new TCerchio(x, y, 40);
            break;
        }
        // The fills run from 4 to 15, a different one for each figure.
        f.emplace_back(Styled(g, 4 + k));
    }
    return f;
}

void RenderAll(const Figures& figures) {
    for (const auto& f : figures)
        f->Render();
    // Nothing here pushes the screen, so the dirty area is emptied by hand and no pass starts with
    // what the one before left in it.
    theScreen->dirty.MakeEmpty();
}

void BM_RenderEveryKindThick(benchmark::State& state) {
    NeedScreen();
    Figures f = EveryKind();
    for (auto _ : state)
        RenderAll(f);
    // Thirteen figures are drawn in each iteration; the counter lets the time shown be divided
    // into a time per figure.
    state.counters["figures"] = double(f.size());
}
BENCHMARK(BM_RenderEveryKindThick)->Unit(benchmark::kMicrosecond);

void BM_RenderEveryKindThin(benchmark::State& state) {
    NeedScreen();
    Figures f = EveryKind();
    // Set before the timed loop, so that only the drawing is measured. The figures are the same as
    // in the thick benchmark, which leaves this flag as the constructors set it.
    for (auto& g : f)
        g->thin = true;
    for (auto _ : state)
        RenderAll(f);
}
BENCHMARK(BM_RenderEveryKindThin)->Unit(benchmark::kMicrosecond);

void BM_RenderEveryKindTurnedAndScaled(benchmark::State& state) {
    NeedScreen();
    Figures f = EveryKind();
    // Every figure gets the same turn and scale, once and outside the timing, so the result can be
    // held against the thick benchmark's, which draws the same list without them.
    for (auto& g : f) {
        g->rotation = 30;
        g->scalePercent = 75;
    }
    for (auto _ : state)
        RenderAll(f);
}
BENCHMARK(BM_RenderEveryKindTurnedAndScaled)->Unit(benchmark::kMicrosecond);

// Each kind alone, thick and filled: which one costs what.
void BM_RenderOneKind(benchmark::State& state) {
    NeedScreen();
    Figures f = EveryKind();
    // Only borrowed: the list keeps the figure and must outlive the loop.
    TFiguraGeometrica* g = f[size_t(state.range(0))].get();
    for (auto _ : state) {
        g->Render();
        theScreen->dirty.MakeEmpty();
    }
    state.SetLabel("shape " + std::to_string(g->shape));
}
// DenseRange takes in both ends, giving 13 runs, one for each entry of EveryKind. A higher end
// would index past the list.
BENCHMARK(BM_RenderOneKind)->DenseRange(0, 12)->Unit(benchmark::kMicrosecond);

// A frame of the basket game: every figure's background put back, then saved and drawn again.
void BM_BasketTwelveSaveAndRender(benchmark::State& state) {
    NeedScreen();
    Figures f = BasketTwelve();
    // The first pass of the loop begins by restoring, so each figure needs a saved background
    // before the timing starts.
    for (auto& g : f)
        g->DrawBackground();
    for (auto _ : state) {
        // Last drawn, first restored: where two figures overlap, the later one's saved background
        // holds pixels of the earlier one, and going forwards would put those pixels back on the
        // screen after the earlier figure had been taken away.
        for (auto it = f.rbegin(); it != f.rend(); ++it)
            (*it)->RestoreBackground();
        for (auto& g : f)
            g->DrawBackground();
        theScreen->dirty.MakeEmpty();
    }
}
BENCHMARK(BM_BasketTwelveSaveAndRender)->Unit(benchmark::kMicrosecond);

// The same twelve figures drawn without saving or restoring; the gap to the benchmark above is
// roughly what the backgrounds cost.
void BM_BasketTwelveRender(benchmark::State& state) {
    NeedScreen();
    Figures f = BasketTwelve();
    for (auto _ : state)
        RenderAll(f);
}
BENCHMARK(BM_BasketTwelveRender)->Unit(benchmark::kMicrosecond);

// The pointer's search for the figure under it, over the twelve, on a grid of positions.
void BM_BasketTwelveFigureUnderPointer(benchmark::State& state) {
    // No screen is asked for, since the loop only tests points and draws nothing.
    Figures f = BasketTwelve();
    int hits = 0;
    for (auto _ : state) {
        // y runs from 100 to 385 in 20 steps and x from 180 to 585 in 28, so 560 points are tried
        // in each iteration. The break stops at the first figure that holds the point; a point
        // outside them all costs twelve tests.
        for (int y = 100; y < 400; y += 15)
            for (int x = 180; x < 600; x += 15)
                for (auto& g : f)
                    if (g->ContainsPoint(x, y)) {
                        ++hits;
                        break;
                    }
        benchmark::DoNotOptimize(hits);
    }
    // The flag multiplies the value by the number of iterations and divides it by the time, so the
    // report shows points per second. The 20 and 28 are the loop's steps and must follow its
    // bounds.
    state.counters["points"] =
        benchmark::Counter(20.0 * 28, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_BasketTwelveFigureUnderPointer)->Unit(benchmark::kMicrosecond);

// The drawing area's objects: a measured quadrilateral with its labels and a circle.
class BenchSheet : public TObjectArea {
  public:
    // The grid is published in the constructor, so it is in place before any point, segment or
    // circle is made on the sheet.
    BenchSheet() { PublishGrid(TRect(10, 10, 629, 469)); }
};

void BM_PaintSheetObjects(benchmark::State& state) {
    NeedScreen();
    BenchSheet sheet;
    // A trapezium with level bases, 280 pixels long below and 160 above.
    TPunto* p[4] = {new TPunto(&sheet, 70, 250), new TPunto(&sheet, 350, 250),
                    new TPunto(&sheet, 290, 110), new TPunto(&sheet, 130, 110)};
    for (TPunto* q : p)
        sheet.points.Append(q);
    for (int i = 0; i < 4; ++i) {
        // The remainder closes the outline: for i = 3 the side goes from p[3] back to p[0].
        // Neighbouring sides share their corner objects, they do not copy them.
        auto* s = new TSegmento(&sheet, p[i], p[(i + 1) % 4]);
        // The sides get 70 to 73 tenths, that is 7.0 to 7.3, set by hand instead of being worked
        // out from the corners.
        s->lengthTenths = 70 + i;
        sheet.segments.Append(s);
    }
    sheet.circles.Append(new TCirconferenza(&sheet, p[0], p[1]));
    for (auto _ : state) {
        // Circles first, then sides, then points, so that the corners end up on top of the lines
        // that meet in them. The lists hand out plain TElement links; the casts hold because only
        // points, segments and circles were appended above.
        for (TElement* e = sheet.circles.First(); e; e = e->next)
            static_cast<TOggetto*>(e)->Paint();
        for (TElement* e = sheet.segments.First(); e; e = e->next)
            static_cast<TOggetto*>(e)->Paint();
        for (TElement* e = sheet.points.First(); e; e = e->next)
            static_cast<TOggetto*>(e)->Paint();
        theScreen->dirty.MakeEmpty();
    }
}
BENCHMARK(BM_PaintSheetObjects)->Unit(benchmark::kMicrosecond);

} // namespace
