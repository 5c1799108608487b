// The heaviest frame of the drawing area on the real 16-bit screen under the dummy video
// driver: the pointer carries a corner of a measured trapezium that has a height, so the
// whole sheet is redrawn (grid, sides, labels, height, answer line), and the ruler with its
// marks is laid along the long base.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "core/event.h"
#include "data/joinfile.h"
#include "geometry/drawing_area.h"
#include "gfx/font.h"
#include "gfx/screen.h"

namespace {

void Setup() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SDL_Init(SDL_INIT_VIDEO);
    if (!theScreen) theScreen = new TScreen(640, 480, 16, 0);
    if (!theResources) {
        theResources = new TJoinFile(MERO_GAME_DIR "/resource.bin");
        theResources->Open();
    }
    if (!theDefaultFont) theDefaultFont = LoadPackFont(5, 0);
}

void BM_DrawingAreaCarryingACorner(benchmark::State& state) {
    Setup();
    designerState = TDesignerState();
    designerState.currentTool = kToolMover;
    TDrawingArea area(95, 85, 615, 325);
    area.BuildQuadrilateral({2, 10}, {16, 10}, {12, 4}, {6, 4});
    area.height = new TAltezza(&area, area.PointAt(3), area.SegmentAt(0));
    area.MeasureAll();
    TPunto* corner = area.PointAt(2);
    area.dragged = corner;
    corner->BeginDrag(corner->x, corner->y);
    TEvent ev;
    ClearEvent(ev);
    ev.pointerMoved = true;
    int step = 0;
    for (auto _ : state) {
        // Back and forth between two nodes, so that every frame moves the corner.
        ev.pointerX = area.GridPoint(12 + (step & 1), 4).x;
        ev.pointerY = area.GridPoint(12, 4).y;
        ++step;
        area.HandleEvent(ev);
        area.DrawRuler(*area.PointAt(0), *area.PointAt(1));
        benchmark::DoNotOptimize(theScreen->GetPixel(200, 200));
    }
    area.dragged = nullptr;
}
BENCHMARK(BM_DrawingAreaCarryingACorner)->Unit(benchmark::kMicrosecond);

} // namespace
