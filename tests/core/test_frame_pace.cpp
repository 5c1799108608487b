// The rest between frames: 1 ms while anything goes on, longer when the program is idle,
// and never past a moment that a wait on the program clock is due at.
#include <gtest/gtest.h>

#include <functional>

#include "core/clock.h"
#include "core/frame_pace.h"
#include "gfx/screen.h"
#include "harness/harness.h"

namespace {

// A context whose Idle runs whatever the test gives it.
class Waiter : public TContext {
  public:
    void Idle() override {
        if (onIdle) onIdle();
    }
    std::function<void()> onIdle;
};

class FramePaceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        waiter = new Waiter();
        h.SetFirstContext(waiter);
        h.RunFrames(3); // the first frames draw the pointer
    }
    Uint32 RestAfterOneFrame() {
        h.RunFrames(1);
        return MeroHarness::LastRestMs();
    }
    MeroHarness h;
    Waiter* waiter = nullptr;
};

TEST_F(FramePaceTest, AnIdleProgramRestsLongerAndAnyActivityBringsBackOneMillisecond) {
    EXPECT_EQ(RestAfterOneFrame(), kQuietRestMs);
    struct Case {
        const char* what;
        std::function<void()> make;
    } cases[] = {
        {"key press", [&] { h.KeyDown(SDLK_a, KMOD_NONE, 'a'); }},
        {"key held", [] {}},
        {"key release", [&] { h.KeyUp(SDLK_a, KMOD_NONE, 'a'); }},
        {"pointer motion", [&] { h.MoveMouse(200, 100); }},
        {"button press", [&] { h.MouseDown(); }},
        {"button held", [] {}},
        {"button release", [&] { h.MouseUp(); }},
        {"command queued", [] { PostCommand(99); }},
        {"drawing", [] { theScreen->FillRectDirty(5, 5, 9, 9, 8); }},
    };
    for (const Case& c : cases) {
        c.make();
        EXPECT_EQ(RestAfterOneFrame(), 1u) << c.what;
    }
    // The command posted above reached its frame; then all is quiet again.
    h.RunFrames(2);
    EXPECT_EQ(RestAfterOneFrame(), kQuietRestMs);
}

TEST_F(FramePaceTest, AQuietFrameNeverRestsPastAWaitThatFallsDue) {
    const Uint32 start = Now();
    Uint32 limit = 0;
    bool done = false;
    waiter->onIdle = [&] { done = Elapsed(start, limit); };
    // Each frame advances the clock by 1 ms; the wait is due after limit + 1 ms.
    struct Case {
        Uint32 limit;
        Uint32 rest;
    } cases[] = {{1000, kQuietRestMs}, {0, kQuietRestMs}};
    for (const Case& c : cases) {
        limit = c.limit;
        EXPECT_EQ(RestAfterOneFrame(), c.rest) << c.limit;
    }
    // Waits that end 1 and 2 ms after the frame's Idle (each frame first moves the clock on
    // by 1 ms): the rest ends with them; then the wait is over.
    limit = Now() + 1 - start;
    EXPECT_EQ(RestAfterOneFrame(), 1u);
    EXPECT_FALSE(done);
    limit = Now() + 1 - start + 1;
    EXPECT_EQ(RestAfterOneFrame(), 2u);
    EXPECT_FALSE(done);
    h.AdvanceClock(1);
    h.RunFrames(1);
    EXPECT_TRUE(done);
}

TEST(Deadlines, ElapsedRemembersTheNearestWaitNotYetOver) {
    static Uint32 ticks;
    ticks = 0xFFFFFF00u; // close to the wrap of the clock
    SetTickSource([] { return ticks; });
    ResetClock();
    const Uint32 t = Now();
    EXPECT_EQ(TakeTimeToDeadline(), kNoDeadline);
    EXPECT_FALSE(Elapsed(t, 500));
    EXPECT_FALSE(Elapsed(t, 200));
    EXPECT_TRUE(Elapsed(t - 300, 200)); // over: no deadline
    EXPECT_FALSE(Elapsed(t, 900));
    EXPECT_EQ(TakeTimeToDeadline(), 201u);
    EXPECT_EQ(TakeTimeToDeadline(), kNoDeadline); // taken once
    EXPECT_FALSE(Elapsed(t, 200));
    ticks += 300; // across the wrap, and past the deadline
    EXPECT_EQ(TakeTimeToDeadline(), 0u);
    SetTickSource(nullptr);
}

} // namespace
