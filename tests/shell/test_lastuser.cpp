// The last-user file: byte-exact round trip, and what a missing, short or foreign file does.
#include "shell_fixture.h"

#include "data/le.h"
#include "data/profile.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace {

// A stored file as a previous run could have left it: a name with leftovers behind its end
// (the buffer is stored whole), size 92 and a profile with every field set and the unused
// bytes not zero.
std::vector<unsigned char> StoredFile() {
    std::vector<unsigned char> bytes(116, 0);
    const char name[20] = {'G', 'i', 'u', 'l', 'i', 'a', 0, 'x', 'y', 0, 'z'};
    std::copy(name, name + 20, bytes.begin());
    WriteU32LE(&bytes[20], 92);
    ProfileRecord p = DefaultProfile();
    p.saveResults = 0;
    p.decimalMeasures = 1;
    p.schoolClass = 5;
    p.classTwoChoice = 2;
    p.levelChoice = 3;
    p.topicFlags[1] = 0;
    p.designerExercises = 17;
    p.exerciseFlags[16] = 0;
    p.dragMode = 2;
    p.printChoice = 2;
    p.unused6[0] = 0xA5;
    p.unused23 = 0x5A;
    p.unused46[1] = 0x77;
    p.deviceSettings.deviceOn = 1;
    p.deviceSettings.deviceKind = 4;
    p.deviceSettings.serialPort = 3;
    p.deviceSettings.unused13[2] = 0x33;
    ProfileToBytes(p, &bytes[24]);
    return bytes;
}

class LastUserTest : public ::testing::Test {
  protected:
    void SetUp() override { path = folder.path + "ULTIMO.DAT"; }
    TempFolder folder;
    std::string path;
};

TEST_F(LastUserTest, ReadThenWriteGivesTheSameBytes) {
    const std::vector<unsigned char> stored = StoredFile();
    WriteBytes(path, stored);
    char name[21];
    std::memset(name, '#', sizeof name);
    ProfileRecord p;
    ASSERT_TRUE(ReadLastUserFile(path.c_str(), name, &p));
    EXPECT_STREQ(name, "Giulia");
    EXPECT_EQ(name[20], '\0');
    EXPECT_EQ(p.schoolClass, 5);
    EXPECT_EQ(p.levelChoice, 3);
    EXPECT_EQ(p.dragMode, 2);
    EXPECT_EQ(p.deviceSettings.serialPort, 3);

    const std::string copy = folder.path + "copy.dat";
    ASSERT_TRUE(WriteLastUserFile(copy.c_str(), name, p));
    EXPECT_EQ(ReadBytes(copy), stored);
}

TEST_F(LastUserTest, WriteReplacesTheOldFileAndLeavesNoScratchFile) {
    WriteBytes(path, std::vector<unsigned char>(300, 0xEE));
    char name[21] = "Marco";
    ASSERT_TRUE(WriteLastUserFile(path.c_str(), name, DefaultProfile()));
    const std::vector<unsigned char> bytes = ReadBytes(path);
    ASSERT_EQ(bytes.size(), 116u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.data())), "Marco");
    EXPECT_EQ(ReadU32LE(&bytes[20]), 92u);
    EXPECT_NE(access((path + ".tmp").c_str(), F_OK), 0);
}

TEST_F(LastUserTest, AFolderThatCannotBeWrittenReportsFailure) {
    char name[21] = "Marco";
    const std::string nowhere = folder.path + "missing/ULTIMO.DAT";
    EXPECT_FALSE(WriteLastUserFile(nowhere.c_str(), name, DefaultProfile()));
}

// What each damaged or missing file leaves of the name "Prima" and a class-2 profile.
TEST_F(LastUserTest, MissingShortAndForeignFilesKeepWhatTheyCannotGive) {
    struct Case {
        const char* what;
        int length;    // bytes of StoredFile() kept; -1: no file at all
        uint32_t size; // stored profile size
        bool nameTaken;
        bool profileTaken;
    };
    const Case cases[] = {
        {"no file", -1, 92, false, false},  {"shorter than a name", 12, 92, false, false},
        {"name only", 20, 92, true, false}, {"profile cut short", 80, 92, true, false},
        {"size 91", 116, 91, true, false},  {"size 120", 116, 120, true, false},
        {"whole", 116, 92, true, true},
    };
    for (const Case& c : cases) {
        std::remove(path.c_str());
        if (c.length >= 0) {
            std::vector<unsigned char> bytes = StoredFile();
            WriteU32LE(&bytes[20], c.size);
            bytes.resize(size_t(c.length));
            WriteBytes(path, bytes);
        }
        char name[21] = "Prima";
        ProfileRecord p = DefaultProfile();
        p.schoolClass = 2;
        ReadLastUserFile(path.c_str(), name, &p);
        EXPECT_STREQ(name, c.nameTaken ? "Giulia" : "Prima") << c.what;
        EXPECT_EQ(p.schoolClass, c.profileTaken ? 5 : 2) << c.what;
    }
}

// A stored profile whose fields left their ranges is brought back before anyone uses it.
TEST_F(LastUserTest, AStoredProfileOutOfRangeIsClamped) {
    std::vector<unsigned char> bytes = StoredFile();
    WriteU32LE(&bytes[24 + 8], 9);    // schoolClass
    WriteU32LE(&bytes[24 + 16], 0);   // levelChoice
    WriteU32LE(&bytes[24 + 24], 500); // designerExercises
    WriteU32LE(&bytes[24 + 48], 0);   // dragMode
    bytes[24 + 4] = 7;                // soundEffects: any non-zero is on
    WriteBytes(path, bytes);
    char name[21] = "";
    ProfileRecord p;
    ASSERT_TRUE(ReadLastUserFile(path.c_str(), name, &p));
    const ProfileRecord def = DefaultProfile();
    EXPECT_EQ(p.schoolClass, def.schoolClass);
    EXPECT_EQ(p.levelChoice, def.levelChoice);
    EXPECT_EQ(p.designerExercises, def.designerExercises);
    EXPECT_EQ(p.dragMode, def.dragMode);
    EXPECT_EQ(p.soundEffects, 1);
}

// A first run starts from a profile with which a child can play.
TEST(CurrentUser, AFirstRunStartsFromTheDefaultProfile) {
    ResetCurrentUser();
    EXPECT_EQ(theUserName[0], '\0');
    EXPECT_EQ(theProfile.dragMode, 1);
    EXPECT_EQ(theProfile.soundEffects, 1);
    EXPECT_EQ(theProfile.messageSounds, 1);
    EXPECT_EQ(theProfile.schoolClass, 1);
    EXPECT_EQ(theProfile.levelChoice, 1);
    EXPECT_GE(theProfile.designerExercises, 1);
    EXPECT_LE(theProfile.designerExercises, 20);
    for (uint8_t t : theProfile.topicFlags)
        EXPECT_EQ(t, 1);
    for (uint8_t f : theProfile.exerciseFlags)
        EXPECT_EQ(f, 1);
}

} // namespace

// A save cut short leaves ULTIMO.DAT.tmp: at the next start a complete one newer than the
// file is a save that only missed its rename and is used; anything else is removed.
TEST_F(LastUserTest, ALeftOverTemporaryFileIsUsedOnlyWhenCompleteAndNewer) {
    const std::vector<unsigned char> old = StoredFile();
    std::vector<unsigned char> newer = StoredFile();
    newer[0] = 'M';
    const std::string temp = path + ".tmp";
    struct Case {
        const char* what;
        bool fileExists;
        std::vector<unsigned char> tempBytes;
        int tempAge; // seconds, relative to the file (positive: newer)
        bool used;
    };
    const Case cases[] = {
        {"complete and newer", true, newer, 5, true},
        {"complete but older", true, newer, -5, false},
        {"complete, same time", true, newer, 0, false},
        {"cut short", true, std::vector<unsigned char>(newer.begin(), newer.begin() + 60), 5,
         false},
        {"wrong size field", true,
         [&] {
             auto b = newer;
             b[20] = 91;
             return b;
         }(),
         5, false},
        {"complete, no file", false, newer, 5, true},
    };
    for (const Case& c : cases) {
        unlink(path.c_str());
        if (c.fileExists) WriteBytes(path, old);
        WriteBytes(temp, c.tempBytes);
        struct timespec times[2];
        times[0].tv_sec = times[1].tv_sec = 1700000000 + c.tempAge;
        times[0].tv_nsec = times[1].tv_nsec = 0;
        ASSERT_EQ(utimensat(AT_FDCWD, temp.c_str(), times, 0), 0);
        times[0].tv_sec = times[1].tv_sec = 1700000000;
        if (c.fileExists) {
            ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
        }
        EXPECT_EQ(RecoverLastUserFile(path.c_str()), c.used) << c.what;
        EXPECT_NE(access(temp.c_str(), F_OK), 0) << c.what << ": the temporary file is left";
        if (c.used) {
            EXPECT_EQ(ReadBytes(path), newer) << c.what;
        } else if (c.fileExists) {
            EXPECT_EQ(ReadBytes(path), old) << c.what;
        } else {
            EXPECT_NE(access(path.c_str(), F_OK), 0) << c.what;
        }
    }
    // Nothing left over: nothing happens.
    EXPECT_FALSE(RecoverLastUserFile(path.c_str()));
}
