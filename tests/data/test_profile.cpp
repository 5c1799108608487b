// The 92-byte profile record: its stored bytes, the default profile and the clamp.
#include "archive_fixture.h"

#include "data/profile.h"

#include <gtest/gtest.h>

// Checks the 92-byte form of a profile in both directions, the values a new profile starts with,
// and how settings out of range are brought back. ProfileToBytes and ProfileFromBytes are held
// against bytes built by hand, so a changed field order or a lost gap shows up here. Reading does
// not correct values; ClampProfile does that as a separate step, which is why the range tests call
// it after filling a record. ExerciseFlag is checked through the stored bytes rather than through
// the array index.
TEST(Profile, StoredBytesFollowTheRecordLayout) {
    ProfileRecord p;
    p.saveResults = 1;
    p.walkIntro = 0;
    p.puzzleTargetEdges = 1;
    p.decimalMeasures = 1;
    p.soundEffects = 0;
    p.messageSounds = 1;
    p.schoolClass = 4;
    p.classTwoChoice = 2;
    p.levelChoice = 3;
    p.topicFlags[0] = 1;
    p.topicFlags[1] = 0;
    p.topicFlags[2] = 1;
    // Four different bytes make the byte order visible: the low byte 04 has to be stored first.
    p.designerExercises = 0x01020304;
    for (int i = 0; i < 18; ++i)
        p.exerciseFlags[i] = static_cast<uint8_t>(i % 2);
    p.dragMode = 2;
    p.printChoice = -1;
    DeviceSettings& d = p.deviceSettings;
    d.deviceOn = 1;
    d.deviceKind = 4;
    d.switchCount = 2;
    d.directional = 1;
    d.serialPort = 3;
    d.acceptDelay = 7;
    d.scanPeriod = 45;
    d.pointerSpeed = 150;
    d.holdToMove = 0;
    d.accelerate = 1;
    d.fifthKindOffered = 1;

    ByteBuilder b;
    // Six flags take bytes 0 to 5, and two fill bytes bring schoolClass to offset 8. Similar gaps
    // follow the topic flags (byte 23) and the exercise flags (bytes 46 and 47).
    b.Byte(1).Byte(0).Byte(1).Byte(1).Byte(0).Byte(1).Fill(0, 2);
    b.U32(4).U32(2).U32(3);
    b.Byte(1).Byte(0).Byte(1).Byte(0);
    b.Raw("\x04\x03\x02\x01", 4);
    for (int i = 0; i < 18; ++i)
        b.Byte(i % 2);
    b.Fill(0, 2).U32(2).U32(0xFFFFFFFFu);
    // The device settings start at byte 56. A flag ahead of a 32-bit number is followed by three
    // fill bytes, so deviceKind lies at 60 and serialPort at 72.
    b.Byte(1).Fill(0, 3).U32(4).U32(2).Byte(1).Fill(0, 3).U32(3).U32(7).U32(45).U32(150);
    b.Byte(0).Byte(1).Byte(1).Byte(0);
    ASSERT_EQ(b.b.size(), 92u);

    unsigned char out[92];
    ProfileToBytes(p, out);
    EXPECT_EQ(Bytes(out, out + 92), b.b);

    // Back again, unused bytes included.
    Bytes stored = b.b;
    // Bytes 6, 47 and 91 belong to no named setting, so the record has to carry them along or a
    // profile would change by being loaded and saved.
    stored[6] = 0xAA;
    stored[47] = 0xBB;
    stored[56 + 35] = 0xCC;
    ProfileRecord q;
    ASSERT_TRUE(ProfileFromBytes(stored.data(), 92, &q));
    ProfileToBytes(q, out);
    EXPECT_EQ(Bytes(out, out + 92), stored);
    EXPECT_FALSE(ProfileFromBytes(stored.data(), 91, &q));
}

TEST(Profile, TheDefaultProfileIsPlayable) {
    ProfileRecord p = DefaultProfile();
    EXPECT_EQ(p.schoolClass, 1);
    EXPECT_EQ(p.levelChoice, 1);
    EXPECT_EQ(p.classTwoChoice, 1);
    EXPECT_EQ(p.dragMode, 1); // a carried item can be put down
    EXPECT_EQ(p.soundEffects, 1);
    EXPECT_EQ(p.messageSounds, 1);
    EXPECT_GE(p.designerExercises, 1);
    EXPECT_LE(p.designerExercises, 20);
    for (uint8_t f : p.topicFlags)
        EXPECT_EQ(f, 1);
    for (uint8_t f : p.exerciseFlags)
        EXPECT_EQ(f, 1);
    EXPECT_EQ(p.deviceSettings.deviceOn, 0);
    // Clamping changes nothing in it.
    unsigned char a[92], b[92];
    ProfileToBytes(p, a);
    ClampProfile(&p);
    ProfileToBytes(p, b);
    EXPECT_EQ(Bytes(a, a + 92), Bytes(b, b + 92));
}

TEST(Profile, ClampBringsAnAllZeroOrWildProfileIntoRange) {
    unsigned char zero[92] = {};
    ProfileRecord p;
    ASSERT_TRUE(ProfileFromBytes(zero, 92, &p));
    ClampProfile(&p);
    EXPECT_EQ(p.schoolClass, 1);
    EXPECT_EQ(p.classTwoChoice, 1);
    EXPECT_EQ(p.levelChoice, 1);
    EXPECT_EQ(p.designerExercises, 5);
    EXPECT_EQ(p.dragMode, 1);
    EXPECT_EQ(p.printChoice, 1);
    EXPECT_EQ(p.deviceSettings.deviceKind, 1);
    EXPECT_EQ(p.deviceSettings.scanPeriod, 20);
    EXPECT_EQ(p.deviceSettings.pointerSpeed, 100);
    EXPECT_EQ(p.deviceSettings.serialPort, 1);
    // Levels whose three figures are all off stay so: the user chose it, and the main
    // menu's start check refuses such a level.
    for (uint8_t f : p.exerciseFlags)
        EXPECT_EQ(f, 0);

    struct Case {
        const char* what;
        int32_t ProfileRecord::*field;
        int32_t stored, expected;
    };
    // The cases sit on both sides of a limit. A value past it goes to a fixed default, not to the
    // nearest limit: 21 exercises become 5, not 20.
    const Case cases[] = {
        {"class 5 kept", &ProfileRecord::schoolClass, 5, 5},
        {"class 6", &ProfileRecord::schoolClass, 6, 1},
        {"class -1", &ProfileRecord::schoolClass, -1, 1},
        {"level 3 kept", &ProfileRecord::levelChoice, 3, 3},
        {"level 4", &ProfileRecord::levelChoice, 4, 1},
        {"class-two choice 3", &ProfileRecord::classTwoChoice, 3, 1},
        {"20 exercises kept", &ProfileRecord::designerExercises, 20, 20},
        {"21 exercises", &ProfileRecord::designerExercises, 21, 5},
        {"drag mode 2 kept", &ProfileRecord::dragMode, 2, 2},
        {"drag mode 3", &ProfileRecord::dragMode, 3, 1},
        {"print choice 2 kept", &ProfileRecord::printChoice, 2, 2},
    };
    for (const Case& c : cases) {
        ProfileRecord q = DefaultProfile();
        q.*c.field = c.stored;
        ClampProfile(&q);
        EXPECT_EQ(q.*c.field, c.expected) << c.what;
    }

    ProfileRecord flags = DefaultProfile();
    flags.soundEffects = 0x80;
    // Index 4 is byte 32, the middle figure of level 2 outside class 5; index 10 is byte 38, the
    // middle figure of level 1 in class 5. Zero is kept, while other values such as 9 become 1.
    flags.exerciseFlags[4] = 0;
    flags.exerciseFlags[10] = 9;
    flags.deviceSettings.deviceKind = 5; // not offered
    flags.deviceSettings.scanPeriod = 51;
    ClampProfile(&flags);
    EXPECT_EQ(flags.soundEffects, 1);
    EXPECT_EQ(flags.exerciseFlags[4], 0); // the level keeps its other figures
    EXPECT_EQ(flags.exerciseFlags[10], 1);
    EXPECT_EQ(flags.deviceSettings.deviceKind, 1);
    EXPECT_EQ(flags.deviceSettings.scanPeriod, 20);
}

TEST(Profile, ExerciseFlagsAddressTheMenuBytes) {
    // Byte 25 + 3p + i for classes other than 5, byte 34 + 3p + i for class 5.
    for (int cls : {4, 5}) {
        for (int level = 1; level <= 3; ++level) {
            for (int i = 0; i < 3; ++i) {
                ProfileRecord p = DefaultProfile();
                ExerciseFlag(p, cls, level, i) = 0;
                unsigned char bytes[92];
                ProfileToBytes(p, bytes);
                int offset = (cls == 5 ? 34 : 25) + 3 * level + i;
                // Bytes 28 to 45 are the whole flag array. The lowest offset is 25 + 3 + 0 = 28
                // and the highest 34 + 9 + 2 = 45, so the two class groups share no byte.
                for (int k = 28; k < 46; ++k)
                    EXPECT_EQ(bytes[k], k == offset ? 0 : 1) << cls << " " << level << " " << i;
            }
        }
    }
}
