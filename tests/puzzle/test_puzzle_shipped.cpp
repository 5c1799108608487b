// Every shipped puzzle on the real screen: built for play, its pieces lie inside the pieces
// area; put in their places they hide the whole silhouette, and each piece is needed for
// that (no piece hides under the others). (The contact sheet of all thirty puzzles is drawn
// by the build: tools/puzzlesheet.)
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

    // The silhouette figure a piece belongs to: the same shape at its place.
    static TFiguraGeometrica* TargetOf(TPuzzleContext* p, TFiguraGeometrica* piece) {
        for (TFiguraGeometrica* t : p->targets)
            if (t->originX + p->layout.PieceShiftX() == piece->homeX &&
                t->originY + p->layout.PieceShiftY() == piece->homeY &&
                t->vertexCount == piece->vertexCount)
                return t;
        return nullptr;
    }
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
            EXPECT_FALSE(p->Solved());
            for (TFiguraGeometrica* f : p->pieces) {
                TFiguraGeometrica* t = TargetOf(p, f);
                ASSERT_NE(t, nullptr);
                f->MoveTo(t->originX, t->originY);
            }
            p->DrawBoard();
            EXPECT_TRUE(p->Solved());
            for (size_t i = 0; i < p->pieces.size(); ++i) {
                TFiguraGeometrica* f = p->pieces[i];
                f->MoveTo(f->originX + 2000, f->originY);
                p->DrawBoard();
                EXPECT_FALSE(p->Solved()) << "piece " << i << " is not needed";
                f->MoveTo(f->originX - 2000, f->originY);
            }
        }
    }
}

} // namespace
