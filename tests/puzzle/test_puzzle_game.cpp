// Class 3 played through the real main loop: the choice dialog's paging, a puzzle solved by
// injected drags with its log records and the success animation, the solved test looking at
// the screen, the switch-steered pointer, printing, and a bounded run of random input.
#include "activities/game_fixture.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "activities/puzzle/puzzle_context.h"
#include "activities/puzzle/puzzle_dialogs.h"
#include "data/current_user.h"
#include "data/profile.h"
#include "geometry/figura.h"
#include "gfx/actor.h"
#include "gfx/screen.h"

namespace {

class PuzzleTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        registeredActivities = true;
        theProfile.schoolClass = 3;
        theProfile.levelChoice = 1;
        theProfile.dragMode = 1;
        theProfile.saveResults = 1;
        theProfile.puzzleTargetEdges = 1;
        // Silent: the sounds then last their length on the program clock, not in real time.
        theProfile.soundEffects = 0;
        theProfile.messageSounds = 0;
        h->SetMsPerFrame(10);
        std::srand(5);
    }

    TPuzzleContext* Puzzle() {
        return Game() ? dynamic_cast<TPuzzleContext*>(Game()->child) : nullptr;
    }
    TDialogSceltaPuzzle* Choice() {
        TPuzzleContext* p = Puzzle();
        return p ? dynamic_cast<TDialogSceltaPuzzle*>(p->topDialog) : nullptr;
    }
    // Starts the game and waits for the choice dialog.
    void StartToChoice() {
        StartGame();
        ASSERT_NE(Puzzle(), nullptr);
        ASSERT_NE(Choice(), nullptr);
    }
    // Space in the choice dialog: the current puzzle goes on the board.
    void Play() {
        ASSERT_NE(Choice(), nullptr);
        h->PressKey(SDLK_SPACE, KMOD_NONE, ' ');
        Frames(4);
        ASSERT_TRUE(Puzzle()->playing);
        ASSERT_EQ(Puzzle()->topDialog, nullptr);
    }

    // A point of the figure as it stands, away from its edges where one exists.
    static TVertex Inside(TFiguraGeometrica* f) {
        const int cx = f->originX, cy = f->originY;
        if (f->ContainsPoint(cx, cy)) return TVertex{cx, cy};
        for (int y = f->originY + f->y1; y <= f->originY + f->y2; ++y)
            for (int x = f->originX + f->x1; x <= f->originX + f->x2; ++x)
                if (f->ContainsPoint(x, y) && f->ContainsPoint(x + 2, y) &&
                    f->ContainsPoint(x, y + 2) && f->ContainsPoint(x - 2, y) &&
                    f->ContainsPoint(x, y - 2))
                    return TVertex{x, y};
        ADD_FAILURE() << "no point inside the figure";
        return TVertex{cx, cy};
    }

    // Takes the piece with a press (and release) and puts it down so that its origin lands
    // on (x, y), the way dragMode asks.
    void Carry(TFiguraGeometrica* f, int x, int y) {
        TPuzzleContext* p = Puzzle();
        const TVertex at = Inside(f);
        h->MoveMouse(at.x, at.y);
        h->MouseDown();
        Frames(2);
        ASSERT_EQ(p->carried, f);
        EXPECT_EQ(p->pieces.back(), f); // drawn on top
        if (theProfile.dragMode == 1) {
            h->MouseUp();
            Frames(1);
        }
        h->MoveMouse(x - p->grabX, y - p->grabY);
        Frames(2);
        EXPECT_EQ(f->originX, x);
        EXPECT_EQ(f->originY, y);
        if (theProfile.dragMode == 1) h->MouseDown();
        h->MouseUp();
        Frames(2);
        EXPECT_EQ(p->carried, nullptr);
    }
    // Every piece carried to its place in the silhouette.
    void SolveByMouse() {
        std::vector<TFiguraGeometrica*> all = Puzzle()->pieces;
        for (TFiguraGeometrica* f : all) {
            ASSERT_EQ(Puzzle()->success, nullptr) << "solved before the last piece";
            Carry(f, TargetOf(f)->originX, TargetOf(f)->originY);
        }
    }
    // The silhouette figure a piece belongs to: the same shape at its place.
    TFiguraGeometrica* TargetOf(TFiguraGeometrica* piece) {
        TPuzzleContext* p = Puzzle();
        const puzzle::Layout& l = p->layout;
        for (TFiguraGeometrica* t : p->targets)
            if (t->originX + l.PieceShiftX() == piece->homeX &&
                t->originY + l.PieceShiftY() == piece->homeY &&
                t->vertexCount == piece->vertexCount)
                return t;
        ADD_FAILURE() << "a piece without its place";
        return piece;
    }
    // Puts every piece in its place and draws the board.
    void PlaceAll() {
        for (TFiguraGeometrica* f : Puzzle()->pieces) {
            TFiguraGeometrica* t = TargetOf(f);
            f->MoveTo(t->originX, t->originY);
        }
        Puzzle()->DrawBoard();
    }

    // Escape in the choice dialog is its close button, which presses on the key's release:
    // the leave question opens a frame later and gets its answer inside its own loop.
    void LeaveChoice(bool yes) {
        h->PressKey(SDLK_ESCAPE, KMOD_NONE, 27);
        Later(4, [this, yes] {
            if (yes)
                h->PressKey(SDLK_s, KMOD_NONE, 's');
            else
                h->PressKey(SDLK_n, KMOD_NONE, 'n');
        });
        Frames(10);
    }

    // (type, number) of the puzzle's records (12 with its title number, 13).
    std::vector<std::pair<uint32_t, int>> PuzzleRecords() {
        std::vector<std::pair<uint32_t, int>> out;
        for (const LogEntry& e : LogEntries()) {
            if (e.kind != kLogPuzzleStart && e.kind != kLogPuzzleSolved) continue;
            int n = -1;
            if (e.length == 4) std::memcpy(&n, e.data, 4);
            out.push_back({e.kind, n});
        }
        return out;
    }
};

TEST_F(PuzzleTest, PagingWrapsAroundAndTheTitleFollowsTheLevel) {
    theProfile.levelChoice = 2;
    StartToChoice();
    TPuzzleContext* p = Puzzle();
    const int count = int(p->index.size());
    ASSERT_EQ(count, 10);
    EXPECT_EQ(p->current, 0);
    EXPECT_EQ(p->TitleNumber(), 11);
    Key(SDLK_UP); // previous on the first: the last
    EXPECT_EQ(p->current, count - 1);
    EXPECT_EQ(p->TitleNumber(), 20);
    Key(SDLK_DOWN); // next on the last: the first
    EXPECT_EQ(p->current, 0);
    Key(SDLK_DOWN);
    EXPECT_EQ(p->current, 1);
    // The preview is the puzzle shown: its pieces inside the preview box.
    ASSERT_FALSE(p->pieces.empty());
    EXPECT_TRUE(p->targets.empty());
    for (TFiguraGeometrica* f : p->pieces) {
        EXPECT_GE(f->originX + f->x1 + 2, 170);
        EXPECT_LE(f->originX + f->x2 - 2, 370);
        EXPECT_GE(f->originY + f->y1 + 2, 150);
        EXPECT_LE(f->originY + f->y2 - 2, 350);
    }
    // Escape in the choice dialog is its close button: the leave question.
    LeaveChoice(false);
    EXPECT_NE(Choice(), nullptr);
    LeaveChoice(true);
    EXPECT_TRUE(InMainMenu());
}

TEST_F(PuzzleTest, SolvedByDragsWithBothDragModesThenTheChoiceAgain) {
    for (int mode : {1, 2}) {
        SCOPED_TRACE(mode);
        theProfile.dragMode = mode;
        StartToChoice();
        Key(SDLK_DOWN);
        Key(SDLK_DOWN); // the sailing boat
        Play();
        TPuzzleContext* p = Puzzle();
        ASSERT_NE(thePointer, nullptr);
        EXPECT_EQ(thePointer->image, p->hands[0]); // the free hand
        // Escape does nothing during play.
        Key(SDLK_ESCAPE, 27);
        EXPECT_TRUE(p->playing);
        // Every piece lies in the pieces area, none on the silhouette yet.
        EXPECT_FALSE(p->Solved());
        SolveByMouse();
        ASSERT_NE(p->success, nullptr);
        EXPECT_EQ(PointerHideCount(), 1);
        EXPECT_EQ(p->success->x, 100);
        EXPECT_EQ(p->success->y, 10);
        // Keys and clicks during the animation change nothing.
        Key(SDLK_SPACE, ' ');
        h->Click(300, 300);
        ASSERT_TRUE(h->RunUntil([&] { return p->frame == 16; }, 200));
        ASSERT_TRUE(h->RunUntil([&] { return p->success == nullptr; }, 800));
        // Back to the choice, on the same puzzle, the pointer shown again.
        ASSERT_NE(Choice(), nullptr);
        EXPECT_EQ(p->current, 2);
        EXPECT_EQ(PointerHideCount(), 0);
        const auto records = PuzzleRecords();
        ASSERT_GE(records.size(), 2u);
        using Records = std::vector<std::pair<uint32_t, int>>;
        EXPECT_EQ(Records(records.end() - 2, records.end()),
                  (Records{{kLogPuzzleStart, 3}, {kLogPuzzleSolved, -1}}));
        LeaveChoice(true);
        ASSERT_TRUE(InMainMenu());
    }
}

// The solved test reads the screen: what counts is whether any sampled pixel of the
// silhouette still shows, not which piece lies where.
TEST_F(PuzzleTest, SolvedTestLooksAtTheSilhouetteOnTheScreen) {
    struct Case {
        const char* what;
        int edges;
        int dx, dy; // shift of piece 0 from its place
        bool remove;
        bool solved;
    } cases[] = {
        {"all in place", 1, 0, 0, false, true},
        {"all in place, no edges", 0, 0, 0, false, true},
        {"one piece a pixel off", 1, 1, 0, false, true},
        {"one piece a pixel up, no edges", 0, 0, -1, false, true},
        {"one piece a cell off", 1, -1000, 0, false, false},
        {"one piece missing", 1, 0, 0, true, false},
        {"one piece missing, no edges", 0, 0, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        theProfile.puzzleTargetEdges = uint8_t(c.edges);
        StartToChoice();
        Key(SDLK_DOWN);
        Key(SDLK_DOWN);
        Key(SDLK_DOWN); // the fir tree: triangles with slanted edges over a trunk
        Play();
        TPuzzleContext* p = Puzzle();
        PlaceAll();
        TFiguraGeometrica* f = p->pieces[0];
        const int dx = c.dx == -1000 ? p->layout.cell : c.dx;
        f->MoveTo(f->originX + dx, f->originY + c.dy);
        if (c.remove) {
            delete f;
            p->pieces.erase(p->pieces.begin());
        }
        p->DrawBoard();
        EXPECT_EQ(p->Solved(), c.solved);
    }
}

TEST_F(PuzzleTest, APieceOverTheWrongPlaceThatCoversTheSilhouetteSolvesIt) {
    StartToChoice();
    Play(); // the signpost: pole and knob are both brown rectangles
    TPuzzleContext* p = Puzzle();
    PlaceAll();
    // A large piece (the board) moved over the knob's place leaves the board's place open.
    TFiguraGeometrica* board = nullptr;
    for (TFiguraGeometrica* f : p->pieces)
        if (f->vertexCount == 4 && f->shape == kShapeQuadrilateral &&
            (!board || f->x2 - f->x1 > board->x2 - board->x1))
            board = f;
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(p->Solved());
    board->MoveTo(board->originX, board->originY + 5 * p->layout.cell);
    p->DrawBoard();
    EXPECT_FALSE(p->Solved());
    // Every piece off, then one big white-filled rectangle over the whole silhouette.
    for (TFiguraGeometrica* f : p->pieces)
        f->MoveTo(f->originX + 2000, f->originY);
    p->DrawBoard();
    EXPECT_FALSE(p->Solved());
    theScreen->FillRect(0, 0, 639, 479, theScreen->MapColor(15));
    EXPECT_TRUE(p->Solved());
}

// The switch-steered pointer: the space bar as a switch moves and clicks the pointer in
// pointer mode; here the game's pointer mode is on, and its clicks carry the pieces.
TEST_F(PuzzleTest, PointerModeClicksCarryPieces) {
    theProfile.dragMode = 2;
    StartToChoice();
    Play();
    TPuzzleContext* p = Puzzle();
    // A pointer-mode click arrives as press and release in one record.
    std::vector<TFiguraGeometrica*> all = p->pieces;
    for (TFiguraGeometrica* f : all) {
        const TVertex at = Inside(f);
        h->MoveMouse(at.x, at.y);
        Frames(1);
        h->MouseDown();
        h->MouseUp();
        Frames(1);
        ASSERT_EQ(p->carried, f);
        TFiguraGeometrica* t = TargetOf(f);
        h->MoveMouse(t->originX - p->grabX, t->originY - p->grabY);
        Frames(1);
        h->MouseDown();
        h->MouseUp();
        Frames(2);
        ASSERT_EQ(p->carried, nullptr);
    }
    EXPECT_NE(p->success, nullptr);
}

// Children press everything: random clicks, drags out of the window, keys (Escape and the
// leave question's answers among them) for a bounded number of frames, over the choice
// dialog, the print dialog, play and the success animation, without a crash or a stuck state.
TEST_F(PuzzleTest, RandomInputNeverBreaksThePuzzle) {
    for (int mode : {1, 2}) {
        theProfile.dragMode = mode;
        StartToChoice();
        std::srand(unsigned(17 + mode));
        // Besides the usual input, the pointer goes to a piece of the board when there is one.
        FeedRandomInput(3000,
                        {{SDLK_SPACE},
                         {SDLK_ESCAPE},
                         {SDLK_n},
                         {SDLK_UP},
                         {SDLK_DOWN},
                         {SDLK_TAB},
                         {SDLK_RETURN},
                         {SDLK_LEFT}},
                        7, [this] {
                            if (TPuzzleContext* p = Puzzle())
                                if (p->playing && !p->pieces.empty()) {
                                    TFiguraGeometrica* f =
                                        p->pieces[size_t(std::rand()) % p->pieces.size()];
                                    h->MoveMouse(f->originX, f->originY);
                                }
                        });
        while (RandomInputLeft() && !InMainMenu()) {
            Frames(1);
            TPuzzleContext* p = Puzzle();
            if (p && p->active) {
                ASSERT_TRUE(p->carried == nullptr || p->playing);
                ASSERT_TRUE(p->success == nullptr || !p->playing);
                ASSERT_GE(p->current, 0);
                ASSERT_LT(p->current, int(p->index.size()));
                if (p->playing) {
                    for (TFiguraGeometrica* f : p->pieces)
                        ASSERT_TRUE(f->ContainsPoint(f->originX, f->originY) ||
                                    f->shape != kShapeCircle);
                }
            }
        }
        Frames(16);
        h->OnFrame(nullptr);
        Frames(200); // what is still queued, an animation that is running
        if (!InMainMenu()) {
            TPuzzleContext* p = Puzzle();
            ASSERT_NE(p, nullptr);
            // Never stuck: from play the puzzle can still be solved or left.
            if (p->carried) {
                h->MouseDown();
                h->MouseUp();
                Frames(2);
            }
            ASSERT_EQ(p->carried, nullptr);
            if (p->playing) {
                PlaceAll();
                EXPECT_TRUE(p->Solved());
            }
        }
    }
}

} // namespace
