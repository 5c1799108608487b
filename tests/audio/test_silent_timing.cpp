// Without sound (the mixer closed, or the kind of sound switched off for the user) a started
// sound still counts as playing for as long as it would play, by the program clock.
#include <gtest/gtest.h>

#include <memory>

#include "audio/mixer.h"
#include "audio/sound.h"
#include "audio/soundbank.h"
#include "core/clock.h"
#include "data/profile.h"
#include "harness/harness.h"
#include "sound_pack.h"

namespace {

Uint32 ticks = 5000;
Uint32 TestTicks() {
    return ticks;
}

enum class Silence { kMixerClosed, kMessagesOff };

class SilentTimingTest : public ::testing::TestWithParam<Silence> {
  protected:
    void SetUp() override {
        UseHeadlessDrivers();
        ticks = 5000;
        SetTickSource(TestTicks);
        ResetClock();
        profile = DefaultProfile();
        if (GetParam() == Silence::kMessagesOff) {
            ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
            SDL_AudioSpec spec = {};
            spec.freq = 22050;
            spec.format = AUDIO_S16LSB;
            spec.channels = 1;
            ASSERT_GE(OpenAudio(spec), 0) << SDL_GetError();
            profile.messageSounds = 0;
        }
        SetSoundProfile(&profile);
        bank = std::make_unique<TTestSoundBank>(std::vector<TTestSound>{
            {1, 0, WaveBytes(Level(22050, 1000))},        // one second
            {1, 1, WaveBytes(Level(11025, 1000))},        // half a second
            {1, 2, WaveBytes(Level(22050, 1000), 44100)}, // another rate: refused
        });
    }
    void TearDown() override {
        bank.reset();
        SetSoundProfile(nullptr);
        CloseAudio();
        if (GetParam() == Silence::kMessagesOff) SDL_Quit();
        SetTickSource(nullptr);
    }
    // Whether a sound counts as playing `ms` after the start.
    bool PlayingAt(Uint32 start, Uint32 ms) {
        ticks = start + ms;
        return IsSoundPlaying();
    }

    ProfileRecord profile;
    std::unique_ptr<TTestSoundBank> bank;
};

TEST_P(SilentTimingTest, AOneSecondMessageCountsAsPlayingForOneSecond) {
    ASSERT_FALSE(IsSoundPlaying());
    const Uint32 start = ticks;
    PlayMessage(1, 0);
    EXPECT_TRUE(PlayingAt(start, 0));
    EXPECT_TRUE(PlayingAt(start, 999));
    EXPECT_TRUE(PlayingAt(start, 1000));
    EXPECT_FALSE(PlayingAt(start, 1001));
    EXPECT_FALSE(PlayingAt(start, 5000));
}

TEST_P(SilentTimingTest, APairCountsBothPartsAsWithSound) {
    const Uint32 start = ticks;
    PlayMessagePair(1, 0, 1);
    EXPECT_TRUE(PlayingAt(start, 1400));
    EXPECT_TRUE(PlayingAt(start, 1500));
    EXPECT_FALSE(PlayingAt(start, 1501));
}

TEST_P(SilentTimingTest, ASoundThatCannotBeLoadedNeverCountsAsPlaying) {
    for (int offset : {2, 7}) { // of another format; missing
        SCOPED_TRACE(offset);
        PlayMessage(1, offset);
        EXPECT_FALSE(IsSoundPlaying());
    }
}

TEST_P(SilentTimingTest, StoppingEverythingEndsTheCountAtOnce) {
    const Uint32 start = ticks;
    PlayMessage(1, 0);
    EXPECT_TRUE(PlayingAt(start, 300));
    StopAllSounds();
    EXPECT_FALSE(PlayingAt(start, 300));
}

TEST_P(SilentTimingTest, ThePausedClockHoldsTheCount) {
    // The pause screen stops the program clock: the message still has its time after it.
    const Uint32 start = ticks;
    PlayMessage(1, 0);
    ticks = start + 400;
    PauseClock();
    ticks = start + 60000;
    ResumeClock();
    EXPECT_TRUE(IsSoundPlaying());
    ticks += 601;
    EXPECT_FALSE(IsSoundPlaying());
}

INSTANTIATE_TEST_SUITE_P(Silence, SilentTimingTest,
                         ::testing::Values(Silence::kMixerClosed, Silence::kMessagesOff),
                         [](const ::testing::TestParamInfo<Silence>& info) {
                             return info.param == Silence::kMixerClosed ? "MixerClosed"
                                                                        : "MessagesOff";
                         });

} // namespace
