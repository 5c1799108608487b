// Draws every shipped puzzle with the program's own puzzle code on a headless screen and
// writes the contact sheet: one column per level, one row per puzzle, the silhouette on its
// squared paper beside the solved picture (every piece laid in its place), each at a third
// of the screen's size. Exits with 1, naming the puzzle, when a picture is not solved.
//
// Usage: puzzlesheet OUTPUT.png
#include <SDL.h>
#include <cairo.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "activities/puzzle/puzzle_context.h"
#include "data/current_user.h"
#include "geometry/figura.h"
#include "gfx/screen.h"

namespace {

constexpr int kScale = 3;
constexpr int kThumbW = 640 / kScale, kThumbH = 480 / kScale, kGap = 8;
constexpr int kCellW = 2 * kThumbW + 3 * kGap, kCellH = kThumbH + kGap;
constexpr int kLevels = 3, kPuzzles = 10;
constexpr int kSheetW = kLevels * kCellW + kGap, kSheetH = kPuzzles * kCellH + kGap;

// The screen at a third of its size into the sheet (RGB24 rows) at (x, y), each sheet pixel
// the mean of the nine screen pixels it stands for.
void Thumbnail(unsigned char* sheet, int stride, int x, int y) {
    SDL_PixelFormat* f = theScreen->surface->format;
    for (int ty = 0; ty < kThumbH; ++ty)
        for (int tx = 0; tx < kThumbW; ++tx) {
            int r = 0, g = 0, b = 0;
            for (int dy = 0; dy < kScale; ++dy)
                for (int dx = 0; dx < kScale; ++dx) {
                    Uint8 cr, cg, cb;
                    SDL_GetRGB(theScreen->GetPixel(tx * kScale + dx, ty * kScale + dy), f, &cr, &cg,
                               &cb);
                    r += cr, g += cg, b += cb;
                }
            const int n = kScale * kScale;
            auto* px = reinterpret_cast<uint32_t*>(sheet + (y + ty) * stride) + x + tx;
            *px = uint32_t(r / n) << 16 | uint32_t(g / n) << 8 | uint32_t(b / n);
        }
}

// The silhouette alone on its squared paper.
void DrawSilhouette(TPuzzleContext& p) {
    p.DrawPaper();
    for (TFiguraGeometrica* t : p.targets)
        t->Render();
}

// Every piece laid in its place: where it was built before the play layout moved it aside.
void Solve(TPuzzleContext& p) {
    for (TFiguraGeometrica* f : p.pieces)
        f->MoveTo(f->homeX - p.layout.PieceShiftX(), f->homeY - p.layout.PieceShiftY());
    p.DrawBoard();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: puzzlesheet OUTPUT.png\n");
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "puzzlesheet: %s\n", SDL_GetError());
        return 1;
    }
    theScreen = new TScreen(640, 480, 16, 0);
    // The silhouette as the child sees it with the edges of its figures on; a fixed seed
    // gives the same sheet at every build.
    theProfile.puzzleTargetEdges = 1;
    std::srand(1);

    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kSheetW, kSheetH);
    cairo_surface_flush(sheet);
    unsigned char* pixels = cairo_image_surface_get_data(sheet);
    const int stride = cairo_image_surface_get_stride(sheet);
    for (int y = 0; y < kSheetH; ++y)
        for (int x = 0; x < kSheetW; ++x)
            reinterpret_cast<uint32_t*>(pixels + y * stride)[x] = 0x5A5A5A;

    int failures = 0;
    for (int level = 1; level <= kLevels; ++level) {
        TPuzzleContext p;
        p.table = puzzle::TableForLevel(level);
        p.index = puzzle::BuildPuzzleIndex(p.table);
        if (int(p.index.size()) != kPuzzles) {
            std::fprintf(stderr, "puzzlesheet: level %d holds %d puzzles, not %d\n", level,
                         int(p.index.size()), kPuzzles);
            ++failures;
        }
        for (int n = 0; n < int(p.index.size()) && n < kPuzzles; ++n) {
            p.current = n;
            p.BuildPuzzle(n, true);
            const int x = kGap + (level - 1) * kCellW, y = kGap + n * kCellH;
            DrawSilhouette(p);
            Thumbnail(pixels, stride, x, y);
            Solve(p);
            Thumbnail(pixels, stride, x + kThumbW + kGap, y);
            if (!p.Solved()) {
                std::fprintf(stderr, "puzzlesheet: level %d puzzle %d is not solved\n", level,
                             n + 1);
                ++failures;
            }
        }
    }
    cairo_surface_mark_dirty(sheet);
    // A sheet with an unsolved puzzle goes beside the output, so that the build that
    // failed leaves no sheet that looks finished.
    const std::string path = failures ? std::string(argv[1]) + ".failed.png" : argv[1];
    const cairo_status_t written = cairo_surface_write_to_png(sheet, path.c_str());
    cairo_surface_destroy(sheet);
    delete theScreen;
    theScreen = nullptr;
    SDL_Quit();
    if (written != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "puzzlesheet: cannot write %s: %s\n", path.c_str(),
                     cairo_status_to_string(written));
        return 1;
    }
    return failures ? 1 : 0;
}
