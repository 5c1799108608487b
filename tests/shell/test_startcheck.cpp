// The start checks of the main menu, on hand-made profiles.
#include <gtest/gtest.h>

#include "data/profile.h"
#include "shell/startcheck.h"

namespace {

struct StartCase {
    const char* what;
    const char* name;
    int schoolClass, level;
    uint8_t topics[3];
    int offByte;   // a profile byte (28..45) cleared for the case, or 0
    int offBytes2; // a second and third one, or 0
    int offBytes3;
    int expected; // text (4, n) of the refusal, 0 for a start
};

// Byte b of the stored profile (28..45) is exerciseFlags[b - 28].
void Clear(ProfileRecord& p, int byte) {
    if (byte >= 28 && byte <= 45) p.exerciseFlags[byte - 28] = 0;
}

TEST(StartCheck, RefusesWhatCannotStartAndLetsTheRestGo) {
    const StartCase cases[] = {
        {"no name, class 1", "", 1, 1, {1, 1, 1}, 0, 0, 0, 22},
        {"no name, class 5", "", 5, 2, {1, 1, 1}, 0, 0, 0, 22},
        {"null name", nullptr, 3, 1, {1, 1, 1}, 0, 0, 0, 22},
        {"class 3 ignores topics and figures", "Ada", 3, 2, {0, 0, 0}, 31, 32, 33, 0},
        {"class 4, everything on", "Ada", 4, 1, {1, 1, 1}, 0, 0, 0, 0},
        {"class 4, no section", "Ada", 4, 1, {0, 0, 0}, 0, 0, 0, 83},
        {"free drawing alone, level 2", "Ada", 4, 2, {0, 0, 1}, 0, 0, 0, 0},
        {"free drawing alone, level 3", "Ada", 4, 3, {0, 0, 1}, 0, 0, 0, 83},
        {"class 5 level 3, free drawing alone", "Ada", 5, 3, {0, 0, 1}, 0, 0, 0, 83},
        {"class 4 level 1, no figure", "Ada", 4, 1, {1, 0, 0}, 28, 29, 30, 84},
        {"class 4 level 1, one figure left", "Ada", 4, 1, {1, 0, 0}, 28, 29, 0, 0},
        {"class 4 level 3, no figure", "Ada", 4, 3, {0, 1, 0}, 34, 35, 36, 84},
        // Class 5 reads its own table: class 4's empty level does not stop it.
        {"class 5 level 1, class-4 figures off", "Ada", 5, 1, {1, 1, 1}, 28, 29, 30, 0},
        {"class 5 level 1, no figure", "Ada", 5, 1, {1, 1, 1}, 37, 38, 39, 84},
        {"class 5 level 2, no figure", "Ada", 5, 2, {1, 1, 1}, 40, 41, 42, 84},
        {"class 4 level 2, other level empty", "Ada", 4, 2, {1, 1, 1}, 28, 29, 30, 0},
    };
    for (const StartCase& c : cases) {
        ProfileRecord p = DefaultProfile();
        p.schoolClass = c.schoolClass;
        p.levelChoice = c.level;
        for (int i = 0; i < 3; ++i)
            p.topicFlags[i] = c.topics[i];
        Clear(p, c.offByte);
        Clear(p, c.offBytes2);
        Clear(p, c.offBytes3);
        EXPECT_EQ(StartCheckText(c.name, p).index, c.expected) << c.what;
    }
}

} // namespace
