// The user registry USERS.VEL: its bytes, the lookup rules, numbering, damaged files, and
// the lookup the command line uses.
#include "archive_fixture.h"

#include "base/dstring.h"
#include "data/folders.h"
#include "data/profile.h"
#include "platform/files.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// Gives the numbers in list order, so a comparison also notices records that were sorted or moved.
std::vector<uint32_t> Numbers(TDataFile& f) {
    std::vector<uint32_t> out;
    for (TElement* e = f.First(); e; e = e->next)
        out.push_back(TDataFile::NumberOf(e));
    return out;
}

} // namespace

TEST(Users, FirstRunCreatesTheFolderAndStartsEmpty) {
    ArchiveFolder a;
    // 92 is the profile's size in bytes. A record is 24 bytes of name, 4 of number and then the
    // profile, 120 in all. The folder is joined to file names as it is, so it must end with a
    // separator.
    TDataFile f(92, a.folder());
    EXPECT_TRUE(platform::IsFolder((a.folder() + "DATA").c_str()));
    EXPECT_EQ(f.count, 0);
    EXPECT_EQ(f.archivePath, a.Path("USERS.VEL"));
    EXPECT_EQ(f.logPath, a.Path("USERS.DAT"));
    EXPECT_EQ(f.tempPath, a.Path("TEMP.TMP"));
    EXPECT_EQ(f.reportPath, a.Path("LAST.TXT"));
    // 0 stands for "no user", which is why numbering starts at 1.
    EXPECT_EQ(f.currentUser, 0u);
    EXPECT_TRUE(f.loggingOn);
    EXPECT_FALSE(a.Has("USERS.VEL")); // nothing is written before Save
}

TEST(Users, SaveWritesTheRegistryByteForByte) {
    ArchiveFolder a;
    Bytes p1 = TestProfile(1), p2 = TestProfile(2);
    {
        // The inner scope destroys the archive before the file is compared, so anything written on
        // destruction would show up too.
        TDataFile f(92, a.folder());
        EXPECT_TRUE(f.AddUser("Anna", p1.data()));
        EXPECT_TRUE(f.AddUser("Bruno Neri", p2.data()));
        ASSERT_TRUE(f.Save());
        EXPECT_EQ(f.storedCount, 2u);
    }
    // Eight bytes of magic and count, then two records of 120: 248 bytes. Numbers 1 and 2 follow
    // the order of adding.
    Bytes expected =
        ByteBuilder().VelMagic().U32(2).User("Anna", 1, p1).User("Bruno Neri", 2, p2).b;
    EXPECT_EQ(a.Get("USERS.VEL"), expected);
    EXPECT_FALSE(a.Has("USERS.NEW"));
}

TEST(Users, LoadReadsWhatTheFormatSaysAndSavesItBackUnchanged) {
    ArchiveFolder a;
    // The numbers 7, 2, 5 are deliberately unsorted: loading must neither reorder nor renumber,
    // because log entries refer to users by number.
    Bytes stored = ByteBuilder()
                       .VelMagic()
                       .U32(3)
                       .User("Carla", 7, TestProfile(7))
                       .User("Dino", 2, TestProfile(2))
                       .User("Elena", 5, TestProfile(5))
                       .b;
    a.Put("USERS.VEL", stored);
    TDataFile f(92, a.folder());
    ASSERT_EQ(f.count, 3);
    EXPECT_EQ(f.storedCount, 3u);
    EXPECT_STREQ(TDataFile::NameOf(f.At(0)), "Carla");
    EXPECT_STREQ(TDataFile::NameOf(f.At(2)), "Elena");
    EXPECT_EQ(Numbers(f), (std::vector<uint32_t>{7, 2, 5}));
    // The result points at the start of the record, not at the profile: the name is at 0, the
    // number at 24 and the profile from 28 up to 120.
    unsigned char* rec = f.FindProfile("Dino");
    ASSERT_NE(rec, nullptr);
    EXPECT_EQ(Bytes(rec + 28, rec + 120), TestProfile(2));
    ASSERT_TRUE(f.Save());
    EXPECT_EQ(a.Get("USERS.VEL"), stored);
}

TEST(Users, NamesMatchWithoutRegardToCase) {
    ArchiveFolder a;
    TDataFile f(92, a.folder());
    // The profile comes from a temporary that is gone after this statement, so AddUser has to copy
    // the bytes into its record.
    ASSERT_TRUE(f.AddUser("Anna", TestProfile(1).data()));
    EXPECT_FALSE(f.AddUser("ANNA", TestProfile(2).data()));
    EXPECT_EQ(f.count, 1);
    unsigned char* rec = f.FindProfile("anna");
    ASSERT_NE(rec, nullptr);
    EXPECT_STREQ(reinterpret_cast<char*>(rec), "Anna"); // the stored spelling stays
    // The refused "ANNA" must not have replaced the profile of the existing user either.
    EXPECT_EQ(Bytes(rec + 28, rec + 120), TestProfile(1));
    EXPECT_EQ(f.FindProfile("Annamaria"), nullptr);
    EXPECT_EQ(f.FindProfile(nullptr), nullptr);

    // The pointer fetched before the update is read again after it: UpdateProfile overwrites the
    // record in place and keeps its address.
    f.UpdateProfile("aNNa", TestProfile(9).data());
    EXPECT_EQ(Bytes(rec + 28, rec + 120), TestProfile(9));
    f.SelectUser("ANNA");
    EXPECT_EQ(f.currentUser, 1u);
    // An unknown name leaves the selection as it was rather than resetting it to 0.
    f.SelectUser("nobody");
    EXPECT_EQ(f.currentUser, 1u);
}

TEST(Users, NewNumbersFollowTheHighestPresent) {
    struct Case {
        const char* what;
        std::vector<uint32_t> present;
        const char* removed; // removed before adding, or null
        uint32_t expected;
    };
    // The usual rule is highest present plus one: 1, 2, 5 gives 6, and once u5 is gone, 1 and 2
    // give 3. Adding one to 0xFFFFFFFF would wrap to 0, so that case must give 4, the number after
    // 1, 2 and 3.
    const Case cases[] = {
        {"empty registry", {}, nullptr, 1},
        {"numbers 1, 2, 5", {1, 2, 5}, nullptr, 6},
        {"highest removed is free again", {1, 2, 5}, "u5", 3},
        {"a middle number is not reused", {1, 2, 5}, "u2", 6},
        {"above two to the 31", {0x80000000u}, nullptr, 0x80000001u},
        // One above the largest number would be 0, "no user" to the log.
        {"largest number present", {1, 0xFFFFFFFFu, 3, 2}, nullptr, 4},
    };
    for (const Case& c : cases) {
        ArchiveFolder a;
        ByteBuilder b;
        b.VelMagic().U32(static_cast<uint32_t>(c.present.size()));
        for (uint32_t n : c.present)
            b.User(("u" + std::to_string(n)).c_str(), n, TestProfile(n));
        a.Put("USERS.VEL", b.b);
        TDataFile f(92, a.folder());
        // There is no log in this folder, so the number of a removed user really is free. With
        // entries left in USERS.DAT it would still count as taken, as
        // ANewUserNeverTakesANumberFoundInTheLog shows.
        if (c.removed) f.RemoveUser(c.removed);
        ASSERT_TRUE(f.AddUser("new", TestProfile(0).data())) << c.what;
        // A new user is appended, so the record just added is the last one.
        EXPECT_EQ(TDataFile::NumberOf(f.Last()), c.expected) << c.what;
        EXPECT_EQ(f.storedCount, static_cast<uint32_t>(f.count)) << c.what;
    }
}

TEST(Users, RemoveUserDeletesOnlyTheFirstMatch) {
    ArchiveFolder a;
    TDataFile f(92, a.folder());
    // A null profile is accepted; this test needs only the names.
    f.AddUser("Anna", nullptr);
    f.AddUser("Bruno", nullptr);
    f.AddUser("Carla", nullptr);
    f.RemoveUser("BRUNO");
    f.RemoveUser("nobody");
    EXPECT_EQ(f.count, 2);
    // storedCount follows additions and removals at once, without waiting for a Save.
    EXPECT_EQ(f.storedCount, 2u);
    TStringList names;
    f.ListNames(&names);
    ASSERT_EQ(names.count, 2);
    EXPECT_STREQ(names.GetString(0), "Anna");
    EXPECT_STREQ(names.GetString(1), "Carla");
}

// Only what is stored is cut; a lookup compares the whole name, so a longer name is another
// child even when its first 20 characters are a stored name.
TEST(Users, NamesAreStoredCutToTwentyAndComparedWhole) {
    ArchiveFolder a;
    const char* longName = "Bartolomeo Ildebrando Rossi"; // 27 characters
    {
        TDataFile f(92, a.folder());
        ASSERT_TRUE(f.AddUser(longName, TestProfile(1).data()));
        EXPECT_STREQ(TDataFile::NameOf(f.First()), "Bartolomeo Ildebrand");
        // Even the name just passed to AddUser is not found, because the 27 characters are
        // compared with the 20 stored. A caller must look the user up by the shortened name.
        EXPECT_EQ(f.FindProfile(longName), nullptr);
        EXPECT_NE(f.FindProfile("bartolomeo ildebrand"), nullptr);
        // The name it would be stored under is taken.
        EXPECT_FALSE(f.AddUser("Bartolomeo Ildebrandino", TestProfile(2).data()));
        EXPECT_EQ(f.count, 1);
        f.SelectUser("Bartolomeo Ildebrandxx");
        EXPECT_EQ(f.currentUser, 0u);
        ASSERT_TRUE(f.Save());
    }
    Bytes expected =
        ByteBuilder().VelMagic().U32(1).User("Bartolomeo Ildebrand", 1, TestProfile(1)).b;
    EXPECT_EQ(a.Get("USERS.VEL"), expected);

    // A stored name that fills all 24 bytes without a terminator.
    ArchiveFolder b;
    ByteBuilder raw;
    // The user number follows the name directly, so reading up to a terminator would run into its
    // bytes. NameOf has to stop after 20 characters by itself.
    raw.VelMagic().U32(1).Raw("ABCDEFGHIJKLMNOPQRSTUVWX", 24).U32(1).Add(TestProfile(3));
    b.Put("USERS.VEL", raw.b);
    TDataFile g(92, b.folder());
    ASSERT_EQ(g.count, 1);
    EXPECT_STREQ(TDataFile::NameOf(g.First()), "ABCDEFGHIJKLMNOPQRST");
    char name[21];
    // Copies 21 bytes to look at the terminator itself, which must stand at index 20.
    memcpy(name, TDataFile::NameOf(g.First()), 21);
    EXPECT_EQ(name[20], '\0');
}

// A registry that cannot be read whole gives what can be read, and is copied aside (dated,
// beside it) before the first save replaces it.
TEST(Users, DamagedRegistriesKeepTheirCompleteRecordsAndAreCopiedAside) {
    Bytes good = ByteBuilder()
                     .VelMagic()
                     .U32(2)
                     .User("Anna", 1, TestProfile(1))
                     .User("Bruno", 2, TestProfile(2))
                     .b;
    struct Case {
        const char* what;
        Bytes file;
        int records;
        bool damaged;
    };
    // 178 bytes: the header, Anna's whole record and 50 bytes of Bruno's, so one record can be
    // recovered.
    Bytes cutInSecond(good.begin(), good.begin() + 8 + 120 + 50);
    Bytes hugeCount = good;
    hugeCount[4] = hugeCount[5] = hugeCount[6] = hugeCount[7] = 0xFF;
    Bytes negativeCount = good;
    // Sets the top byte of the little-endian count, making it 0x80000002, which is negative if
    // taken as a signed int.
    negativeCount[7] = 0x80;
    Bytes smallCount = good;
    smallCount[4] = 1;
    Bytes foreign = good;
    foreign[3] = 0x1B;
    // With the fourth magic byte changed, the 248-byte file still gives both records, as its count
    // of 2 matches its length. One byte less and neither sign of a registry is left, so nothing is
    // read.
    Bytes foreignAndCut(foreign.begin(), foreign.end() - 1);
    Bytes longer = ByteBuilder().Add(good).Fill(0, 7).b;
    // Damaged doesn't mean that records were lost: a wrong count or extra bytes still give both
    // users, yet the file counts as damaged and must be copied aside. An empty file has nothing to
    // lose and is treated like a new registry.
    const Case cases[] = {
        {"complete", good, 2, false},
        {"cut inside the second record", cutInSecond, 1, true},
        {"count 0xFFFFFFFF", hugeCount, 2, true},
        {"count above 2^31", negativeCount, 2, true},
        {"count smaller than the records", smallCount, 2, true},
        {"bytes behind the last record", longer, 2, true},
        {"one byte of the magic changed", foreign, 2, true},
        {"foreign magic and a count that does not fit", foreignAndCut, 0, true},
        {"only the magic", Bytes(good.begin(), good.begin() + 4), 0, true},
        {"cut inside the count", Bytes(good.begin(), good.begin() + 6), 0, true},
        {"empty file", Bytes(), 0, false},
    };
    for (const Case& c : cases) {
        ArchiveFolder a;
        a.Put("USERS.VEL", c.file);
        TDataFile f(92, a.folder());
        ASSERT_EQ(f.count, c.records) << c.what;
        EXPECT_EQ(f.Damaged(), c.damaged) << c.what;
        EXPECT_EQ(a.Get("USERS.VEL"), c.file) << c.what << ": opening changed the registry";
        if (c.records > 0) {
            EXPECT_EQ(Bytes(f.First()->data + 28, f.First()->data + 120), TestProfile(1)) << c.what;
        }
        // Saving writes exactly the records that were read, never garbage, and keeps the
        // damaged file whole in a side file.
        ASSERT_TRUE(f.Save()) << c.what;
        // A successful save clears the damaged state, since the file on disk is now a sound one.
        // The second save below therefore makes no further copy.
        EXPECT_FALSE(f.Damaged()) << c.what;
        ByteBuilder expected;
        expected.VelMagic().U32(static_cast<uint32_t>(c.records));
        if (c.records >= 1) expected.User("Anna", 1, TestProfile(1));
        if (c.records >= 2) expected.User("Bruno", 2, TestProfile(2));
        EXPECT_EQ(a.Get("USERS.VEL"), expected.b) << c.what;
        // The side file must hold the damaged bytes exactly, including those from which no record
        // could be read.
        std::vector<std::string> sides = a.SideFiles("USERS");
        if (c.damaged) {
            ASSERT_EQ(sides.size(), 1u) << c.what;
            EXPECT_EQ(a.Get(sides[0].c_str()), c.file) << c.what;
            EXPECT_EQ(sides[0].substr(sides[0].size() - 4), ".VEL") << c.what;
        } else {
            EXPECT_TRUE(sides.empty()) << c.what;
        }
        // Only the first save copies.
        ASSERT_TRUE(f.Save()) << c.what;
        EXPECT_EQ(a.SideFiles("USERS").size(), sides.size()) << c.what;
    }
}

// A damaged registry that cannot be copied aside is never replaced.
TEST(Users, ADamagedRegistryThatCannotBeCopiedAsideIsNotReplaced) {
    ArchiveFolder a;
    // The count promises two records, but only 30 filler bytes follow Anna's, so the archive opens
    // as damaged with one user.
    Bytes cut = ByteBuilder().VelMagic().U32(2).User("Anna", 1, TestProfile(1)).Fill(1, 30).b;
    a.Put("USERS.VEL", cut);
    TDataFile f(92, a.folder());
    ASSERT_TRUE(f.Damaged());
    f.AddUser("Carla", TestProfile(3).data());
    {
        // Makes the first file operation of the save fail. The fault ends with this scope, so the
        // later save runs normally.
        FaultyIO io(FaultyIO::kFail, 1); // creating the side file
        EXPECT_FALSE(f.Save());
        // Without this check the test could pass for another reason, with the fault never reached.
        EXPECT_TRUE(io.hit());
    }
    EXPECT_EQ(a.Get("USERS.VEL"), cut);
    EXPECT_TRUE(a.SideFiles("USERS").empty());
    // The failed attempt must leave the archive marked as damaged, or this save would replace the
    // file without copying it aside.
    EXPECT_TRUE(f.Save());
    EXPECT_EQ(a.SideFiles("USERS").size(), 1u);
}

// The numbers of entries in the log count as taken, also when no record holds them any more:
// a new child never inherits what another child did.
TEST(Users, ANewUserNeverTakesANumberFoundInTheLog) {
    struct Case {
        const char* what;
        Bytes registry;
        Bytes log;
        uint32_t expected;
    };
    Bytes twoUsers = TwoUserRegistry();
    Bytes markerDamaged = twoUsers;
    markerDamaged[1] = 'X';
    // 138 bytes: Anna is complete, Bruno has only 10 bytes left. The registry alone would hand out
    // 2 again, and the new user would inherit Bruno's log entries; the entry for 2 in the log
    // raises the number to 3.
    Bytes lostBruno(twoUsers.begin(), twoUsers.begin() + 8 + 120 + 10);
    Bytes logOfFive = ByteBuilder().DatMagic().Entry(1, 7, {}).Entry(5, 7, {}).b;
    const Case cases[] = {
        {"intact registry, log of 1 and 5", twoUsers, logOfFive, 6},
        {"marker damaged, log of 1 and 5", markerDamaged, logOfFive, 6},
        {"Bruno lost, his entries remain", lostBruno,
         ByteBuilder().DatMagic().Entry(2, 4, I32Payload(1)).b, 3},
        {"no registry, a log", Bytes(), logOfFive, 6},
        {"largest number in the log", twoUsers,
         ByteBuilder().DatMagic().Entry(0xFFFFFFFFu, 7, {}).Entry(3, 7, {}).b, 4},
    };
    for (const Case& c : cases) {
        ArchiveFolder a;
        // Empty bytes mean that no registry is created here, not that an empty one is written.
        if (!c.registry.empty()) a.Put("USERS.VEL", c.registry);
        a.Put("USERS.DAT", c.log);
        TDataFile f(92, a.folder());
        ASSERT_TRUE(f.AddUser("Nuovo", TestProfile(7).data())) << c.what;
        EXPECT_EQ(TDataFile::NumberOf(f.Last()), c.expected) << c.what;
    }
}

TEST(Users, ProfilesOfOtherSizesKeepTheirRecordSize) {
    ArchiveFolder a;
    Bytes small = {1, 2, 3, 4, 5};
    {
        // The record size follows the constructor's argument: 28 + 5 makes 33 bytes, and the file
        // is 41 bytes long.
        TDataFile f(5, a.folder());
        f.AddUser("Zoe", small.data());
        ASSERT_TRUE(f.Save());
    }
    EXPECT_EQ(a.Get("USERS.VEL"), ByteBuilder().VelMagic().U32(1).User("Zoe", 1, small).b);
}

TEST(Users, AFailedSaveIsReportedAndKeepsTheOldRegistry) {
    ArchiveFolder a;
    Bytes old = ByteBuilder().VelMagic().U32(1).User("Anna", 1, TestProfile(1)).b;
    a.Put("USERS.VEL", old);
    TDataFile f(92, a.folder());
    f.AddUser("Bruno", TestProfile(2).data());
    // Every single step of the save failing in turn.
    for (int step = 1;; ++step) {
        FaultyIO io(FaultyIO::kFail, step);
        bool saved = f.Save();
        if (!io.hit()) {
            EXPECT_TRUE(saved);
            break;
        }
        // Only a failed flush of the folder after the rename may still count as saved.
        if (saved) {
            EXPECT_EQ(a.Get("USERS.VEL").size(), 8u + 240u) << "step " << step;
            // Puts the one-user file back, so that the next step again starts from the old
            // registry.
            a.Put("USERS.VEL", old);
        } else {
            EXPECT_EQ(a.Get("USERS.VEL"), old) << "step " << step;
        }
        // Must hold after failures as well: an unfinished USERS.NEW is not left behind.
        EXPECT_FALSE(a.Has("USERS.NEW")) << "step " << step;
    }
}

namespace {

// Runs the test with the data folder in a temporary current folder, as the program has
// it when the current folder is writable.
class CurrentFolderArchive : public ::testing::Test {
  protected:
    // The order matters: the old folder is noted before leaving it, and SetUpDataFolder runs after
    // chdir because it looks at the current folder. An empty data folder means that paths are
    // relative to the current one.
    void SetUp() override {
        saved_ = platform::CurrentFolder();
        ASSERT_EQ(chdir(dir_.dir.path().c_str()), 0);
        SetUpDataFolder("MERIDANE");
        ASSERT_EQ(GetDataFolder(), "");
    }
    // Leaves the temporary folder before dir_ is destroyed with the fixture, then sets the data
    // folder again so that later tests don't keep the choice made here.
    void TearDown() override {
        if (chdir(saved_.c_str()) != 0) ADD_FAILURE() << "cannot return to " << saved_;
        SetUpDataFolder("MERIDANE");
    }
    ArchiveFolder dir_;
    std::string saved_;
};

} // namespace

TEST_F(CurrentFolderArchive, LoadUserProfileCopiesTheNameAsGivenAndTheStoredProfile) {
    dir_.Put("USERS.VEL", ByteBuilder()
                              .VelMagic()
                              .U32(3)
                              .User("Anna", 1, TestProfile(1))
                              .User("Bruno", 2, TestProfile(2))
                              .User("Anna and a very long", 3, TestProfile(3))
                              .b);
    char name[21];
    unsigned char profile[92];
    // The fill values reveal writing: a failed lookup must leave both buffers untouched.
    memset(name, 'x', sizeof name);
    memset(profile, 0xEE, sizeof profile);
    EXPECT_FALSE(LoadUserProfile("Carla", name, profile, 92));
    EXPECT_EQ(name[0], 'x');
    EXPECT_EQ(profile[0], 0xEE);

    ASSERT_TRUE(LoadUserProfile("bruno", name, profile, 92));
    // The caller gets the name as typed, "bruno", although the registry holds "Bruno".
    EXPECT_STREQ(name, "bruno");
    EXPECT_EQ(Bytes(profile, profile + 92), TestProfile(2));

    // A name longer than any stored one is nobody's, whatever its first 20 characters.
    char guarded[32];
    // The buffer is larger than the 21 bytes LoadUserProfile may fill, so one byte too many would
    // land on an 'x' at index 21 instead of outside the array.
    memset(guarded, 'x', sizeof guarded);
    EXPECT_FALSE(LoadUserProfile("ANNA AND A VERY LONG tail", guarded, profile, 92));
    EXPECT_EQ(guarded[0], 'x');
    // The 20-character name fills the 21-byte buffer and no more.
    ASSERT_TRUE(LoadUserProfile("ANNA AND A VERY LONG", guarded, profile, 92));
    EXPECT_STREQ(guarded, "ANNA AND A VERY LONG");
    EXPECT_EQ(Bytes(profile, profile + 92), TestProfile(3));
    EXPECT_EQ(guarded[21], 'x');
}

TEST_F(CurrentFolderArchive, LoadUserProfileBringsAStoredProfileIntoRange) {
    ProfileRecord wild = DefaultProfile();
    wild.schoolClass = 9;
    wild.levelChoice = -4;
    wild.dragMode = 0;
    wild.soundEffects = 7;
    unsigned char bytes[92];
    // Stores the values unchecked, so the correction seen below happens on loading: 9, -4, 0 and 7
    // each come back as 1.
    ProfileToBytes(wild, bytes);
    dir_.Put("USERS.VEL",
             ByteBuilder().VelMagic().U32(1).User("Anna", 1, Bytes(bytes, bytes + 92)).b);
    char name[21];
    ProfileRecord loaded;
    loaded.schoolClass = 4;
    ASSERT_TRUE(LoadUserProfile("ANNA", name, &loaded));
    EXPECT_STREQ(name, "ANNA");
    EXPECT_EQ(loaded.schoolClass, 1);
    EXPECT_EQ(loaded.levelChoice, 1);
    EXPECT_EQ(loaded.dragMode, 1);
    EXPECT_EQ(loaded.soundEffects, 1);
    ProfileRecord untouched;
    // The value 4 is set beforehand to show that a failed lookup doesn't fill in defaults.
    untouched.schoolClass = 4;
    EXPECT_FALSE(LoadUserProfile("nobody", name, &untouched));
    EXPECT_EQ(untouched.schoolClass, 4);
}

// The lookup tells an unknown name apart from a registry that could not be read whole.
TEST_F(CurrentFolderArchive, LookUpTellsADamagedRegistryFromAnUnknownName) {
    Bytes two = TwoUserRegistry();
    Bytes cut(two.begin(), two.begin() + 8 + 120 + 60);
    struct Case {
        const char* what;
        Bytes registry;
        bool exists;
        const char* name;
        TLookup expected;
    };
    // In the cut registry Anna is still found, because her record is complete. Bruno is reported
    // as damaged rather than unknown, since his name may have stood in the lost part. The foreign
    // file is 12 bytes long, too short for a single record.
    const Case cases[] = {
        {"intact, known", two, true, "bruno", TLookup::kFound},
        {"intact, unknown", two, true, "Carla", TLookup::kUnknown},
        {"no registry", Bytes(), false, "Carla", TLookup::kUnknown},
        {"cut, still readable user", cut, true, "Anna", TLookup::kFound},
        {"cut, user lost", cut, true, "Bruno", TLookup::kArchiveDamaged},
        {"foreign file", ByteBuilder().Raw("hello, world", 12).b, true, "Anna",
         TLookup::kArchiveDamaged},
    };
    for (const Case& c : cases) {
        // Removes the previous case's file; otherwise "no registry" would find the one left by the
        // case before it.
        unlink(dir_.Path("USERS.VEL").c_str());
        if (c.exists) dir_.Put("USERS.VEL", c.registry);
        char name[21] = "";
        ProfileRecord p;
        EXPECT_EQ(LookUpUserProfile(c.name, name, &p), c.expected) << c.what;
        if (c.exists) {
            // A lookup only reads: even a damaged registry must stay byte for byte as it was.
            EXPECT_EQ(dir_.Get("USERS.VEL"), c.registry) << c.what;
        }
    }
    // A registry that exists but cannot be read is damaged for the lookup too (root reads
    // anything, so a folder stands in for the file).
    unlink(dir_.Path("USERS.VEL").c_str());
    mkdir(dir_.Path("USERS.VEL").c_str(), 0755);
    char name[21];
    ProfileRecord p;
    EXPECT_EQ(LookUpUserProfile("Anna", name, &p), TLookup::kArchiveDamaged);
    rmdir(dir_.Path("USERS.VEL").c_str());
}
