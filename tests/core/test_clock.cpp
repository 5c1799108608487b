// The program clock, time strings and random numbers.
#include <gtest/gtest.h>

#include "core/clock.h"

namespace {

// Drives the program clock from a counter that moves only when a test adds to it, so every elapsed
// time is exact. The fixture installs the counter before it resets the clock, and a test that
// jumps the counter resets again before taking its start time. The time strings and random numbers
// are tested without the fixture.
Uint32 ticks = 0;
Uint32 TestTicks() {
    return ticks;
}

class ClockTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ticks = 10000;
        SetTickSource(TestTicks);
        ResetClock();
    }
    void TearDown() override { SetTickSource(nullptr); }
};

TEST_F(ClockTest, ElapsedIsStrictlyGreater) {
    Uint32 start = Now();
    ticks += 200;
    EXPECT_FALSE(Elapsed(start, 200));
    ticks += 1;
    EXPECT_TRUE(Elapsed(start, 200));
}

TEST_F(ClockTest, ElapsedSurvivesWrapAround) {
    ticks = 0xFFFFFFF0u;
    ResetClock();
    // Adding 0x30 wraps the counter to 0x20, yet the unsigned difference is still 0x30: more than
    // 0x20, but not more than 0x30.
    Uint32 start = Now();
    ticks += 0x30;
    EXPECT_TRUE(Elapsed(start, 0x20));
    EXPECT_FALSE(Elapsed(start, 0x30));
}

TEST_F(ClockTest, PausedTimeDoesNotCountAndNestedPausesAreOne) {
    Uint32 start = Now();
    ticks += 100;
    PauseClock();
    ticks += 5000;
    EXPECT_EQ(Now() - start, 100u);
    PauseClock(); // ignored
    ticks += 5000;
    ResumeClock();
    // Had the second pause replaced the first, only its 5000 ticks would be left out and this
    // would be 5100.
    EXPECT_EQ(Now() - start, 100u);
    ticks += 50;
    EXPECT_EQ(Now() - start, 150u);
    ResumeClock(); // not paused: nothing
    EXPECT_EQ(Now() - start, 150u);
}

TEST(TimeStrings, PadWithZeros) {
    char out[16];
    FormatTime(out, 9, 5, 3);
    EXPECT_STREQ(out, "09:05:03");
    FormatDate(out, 7, 3, 2005);
    EXPECT_STREQ(out, "07/03/2005");
    EXPECT_EQ(std::string(TimeString()).size(), 8u);
    EXPECT_EQ(std::string(DateString()).size(), 10u);
}

TEST(RandomNumbers, StayInsideTheInclusiveBounds) {
    // The mapping over every rand() value, at both ends and in between.
    for (int r : {0, 1, 5461, 5462, 16384, 32766, 32767}) {
        // 32768 / 6 is about 5461.3, so 5461 and 5462 lie on either side of the first sixth.
        int v = RandomFrom(r, 1, 6);
        EXPECT_GE(v, 1);
        EXPECT_LE(v, 6);
    }
    EXPECT_EQ(RandomFrom(0, 1, 6), 1);
    EXPECT_EQ(RandomFrom(32767, 1, 6), 6);
    // Indexed by the value itself; slot 0 stays unused.
    bool seen[7] = {};
    for (int i = 0; i < 2000; ++i) {
        int v = Random(1, 6);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 6);
        seen[v] = true;
    }
    for (int v = 1; v <= 6; ++v)
        EXPECT_TRUE(seen[v]) << v;
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(Random(5, 5), 5);
}

} // namespace
