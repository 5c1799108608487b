// The walk scene before the basket game: how long it walks, where it stops, the fall, and the
// skip by Space, on the program clock of the real main loop.
#include "game_fixture.h"

#include "activities/basket/basket_game.h"
#include "activities/walk/walk_scene.h"
#include "data/current_user.h"
#include "data/profile.h"

namespace {

class WalkTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        theProfile.schoolClass = 1;
        registeredActivities = true;
        theProfile.walkIntro = 1;
        theProfile.soundEffects = 0;
        theProfile.messageSounds = 0;
        h->SetMsPerFrame(10);
    }
    TWalkContext* Walk() { return Game() ? dynamic_cast<TWalkContext*>(Game()->child) : nullptr; }
    bool InBasketGame() {
        return Game() && dynamic_cast<TBasketContext*>(Game()->child) != nullptr;
    }
};

TEST_F(WalkTest, WalksNinetyStepsStopsAtMinus625ThenFallsSpeaksAndHandsOver) {
    StartGame();
    ASSERT_NE(Walk(), nullptr);
    ASSERT_TRUE(h->RunUntil([&] { return Walk()->phase == 3; }, 3000));
    const Uint32 start = Now();
    ASSERT_TRUE(h->RunUntil([&] { return Walk()->phase == 4; }, 5000));
    const Uint32 walked = Now() - start;
    TWalkContext* w = Walk();
    // The step that would pass -640 is taken back: the walk ends on frame 1 at -625, after
    // 8 rounds of the 11 frames and two more steps, one every 150 ms.
    EXPECT_EQ(w->scroll, -625);
    EXPECT_EQ(w->frame, 1);
    EXPECT_GE(walked, 90u * 150u);
    EXPECT_LT(walked, 90u * 150u + 90u * 20u);
    // Every figure comes to rest on the ground; the circle rolls out to the right.
    ASSERT_TRUE(h->RunUntil([&] { return Walk()->phase == 5; }, 5000));
    for (const TFallingFigure& f : w->fall)
        EXPECT_EQ(f.y, 400);
    EXPECT_GT(w->fall[2].x, 604);
    ASSERT_TRUE(h->RunUntil([&] { return InBasketGame(); }, 3000));
}

TEST_F(WalkTest, SpaceSkipsToTheBasketGameFromAnyPhase) {
    for (int phase : {2, 3, 4}) {
        SCOPED_TRACE(phase);
        StartGame();
        ASSERT_TRUE(h->RunUntil([&] { return Walk() && Walk()->phase >= phase; }, 20000));
        h->PressKey(SDLK_SPACE, KMOD_NONE, ' ');
        Frames(3);
        EXPECT_TRUE(InBasketGame());
        EXPECT_EQ(PointerHideCount(), 1); // the basket game's own hiding, not the walk's
        Leave(true);
        ASSERT_TRUE(InMainMenu());
        EXPECT_EQ(PointerHideCount(), 0);
    }
}

} // namespace
