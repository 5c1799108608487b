// Every shipped puzzle on the real screen: built for play, its pieces lie inside the pieces
// area; put in their places they hide the whole silhouette, and each piece is needed for
// that (no piece hides under the others). Writes the contact sheet of all thirty puzzles
// (the board as the child first sees it beside the solved picture) into the build folder.
#include "activities/game_fixture.h"

#include <SDL.h>

#include <string>

#include "activities/puzzle/puzzle_context.h"
#include "activities/puzzle/puzzle_dialogs.h"
#include "data/current_user.h"
#include "data/profile.h"
#include "geometry/figura.h"
#include "gfx/screen.h"

namespace {

constexpr int kScale = 3; // the sheet shows the screen at a third of its size
constexpr int kThumbW = 640 / kScale, kThumbH = 480 / kScale, kGap = 8;
constexpr int kCellW = 2 * kThumbW + 3 * kGap, kCellH = kThumbH + kGap;

class ShippedPuzzles : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        registeredActivities = true;
        theProfile.schoolClass = 3;
        theProfile.puzzleTargetEdges = 1;
        theProfile.soundEffects = 0;
        theProfile.messageSounds = 0;
        h->SetMsPerFrame(10);
        sheet = SDL_CreateRGBSurface(SDL_SWSURFACE, 3 * kCellW + kGap, 10 * kCellH + kGap, 24,
                                     0xFF0000, 0x00FF00, 0x0000FF, 0);
        SDL_FillRect(sheet, nullptr, SDL_MapRGB(sheet->format, 90, 90, 90));
    }
    void TearDown() override {
        SDL_FreeSurface(sheet);
        GameTest::TearDown();
    }

    TPuzzleContext* Puzzle() {
        return Game() ? dynamic_cast<TPuzzleContext*>(Game()->child) : nullptr;
    }

    // Puzzle n of the level on the board, as the child starts it.
    TPuzzleContext* Start(int level, int n) {
        theProfile.levelChoice = level;
        StartGame();
        TPuzzleContext* p = Puzzle();
        if (!p) return nullptr;
        for (int i = 0; i < n; ++i)
            Key(SDLK_DOWN);
        h->PressKey(SDLK_SPACE, KMOD_NONE, ' ');
        Frames(4);
        return p->playing && p->current == n ? p : nullptr;
    }

    // The screen at a third of its size into the sheet at (x, y).
    void Thumbnail(int x, int y) {
        SDL_PixelFormat* f = theScreen->surface->format;
        for (int ty = 0; ty < kThumbH; ++ty)
            for (int tx = 0; tx < kThumbW; ++tx) {
                int r = 0, g = 0, b = 0;
                for (int dy = 0; dy < kScale; ++dy)
                    for (int dx = 0; dx < kScale; ++dx) {
                        Uint8 cr, cg, cb;
                        SDL_GetRGB(theScreen->GetPixel(tx * kScale + dx, ty * kScale + dy), f, &cr,
                                   &cg, &cb);
                        r += cr, g += cg, b += cb;
                    }
                const int n = kScale * kScale;
                SDL_Rect px{Sint16(x + tx), Sint16(y + ty), 1, 1};
                SDL_FillRect(sheet, &px,
                             SDL_MapRGB(sheet->format, Uint8(r / n), Uint8(g / n), Uint8(b / n)));
            }
    }

    // The silhouette figure a piece belongs to: the same shape at its place.
    static TFiguraGeometrica* TargetOf(TPuzzleContext* p, TFiguraGeometrica* piece) {
        for (TFiguraGeometrica* t : p->targets)
            if (t->originX + p->layout.PieceShiftX() == piece->homeX &&
                t->originY + p->layout.PieceShiftY() == piece->homeY &&
                t->vertexCount == piece->vertexCount)
                return t;
        return nullptr;
    }

    SDL_Surface* sheet = nullptr;
};

TEST_F(ShippedPuzzles, EachPuzzleIsSolvableAndNeedsEveryPiece) {
    for (int level = 1; level <= 3; ++level) {
        for (int n = 0; n < 10; ++n) {
            SCOPED_TRACE("level " + std::to_string(level) + " puzzle " + std::to_string(n + 1));
            TPuzzleContext* p = Start(level, n);
            ASSERT_NE(p, nullptr);
            const puzzle::Layout& l = p->layout;
            for (TFiguraGeometrica* f : p->pieces) {
                EXPECT_GE(f->originX + f->x1 + 2, l.x0 * l.cell);
                EXPECT_GE(f->originY + f->y1 + 2, l.y0 * l.cell);
                EXPECT_LE(f->originX + f->x2 - 2, std::min(639, l.x1 * l.cell));
                EXPECT_LE(f->originY + f->y2 - 2, std::min(479, l.y1 * l.cell));
            }
            // The silhouette itself lies on the screen.
            for (TFiguraGeometrica* t : p->targets) {
                EXPECT_GE(t->originX + t->x1 + 2, 0);
                EXPECT_GE(t->originY + t->y1 + 2, 0);
                EXPECT_LE(t->originX + t->x2 - 2, 639);
                EXPECT_LE(t->originY + t->y2 - 2, 479);
            }
            const int x = kGap + (level - 1) * kCellW, y = kGap + n * kCellH;
            Thumbnail(x, y);
            EXPECT_FALSE(p->Solved());
            for (TFiguraGeometrica* f : p->pieces) {
                TFiguraGeometrica* t = TargetOf(p, f);
                ASSERT_NE(t, nullptr);
                f->MoveTo(t->originX, t->originY);
            }
            p->DrawBoard();
            EXPECT_TRUE(p->Solved());
            Thumbnail(x + kThumbW + kGap, y);
            for (size_t i = 0; i < p->pieces.size(); ++i) {
                TFiguraGeometrica* f = p->pieces[i];
                f->MoveTo(f->originX + 2000, f->originY);
                p->DrawBoard();
                EXPECT_FALSE(p->Solved()) << "piece " << i << " is not needed";
                f->MoveTo(f->originX - 2000, f->originY);
            }
        }
    }
    const std::string path = std::string(MERO_BINARY_DIR) + "/puzzle-contact-sheet.bmp";
    EXPECT_EQ(SDL_SaveBMP(sheet, path.c_str()), 0) << path;
}

} // namespace
