// A sound of the bank is checked before anything decodes it: damaged or foreign bytes are
// refused with a reason and never read past their end.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "audio/wave_check.h"
#include "data/le.h"
#include "sound_pack.h"

namespace {

std::vector<unsigned char> Good() {
    return WaveBytes(Level(100, 1234));
}

TEST(WaveCheckTest, AcceptsTheBanksFormatAndFindsItsSamples) {
    const std::vector<unsigned char> b = Good();
    TWaveData w;
    const char* why = nullptr;
    ASSERT_TRUE(CheckWaveData(b.data(), b.size(), &w, &why)) << why;
    EXPECT_EQ(w.samples, b.data() + 44);
    EXPECT_EQ(w.sampleBytes, 200u);
    EXPECT_EQ(PlayMilliseconds(44100, 22050, 1, 16), 1000u);
}

TEST(WaveCheckTest, ChunksBeforeTheSamplesAndPaddingAfterThemAreFine) {
    std::vector<unsigned char> b = Good();
    // An odd-length "LIST" chunk (padded) between the format and the samples.
    const unsigned char list[] = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
    b.insert(b.begin() + 36, std::begin(list), std::end(list));
    WriteU32LE(&b[4], uint32_t(b.size() - 8));
    b.push_back(0); // a stray byte behind the RIFF length
    TWaveData w;
    const char* why = nullptr;
    ASSERT_TRUE(CheckWaveData(b.data(), b.size(), &w, &why)) << why;
    EXPECT_EQ(w.sampleBytes, 200u);
}

TEST(WaveCheckTest, RefusesDamagedAndForeignFiles) {
    struct Case {
        const char* what;
        std::function<void(std::vector<unsigned char>&)> damage;
    } cases[] = {
        {"not RIFF", [](auto& b) { b[0] = 'X'; }},
        {"not WAVE", [](auto& b) { b[8] = 'X'; }},
        {"RIFF length past the end", [](auto& b) { WriteU32LE(&b[4], 100000); }},
        {"format chunk past the end", [](auto& b) { WriteU32LE(&b[16], 100000); }},
        {"format chunk too short", [](auto& b) { WriteU32LE(&b[16], 8); }},
        {"compressed", [](auto& b) { WriteU16LE(&b[20], 2); }},
        {"stereo", [](auto& b) { WriteU16LE(&b[22], 2); }},
        {"44100 Hz", [](auto& b) { WriteU32LE(&b[24], 44100); }},
        {"8-bit", [](auto& b) { WriteU16LE(&b[34], 8); }},
        {"byte rate contradicts", [](auto& b) { WriteU32LE(&b[28], 1); }},
        {"samples past the end", [](auto& b) { WriteU32LE(&b[40], 100000); }},
        {"half a sample", [](auto& b) { WriteU32LE(&b[40], 199); }},
        {"no samples", [](auto& b) { WriteU32LE(&b[40], 0); }},
        {"no data chunk", [](auto& b) { std::memcpy(&b[36], "junk", 4); }},
        {"data before format", [](auto& b) { std::memcpy(&b[12], "junk", 4); }},
        {"only the header", [](auto& b) { b.resize(12); }},
    };
    for (const Case& c : cases) {
        std::vector<unsigned char> b = Good();
        c.damage(b);
        const char* why = nullptr;
        EXPECT_FALSE(CheckWaveData(b.data(), b.size(), nullptr, &why)) << c.what;
        EXPECT_NE(why, nullptr) << c.what;
    }
}

TEST(WaveCheckTest, EveryCutOfTheFileIsRefused) {
    const std::vector<unsigned char> b = Good();
    for (size_t n = 0; n < b.size(); ++n) {
        // A copy of exactly n bytes, so a read past them is caught by the sanitizers.
        std::vector<unsigned char> cut(b.begin(), b.begin() + long(n));
        EXPECT_FALSE(CheckWaveData(cut.data(), cut.size(), nullptr, nullptr)) << n;
    }
}

} // namespace
