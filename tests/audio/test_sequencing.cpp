// What the mixer really plays, read from its output: the two parts of a message follow each
// other, a deleted sequence never starts its next part, an effect cuts a message, and a sound
// started while another plays is not skipped by the notification of the one it cut.
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <memory>

#include "audio/mixer.h"
#include "audio/sound.h"
#include "audio/soundbank.h"
#include "driven_mixer.h"
#include "harness/harness.h"
#include "sound_pack.h"

namespace {

constexpr int kBuffer = 1024; // samples the mixer mixes per call, as the device asks

// A run of equal samples in the output.
struct Stretch {
    Sint16 value;
    int count;
    bool operator==(const Stretch& o) const { return value == o.value && count == o.count; }
};

std::ostream& operator<<(std::ostream& os, const Stretch& r) {
    return os << r.value << " x" << r.count;
}

class SequencingTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        UseHeadlessDrivers();
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        SDL_AudioSpec spec = {};
        spec.freq = 22050;
        spec.format = AUDIO_S16LSB;
        spec.channels = 1;
        ASSERT_GE(OpenAudio(spec), 0) << SDL_GetError();
        ASSERT_TRUE(driven_mixer::Captured());
        int freq = 0, channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&freq, &format, &channels);
        ASSERT_EQ(freq, 22050);
        ASSERT_EQ(format, AUDIO_S16LSB);
        ASSERT_EQ(channels, 1);
    }
    static void TearDownTestSuite() {
        CloseAudio();
        SDL_Quit();
    }

    void SetUp() override {
        SetSoundProfile(nullptr);
        bank = std::make_unique<TTestSoundBank>(std::vector<TTestSound>{
            {1, 0, WaveBytes(Level(3000, 1000))},
            {1, 1, WaveBytes(Level(2500, -2000))},
            {1, 2, WaveBytes(Level(1500, 3000))},
            {1, 3, WaveBytes(Level(40000, 500))},
            {10, 0, WaveBytes(Level(3000, 7000))},
        });
    }
    void TearDown() override {
        bank.reset();
        StopAllSounds();
        driven_mixer::Mix(kBuffer); // lets the mixer see the halt
    }

    // One frame: the device takes a buffer, then the main thread moves the sounds on.
    void Frame() {
        std::vector<Sint16> b = driven_mixer::Mix(kBuffer);
        out.insert(out.end(), b.begin(), b.end());
        UpdateSounds();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Frame();
    }
    // The runs of sound in the output, silence left out.
    std::vector<Stretch> Heard() const {
        std::vector<Stretch> runs;
        for (Sint16 v : out) {
            if (v == 0) continue;
            if (!runs.empty() && runs.back().value == v)
                ++runs.back().count;
            else
                runs.push_back({v, 1});
        }
        return runs;
    }
    // The longest stretch of silence between the first and the last sample heard.
    int LongestGap() const {
        int longest = 0, gap = 0;
        bool started = false;
        for (Sint16 v : out) {
            if (v != 0) {
                if (started) longest = std::max(longest, gap);
                started = true;
                gap = 0;
            } else {
                ++gap;
            }
        }
        return longest;
    }

    std::unique_ptr<TTestSoundBank> bank;
    std::vector<Sint16> out;
};

TEST_F(SequencingTest, AMessagePairPlaysBothPartsOneAfterTheOther) {
    PlayMessagePair(1, 0, 1);
    Frames(8);
    EXPECT_EQ(Heard(), (std::vector<Stretch>{{1000, 3000}, {-2000, 2500}}));
    // The second part starts in the frame after the first ended: less than one buffer later.
    EXPECT_LT(LongestGap(), kBuffer);
    EXPECT_FALSE(IsSoundPlaying());
}

TEST_F(SequencingTest, APairStartedOverAPlayingSoundStillPlaysBothParts) {
    // The notification for the effect being cut arrives while the pair starts; it must not
    // move the channel past the first part, nor lose the second.
    PlayEffect(10, 0);
    Frame();
    out.clear();
    PlayMessagePair(1, 0, 1);
    Frames(8);
    EXPECT_EQ(Heard(), (std::vector<Stretch>{{1000, 3000}, {-2000, 2500}}));
}

TEST_F(SequencingTest, AFollowerOfAFollowerPlays) {
    const int bookmarks[3] = {1, 1, 1}, offsets[3] = {0, 1, 2};
    TSoundSequence three(theSoundBank, bookmarks, offsets, 3);
    SetSoundsEnabled(true);
    three.Start();
    Frames(10);
    EXPECT_EQ(Heard(), (std::vector<Stretch>{{1000, 3000}, {-2000, 2500}, {3000, 1500}}));
}

TEST_F(SequencingTest, AFollowerThatCannotBeLoadedIsPassedOver) {
    const int bookmarks[3] = {1, 1, 1}, offsets[3] = {0, 9, 2};
    TSoundSequence seq(theSoundBank, bookmarks, offsets, 3);
    SetSoundsEnabled(true);
    seq.Start();
    Frames(8);
    EXPECT_EQ(Heard(), (std::vector<Stretch>{{1000, 3000}, {3000, 1500}}));
    // Nothing waits for the missing part: the channel is free again.
    EXPECT_FALSE(IsSoundPlaying());
}

// Deleting the pair in its first part, or just after the first part ended but before the
// main thread moved on, stops it; the second part never starts.
TEST_F(SequencingTest, DeletingThePairDuringItsFirstPartStopsItForGood) {
    struct Case {
        const char* when;
        int framesBefore;    // whole frames before the deletion
        bool firstPartEnded; // mix to the end of the first part without a frame's update
    } cases[] = {
        {"in the middle of the first part", 1, false},
        {"after the first part, before the next frame", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        out.clear();
        const int bookmarks[2] = {1, 1}, offsets[2] = {0, 1};
        auto* pair = new TSoundSequence(theSoundBank, bookmarks, offsets, 2);
        SetSoundsEnabled(true);
        pair->Start();
        Frames(c.framesBefore);
        if (c.firstPartEnded) {
            for (int i = 0; i < 3; ++i) {
                std::vector<Sint16> b = driven_mixer::Mix(kBuffer);
                out.insert(out.end(), b.begin(), b.end());
            }
        }
        delete pair;
        const size_t heardBefore = out.size();
        Frames(6);
        for (size_t i = heardBefore; i < out.size(); ++i)
            ASSERT_EQ(out[i], 0) << "sound after the deletion at sample " << i - heardBefore;
        for (const Stretch& r : Heard())
            EXPECT_NE(r.value, -2000) << "the second part started";
        EXPECT_FALSE(IsSoundPlaying());
    }
}

TEST_F(SequencingTest, AnEffectCutsAMessageOff) {
    PlayMessage(1, 3);
    Frames(2);
    EXPECT_TRUE(IsSoundPlaying());
    PlayEffect(10, 0);
    Frames(6);
    EXPECT_EQ(Heard(), (std::vector<Stretch>{{500, 2 * kBuffer}, {7000, 3000}}));
    EXPECT_FALSE(IsSoundPlaying());
}

TEST_F(SequencingTest, IsSoundPlayingStaysTrueAcrossTheHandOverToTheSecondPart) {
    PlayMessagePair(1, 0, 1);
    // The first part ends inside the third buffer; no frame has moved the channel on yet.
    for (int i = 0; i < 3; ++i)
        driven_mixer::Mix(kBuffer);
    EXPECT_TRUE(IsSoundPlaying());
    Frames(3);
    EXPECT_FALSE(IsSoundPlaying());
    EXPECT_EQ(Heard(), (std::vector<Stretch>{{-2000, 2500}}));
}

TEST_F(SequencingTest, PausedSoundsWaitAndGoOnWhereTheyStopped) {
    PlayMessage(1, 0);
    Frame();
    PauseSounds();
    Frames(5);
    EXPECT_TRUE(IsSoundPlaying());
    ResumeSounds();
    Frames(3);
    EXPECT_EQ(Heard(), (std::vector<Stretch>{{1000, 3000}}));
}

} // namespace
