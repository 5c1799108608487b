// Class 1 played through the real main loop: the demonstration, three stages sorted with the
// mouse (right, wrong and outside drops, the second try), the game log they write, the two
// drag modes, and a bounded run of random input.
#include "game_fixture.h"

#include <cstdlib>
#include <cstring>
#include <set>

#include "activities/basket/basket_game.h"
#include "core/app.h"
#include "data/current_user.h"
#include "data/profile.h"
#include "geometry/figura.h"

namespace {

class BasketTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        theProfile.schoolClass = 1;
        registeredActivities = true;
        theProfile.walkIntro = 0;
        theProfile.dragMode = 1;
        theProfile.saveResults = 1;
        // Silent: the sounds then last their length on the program clock, not in real time.
        theProfile.soundEffects = 0;
        theProfile.messageSounds = 0;
        h->SetMsPerFrame(10);
        std::srand(7);
    }

    TBasketContext* Basket() {
        return Game() ? dynamic_cast<TBasketContext*>(Game()->child) : nullptr;
    }
    // Runs until the game waits for the child in phase 5 (or the given phase), silent.
    ::testing::AssertionResult WaitPhase(int phase, int maxFrames = 6000) {
        if (h->RunUntil(
                [&] {
                    TBasketContext* b = Basket();
                    return b && b->phase == phase && b->talk == 0;
                },
                maxFrames))
            return ::testing::AssertionSuccess();
        TBasketContext* b = Basket();
        if (!b) return ::testing::AssertionFailure() << "no basket game";
        return ::testing::AssertionFailure()
               << "phase " << b->phase << " talk " << b->talk << " check " << b->checkState
               << " basket " << b->checkBasket << " index " << b->checkIndex << " step "
               << b->checkStep << " remaining " << b->remaining << " animating " << b->animating;
    }
    bool WaitSorting() { return WaitPhase(5); }

    // A point of the figure as it stands.
    static TVertex Inside(TFiguraGeometrica* f) {
        for (int y = f->originY + f->y1; y <= f->originY + f->y2; ++y)
            for (int x = f->originX + f->x1; x <= f->originX + f->x2; ++x)
                if (f->ContainsPoint(x, y)) return TVertex{x, y};
        ADD_FAILURE() << "no point inside the figure";
        return TVertex{f->originX, f->originY};
    }

    // Takes figure i with a click and drops it with a click where its origin lands on
    // (x, y); waits until it has fallen into a basket or gone home.
    void Carry(int i, int x, int y) {
        TBasketContext* b = Basket();
        ASSERT_NE(b, nullptr);
        TFiguraGeometrica* f = b->figures[i];
        ASSERT_TRUE(f->shown);
        const TVertex p = Inside(f);
        h->MoveMouse(p.x, p.y);
        h->MouseDown();
        h->MouseUp();
        Frames(3);
        ASSERT_EQ(b->carried, f);
        h->MoveMouse(x - b->grabX, y - b->grabY);
        Frames(2);
        EXPECT_EQ(f->originX, x);
        h->MouseDown();
        h->MouseUp();
        Frames(3);
        EXPECT_EQ(b->carried, nullptr);
        ASSERT_TRUE(h->RunUntil([&] { return !b->animating; }, 500));
    }
    void Drop(int i, int basket) {
        const TBasket* bk = Basket()->baskets[basket - 1];
        Carry(i, bk->CentreX(), bk->CentreY());
    }
    static int WrongBasket(const TFiguraGeometrica* f) { return f->family % 4 + 1; }

    // (type, number) of the activity's records (types 4 to 7).
    std::vector<std::pair<uint32_t, int>> StageRecords() {
        std::vector<std::pair<uint32_t, int>> out;
        for (const LogEntry& e : LogEntries()) {
            if (e.kind < 4 || e.kind > 7) continue;
            int n = -1;
            if (e.length == 4) std::memcpy(&n, e.data, 4);
            out.push_back({e.kind, n});
        }
        return out;
    }
};

TEST_F(BasketTest, DemonstrationSortsFourFiguresIntoTheirBaskets) {
    StartGame();
    ASSERT_NE(Basket(), nullptr);
    EXPECT_EQ(PointerHideCount(), 1); // the hand shows the way instead
    ASSERT_TRUE(h->RunUntil([&] { return Basket()->phase == 3; }, 20000));
    TBasketContext* b = Basket();
    int sorted = 0;
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i < b->contentCount[k]; ++i) {
            EXPECT_EQ(b->contents[k][i]->family, k + 1);
            ++sorted;
        }
    EXPECT_EQ(sorted, 4);
    EXPECT_EQ(b->errors, 0);
    ASSERT_TRUE(WaitSorting());
    EXPECT_EQ(PointerHideCount(), 0);
    EXPECT_EQ(StageRecords(), (std::vector<std::pair<uint32_t, int>>{{4, 4}}));
}

TEST_F(BasketTest, WholeGameWithRightWrongAndOutsideDropsAndASecondTry) {
    StartGame();
    ASSERT_TRUE(WaitPhase(2));
    h->PressKey(SDLK_SPACE, KMOD_NONE, ' '); // skips the demonstration
    ASSERT_TRUE(WaitSorting());
    TBasketContext* b = Basket();
    ASSERT_EQ(b->count, 4);

    // Stage of 4: figure 0 into a wrong basket, the rest where they belong.
    TFiguraGeometrica* wrong = b->figures[0];
    Drop(0, WrongBasket(wrong));
    for (int i = 1; i < 4; ++i)
        Drop(i, b->figures[i]->family);
    // The check sets the wrong one aside and it goes home for the second try.
    ASSERT_TRUE(WaitPhase(5));
    EXPECT_FALSE(b->firstTry);
    EXPECT_EQ(b->remaining, 1);
    EXPECT_TRUE(wrong->shown);
    EXPECT_EQ(wrong->originX, wrong->homeX);
    EXPECT_EQ(wrong->originY, wrong->homeY);
    for (int i = 1; i < 4; ++i)
        EXPECT_FALSE(b->figures[i]->shown) << i;
    // Wrong again: the character puts it into its own basket and the stage ends.
    Drop(0, WrongBasket(wrong));
    ASSERT_TRUE(WaitPhase(5));
    ASSERT_EQ(b->count, 8);
    EXPECT_TRUE(b->firstTry);

    // Stage of 8, all right.
    for (int i = 0; i < 8; ++i)
        Drop(i, b->figures[i]->family);
    ASSERT_TRUE(WaitPhase(5));
    ASSERT_EQ(b->count, 12);

    // Stage of 12: one dropped outside every basket goes home and counts for nothing.
    TFiguraGeometrica* first = b->figures[0];
    Carry(0, 400, 200);
    EXPECT_TRUE(first->shown);
    EXPECT_EQ(first->originX, first->homeX);
    EXPECT_EQ(b->remaining, 12);
    EXPECT_EQ(b->placed, 0);
    for (int i = 0; i < 12; ++i)
        Drop(i, b->figures[i]->family);
    ASSERT_TRUE(h->RunUntil([&] { return InMainMenu(); }, 20000));

    EXPECT_EQ(
        StageRecords(),
        (std::vector<std::pair<uint32_t, int>>{
            {4, 4}, {5, 1}, {6, 1}, {7, -1}, {4, 8}, {5, 0}, {7, -1}, {4, 12}, {5, 0}, {7, -1}}));
}

TEST_F(BasketTest, DragModeDecidesWhichMouseButtonEventPutsTheFigureDown) {
    struct Case {
        int dragMode;
        bool byPress, byRelease;
    };
    const Case cases[] = {{1, true, false}, {2, false, true}, {0, false, false}, {3, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dragMode);
        theProfile.dragMode = c.dragMode;
        StartGame();
        h->PressKey(SDLK_SPACE, KMOD_NONE, ' ');
        ASSERT_TRUE(WaitSorting());
        TBasketContext* b = Basket();
        const TVertex p = Inside(b->figures[0]);
        h->MoveMouse(p.x, p.y);
        h->MouseDown();
        Frames(2);
        ASSERT_EQ(b->carried, b->figures[0]);
        h->MouseUp();
        Frames(2);
        EXPECT_EQ(b->carried == nullptr, c.byRelease);
        if (b->carried) {
            h->MouseDown();
            Frames(2);
            EXPECT_EQ(b->carried == nullptr, c.byPress);
        }
        Leave(true);
        ASSERT_TRUE(InMainMenu());
    }
}

// A child with one switch (the space bar) and automatic scanning plays the first stage: the
// scan moves the pointer from figure to figure and, with a figure carried, from basket to
// basket; the switch takes and puts down. The first figure goes into a wrong basket, so the
// second try is played by switch too.
TEST_F(BasketTest, OneSwitchWithAutomaticScanningPlaysAStage) {
    UseOneKeyboardSwitch(10); // a scan step every second
    StartGame();
    ASSERT_TRUE(WaitPhase(2));
    auto press = [this] {
        h->KeyDown(SDLK_SPACE, KMOD_NONE, ' ');
        Frames(3);
        h->KeyUp(SDLK_SPACE, KMOD_NONE, ' ');
        Frames(3);
    };
    press(); // the switch ends the demonstration
    ASSERT_TRUE(WaitSorting());
    TBasketContext* b = Basket();
    ASSERT_EQ(b->count, 4);
    EXPECT_EQ(b->selected, -1);
    int px = 0, py = 0;
    // Waits for the scan to point at figure i, takes it, waits for the scan to reach basket
    // `basket` and puts the figure down there.
    auto sort = [&](int i, int basket) {
        TFiguraGeometrica* f = b->figures[i];
        ASSERT_TRUE(h->RunUntil([&] { return b->selected == i; }, 2000)) << i;
        GetPointerPosition(px, py);
        EXPECT_EQ(px, f->homeX);
        EXPECT_EQ(py, f->homeY);
        press();
        ASSERT_EQ(b->carried, f);
        ASSERT_TRUE(h->RunUntil([&] { return b->target == basket; }, 2000)) << i;
        GetPointerPosition(px, py);
        EXPECT_EQ(px, b->baskets[basket - 1]->CentreX());
        EXPECT_EQ(py, b->baskets[basket - 1]->CentreY());
        EXPECT_EQ(f->originX, px);
        EXPECT_EQ(f->originY, py);
        press();
        EXPECT_EQ(b->carried, nullptr);
        ASSERT_TRUE(h->RunUntil([&] { return !b->animating; }, 500));
    };
    // Scanning goes round the figures still at home in slot order, the last back to the first.
    sort(2, b->figures[2]->family);
    sort(0, WrongBasket(b->figures[0]));
    sort(3, b->figures[3]->family);
    sort(1, b->figures[1]->family);
    ASSERT_TRUE(WaitSorting());
    ASSERT_FALSE(b->firstTry);
    ASSERT_EQ(b->remaining, 1);
    sort(0, b->figures[0]->family);
    ASSERT_TRUE(WaitSorting());
    EXPECT_EQ(b->count, 8);
    EXPECT_EQ(StageRecords(),
              (std::vector<std::pair<uint32_t, int>>{{4, 4}, {5, 1}, {6, 0}, {7, -1}, {4, 8}}));
}

TEST(BasketLayout, EveryStageHasDistinctColoursAndAStageOfTwelveEveryKind) {
    for (unsigned seed = 1; seed <= 20; ++seed) {
        std::srand(seed);
        for (int n : {4, 8, 12}) {
            TBasketContext b;
            b.LayOut(n);
            std::set<int> kinds, colours;
            for (int i = 0; i < n; ++i) {
                kinds.insert(b.kinds[i]);
                colours.insert(b.figures[i]->fillColour);
                EXPECT_TRUE(b.figures[i]->filled);
                EXPECT_EQ(b.figures[i]->outlineColour, 0);
            }
            EXPECT_EQ(int(kinds.size()), n);
            EXPECT_EQ(*kinds.rbegin(), n - 1);
            EXPECT_EQ(int(colours.size()), n);
        }
    }
}

// Every figure of every stage lies clear of the baskets' pictures below the grid and of the
// speech balloons' box above it (y 90), whatever kinds the slots get.
TEST_F(BasketTest, EveryStageLeavesTheBasketsAndTheBalloonFree) {
    StartGame();
    TBasketContext* b = Basket();
    ASSERT_NE(b, nullptr);
    const int basketTop = b->baskets[0]->drop.y1;
    for (unsigned seed = 1; seed <= 20; ++seed) {
        std::srand(seed);
        for (int n : {4, 8, 12}) {
            b->LayOut(n);
            for (int i = 0; i < n; ++i) {
                const TFiguraGeometrica* f = b->figures[i];
                EXPECT_LT(f->originY + f->y2, basketTop)
                    << "stage " << n << " kind " << b->kinds[i];
                EXPECT_GT(f->originY + f->y1, 90) << "stage " << n << " kind " << b->kinds[i];
            }
        }
    }
    Leave(true);
}

TEST(BasketPupils, LookTowardsThePointAndStayInsideTheEye) {
    const TBasketPupil big{98, 131, 98, 131, 3, 3};
    struct Case {
        int px, py, ox, oy;
    };
    // Straight right and left (same row), straight down and up, and a diagonal.
    const Case cases[] = {
        {300, 131, 2, 0}, {0, 131, -2, 0}, {98, 400, 0, 2}, {98, 0, 0, -2}, {398, 431, 2, 2}};
    for (const Case& c : cases) {
        int ox = 99, oy = 99;
        PupilOffset(big, c.px, c.py, &ox, &oy);
        EXPECT_EQ(ox, c.ox) << c.px << "," << c.py;
        EXPECT_EQ(oy, c.oy) << c.px << "," << c.py;
    }
}

// Children press everything: random clicks, drags out of the window, keys (Escape and the
// leave question's answers among them) for a bounded number of frames, without a crash and
// without a stuck state.
TEST_F(BasketTest, RandomInputNeverBreaksTheGame) {
    theProfile.dragMode = 2;
    StartGame();
    std::srand(11);
    FeedRandomInput(3000,
                    {{SDLK_SPACE}, {SDLK_ESCAPE}, {SDLK_n}, {SDLK_LEFT}, {SDLK_a}, {SDLK_TAB}});
    while (RandomInputLeft() && !InMainMenu()) {
        // (the hook counts the budget down, nested loops included)
        Frames(1);
        TBasketContext* b = Basket();
        if (b && b->active) {
            ASSERT_GE(b->remaining, 0);
            ASSERT_LE(b->remaining, b->count);
            ASSERT_TRUE(b->carried == nullptr || b->phase == 5);
        }
    }
    Frames(16);
    h->OnFrame(nullptr);
    Frames(30);                 // what is still queued
    EXPECT_FALSE(InMainMenu()); // no key of the run says yes to leaving
    // Still alive: the game goes on to the child's turn and can be left as ever.
    if (!InMainMenu()) {
        ASSERT_NE(Basket(), nullptr);
        Leave(true);
        EXPECT_TRUE(InMainMenu());
    }
}

// The same with one switch and automatic scanning: the switch pressed and let go at random
// moments (during the speeches, the demonstration, a fall, the check) and the mouse moved
// now and then, without a crash or a stuck state.
TEST_F(BasketTest, RandomSwitchPressesNeverBreakTheGame) {
    UseOneKeyboardSwitch(5);
    StartGame();
    std::srand(23);
    bool down = false;
    for (int frame = 0; frame < 4000 && !InMainMenu(); ++frame) {
        const int r = std::rand() % 40;
        if (r == 0) {
            if (down)
                h->KeyUp(SDLK_SPACE, KMOD_NONE, ' ');
            else
                h->KeyDown(SDLK_SPACE, KMOD_NONE, ' ');
            down = !down;
        } else if (r == 1) {
            h->MoveMouse(std::rand() % 800 - 80, std::rand() % 640 - 80);
        }
        Frames(1);
        TBasketContext* b = Basket();
        ASSERT_NE(b, nullptr);
        ASSERT_GE(b->remaining, 0);
        ASSERT_LE(b->remaining, b->count);
        ASSERT_TRUE(b->carried == nullptr || b->phase == 5);
        ASSERT_TRUE(b->selected < b->count);
    }
    if (down) h->KeyUp(SDLK_SPACE, KMOD_NONE, ' ');
    Frames(10);
    // Still playing, and it can be left as ever.
    TBasketContext* b = Basket();
    ASSERT_NE(b, nullptr);
    EXPECT_GT(b->phase, 2); // the switch ended the demonstration
    Leave(true);
    EXPECT_TRUE(InMainMenu());
}

} // namespace
