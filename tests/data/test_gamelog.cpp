// The activity log USERS.DAT: appending, purging a user's entries, deleting users, and
// what the archive makes of a log that an interrupted run left behind.
#include "archive_fixture.h"

#include "data/gamelog.h"

#include <gtest/gtest.h>

namespace {

// A registry of Anna (1), Bruno (2) and Carla (3).
Bytes ThreeUsers() {
    return ByteBuilder()
        .VelMagic()
        .U32(3)
        .User("Anna", 1, TestProfile(1))
        .User("Bruno", 2, TestProfile(2))
        .User("Carla", 3, TestProfile(3))
        .b;
}

} // namespace

TEST(GameLog, AppendWritesTheMagicOnceThenEachEntry) {
    ArchiveFolder a;
    a.Put("USERS.VEL", ThreeUsers());
    Bytes date = TextPayload("05/03/2024", 11);
    Bytes time = TextPayload("09:41:07", 9);
    {
        TDataFile f(92, a.folder());
        f.SelectUser("bruno");
        EXPECT_TRUE(f.AppendLogRecord(1, date.data(), 11));
        EXPECT_TRUE(f.AppendLogRecord(2, time.data(), 9));
        EXPECT_TRUE(f.AppendLogRecord(3, TestProfile(2).data(), 92));
        int32_t stage = -12;
        EXPECT_TRUE(f.AppendLogRecord(4, &stage, 4));
        EXPECT_TRUE(f.AppendLogRecord(0, nullptr, 0));
    }
    Bytes expected = ByteBuilder()
                         .DatMagic()
                         .Entry(2, 1, date)
                         .Entry(2, 2, time)
                         .Entry(2, 3, TestProfile(2))
                         .Entry(2, 4, I32Payload(-12))
                         .Entry(2, 0, {})
                         .b;
    EXPECT_EQ(a.Get("USERS.DAT"), expected);
}

TEST(GameLog, NothingIsWrittenWithoutLoggingOrUser) {
    ArchiveFolder a;
    a.Put("USERS.VEL", ThreeUsers());
    TDataFile f(92, a.folder());
    int32_t v = 1;
    EXPECT_FALSE(f.AppendLogRecord(4, &v, 4)); // no user selected
    f.SelectUser("Anna");
    f.loggingOn = false;
    EXPECT_FALSE(f.AppendLogRecord(4, &v, 4));
    EXPECT_FALSE(a.Has("USERS.DAT"));

    // An existing log is not touched either.
    Bytes log = ByteBuilder().DatMagic().Entry(1, 7, {}).b;
    a.Put("USERS.DAT", log);
    EXPECT_FALSE(f.AppendLogRecord(7, nullptr, 0));
    EXPECT_EQ(a.Get("USERS.DAT"), log);
}

TEST(GameLog, PayloadsThatDoNotSuitTheirKindAreNotWritten) {
    ArchiveFolder a;
    a.Put("USERS.VEL", ThreeUsers());
    TDataFile f(92, a.folder());
    f.SelectUser("Anna");
    Bytes unterminated(11, 'x');
    Bytes big(2000, 0);
    int32_t v = 3;
    struct Case {
        int kind;
        const void* data;
        int length;
    };
    const Case refused[] = {
        {4, &v, 2},                               // an i32 kind with 2 bytes
        {0, &v, 4},                               // a kind without data
        {1, unterminated.data(), 11},             // a date without its zero
        {2, TextPayload("09:41", 11).data(), 11}, // a time of the wrong size
        {3, TestProfile(1).data(), 91},           // a profile of the wrong size
        {99, big.data(), 2000},                   // beyond the cap
        {4, nullptr, 4},
        {4, &v, -1},
    };
    for (const Case& c : refused)
        EXPECT_FALSE(f.AppendLogRecord(c.kind, c.data, c.length)) << "kind " << c.kind;
    EXPECT_FALSE(a.Has("USERS.DAT"));
    EXPECT_TRUE(f.AppendLogRecord(99, &v, 4)); // unknown kinds are kept for the report
}

TEST(GameLog, PurgingUserOneOfOneTwoOneLeavesOnlyUserTwo) {
    ArchiveFolder a;
    a.Put("USERS.VEL", ThreeUsers());
    a.Put("USERS.DAT", ByteBuilder()
                           .DatMagic()
                           .Entry(1, 4, I32Payload(4))
                           .Entry(2, 8, I32Payload(3))
                           .Entry(1, 7, {})
                           .b);
    TDataFile f(92, a.folder());
    EXPECT_TRUE(f.PurgeLog("ANNA"));
    EXPECT_EQ(a.Get("USERS.DAT"), ByteBuilder().DatMagic().Entry(2, 8, I32Payload(3)).b);
    EXPECT_FALSE(a.Has("TEMP.TMP"));
    EXPECT_EQ(f.count, 3); // the registry is not PurgeLog's business
}

// Purging works on the entries that can be read; the bytes the reader stops at are copied
// aside before the log is replaced, never dropped silently, and a user without readable
// entries can always be deleted.
TEST(GameLog, PurgeWorksOnTheReadableEntriesOfAForeignOrDamagedLog) {
    Bytes goodTail = ByteBuilder().Entry(1, 4, I32Payload(4)).Entry(2, 7, {}).b;
    Bytes capDamage = ByteBuilder().U32(2).U32(4).U32(1025).Add(goodTail).b;
    Bytes lengthDamage = ByteBuilder().U32(2).U32(4).U32(260).Add(goodTail).b;
    struct Case {
        const char* what;
        Bytes log;
        Bytes purged;   // USERS.DAT after deleting Anna (1)
        Bytes setAside; // the bytes copied aside (empty: no side file)
    };
    const Case cases[] = {
        {"foreign magic",
         ByteBuilder().Raw("DAX\x1a", 4).Add(goodTail).b,
         ByteBuilder().Raw("DAX\x1a", 4).Add(goodTail).b,
         {}},
        {"not a log at all",
         ByteBuilder().Raw("hello, world", 12).b,
         ByteBuilder().Raw("hello, world", 12).b,
         {}},
        {"length beyond the cap in the middle",
         ByteBuilder().DatMagic().Entry(1, 4, I32Payload(4)).Add(capDamage).b,
         ByteBuilder().DatMagic().b, capDamage},
        {"length running past the end in the middle",
         ByteBuilder().DatMagic().Entry(2, 7, {}).Entry(1, 4, I32Payload(4)).Add(lengthDamage).b,
         ByteBuilder().DatMagic().Entry(2, 7, {}).b, lengthDamage},
    };
    for (const Case& c : cases) {
        ArchiveFolder a;
        a.Put("USERS.VEL", ThreeUsers());
        a.Put("USERS.DAT", c.log);
        TDataFile f(92, a.folder());
        EXPECT_EQ(a.Get("USERS.DAT"), c.log) << c.what << ": opening changed the log";
        EXPECT_TRUE(f.DeleteUser("Anna")) << c.what;
        EXPECT_EQ(f.FindProfile("Anna"), nullptr) << c.what;
        EXPECT_EQ(a.Get("USERS.DAT"), c.purged) << c.what;
        EXPECT_FALSE(a.Has("TEMP.TMP")) << c.what;
        std::vector<std::string> sides = a.SideFiles("USERS");
        if (c.setAside.empty()) {
            EXPECT_TRUE(sides.empty()) << c.what;
        } else {
            ASSERT_EQ(sides.size(), 1u) << c.what;
            EXPECT_EQ(a.Get(sides[0].c_str()), c.setAside) << c.what;
        }
        // A user without readable entries is deleted without touching the log.
        Bytes before = a.Get("USERS.DAT");
        EXPECT_TRUE(f.DeleteUser("Carla")) << c.what;
        EXPECT_EQ(a.Get("USERS.DAT"), before) << c.what;
    }
}

TEST(GameLog, PurgeWithoutLogOrEntriesSucceedsWithoutWriting) {
    ArchiveFolder a;
    a.Put("USERS.VEL", ThreeUsers());
    TDataFile f(92, a.folder());
    EXPECT_TRUE(f.PurgeLog("Anna"));
    EXPECT_FALSE(a.Has("USERS.DAT"));
    EXPECT_FALSE(f.PurgeLog("nobody"));
    Bytes log = ByteBuilder().DatMagic().Entry(2, 7, {}).b;
    a.Put("USERS.DAT", log);
    EXPECT_TRUE(f.PurgeLog("Anna"));
    EXPECT_EQ(a.Get("USERS.DAT"), log);
    a.Put("USERS.DAT", Bytes());
    EXPECT_TRUE(f.PurgeLog("Anna"));
    EXPECT_EQ(a.Get("USERS.DAT"), Bytes());
}

TEST(GameLog, DeletedUsersLeaveNoEntriesForTheNextUserWithTheirNumber) {
    ArchiveFolder a;
    a.Put("USERS.VEL", ThreeUsers());
    a.Put("USERS.DAT",
          ByteBuilder().DatMagic().Entry(3, 12, I32Payload(2)).Entry(1, 13, {}).Entry(3, 13, {}).b);
    {
        TDataFile f(92, a.folder());
        ASSERT_TRUE(f.DeleteUser("carla"));
        EXPECT_EQ(f.FindProfile("Carla"), nullptr);
    }
    EXPECT_EQ(a.Get("USERS.DAT"), ByteBuilder().DatMagic().Entry(1, 13, {}).b);
    TDataFile g(92, a.folder());
    ASSERT_EQ(g.count, 2);
    ASSERT_TRUE(g.AddUser("Dario", TestProfile(4).data()));
    EXPECT_EQ(TDataFile::NumberOf(g.Last()), 3u); // the number is free again ...
    std::string report;
    EXPECT_FALSE(g.ExportLog(
        &report, "Dario", [](int, const unsigned char*, int, int) -> char* { return nullptr; },
        1)); // ... and carries no old entry
}

TEST(GameLog, ALeftOverTempFileBesideTheLogIsAnUnfinishedCopy) {
    ArchiveFolder a;
    Bytes log = ByteBuilder().DatMagic().Entry(1, 7, {}).Entry(2, 7, {}).b;
    a.Put("USERS.DAT", log);
    a.Put("TEMP.TMP", ByteBuilder().DatMagic().Entry(2, 7, {}).b);
    TDataFile f(92, a.folder());
    EXPECT_TRUE(a.Has("TEMP.TMP")); // opening only reads
    f.Recover();                    // start-up, or the next writer
    EXPECT_FALSE(a.Has("TEMP.TMP"));
    EXPECT_EQ(a.Get("USERS.DAT"), log);
}

TEST(GameLog, ALeftOverTempFileWithoutTheLogBecomesTheLog) {
    ArchiveFolder a;
    Bytes copy = ByteBuilder().DatMagic().Entry(2, 7, {}).b;
    a.Put("TEMP.TMP", copy);
    TDataFile f(92, a.folder());
    f.Recover();
    EXPECT_FALSE(a.Has("TEMP.TMP"));
    EXPECT_EQ(a.Get("USERS.DAT"), copy);

    // Something that is not a log is left alone.
    ArchiveFolder b;
    b.Put("TEMP.TMP", ByteBuilder().Raw("hello", 5).b);
    TDataFile g(92, b.folder());
    g.Recover();
    EXPECT_TRUE(b.Has("TEMP.TMP"));
    EXPECT_FALSE(b.Has("USERS.DAT"));
}

// Opening never writes. The next append finds the end that cannot be read, copies it to a
// dated side file, cuts the log there and lands where the reader reaches it.
TEST(GameLog, AnAppendCutsAnUnreadableEndAfterCopyingItAside) {
    Bytes complete = ByteBuilder().DatMagic().Entry(1, 4, I32Payload(4)).b;
    Bytes later = ByteBuilder().Entry(2, 7, {}).Entry(1, 4, I32Payload(9)).b;
    struct Case {
        const char* what;
        Bytes log;
        Bytes kept;     // the log before the new entry
        Bytes setAside; // empty: no side file
    };
    const Case cases[] = {
        {"header cut", ByteBuilder().Add(complete).U32(1).U32(5).b, complete,
         ByteBuilder().U32(1).U32(5).b},
        {"data cut", ByteBuilder().Add(complete).U32(1).U32(3).U32(92).Fill(7, 40).b, complete,
         ByteBuilder().U32(1).U32(3).U32(92).Fill(7, 40).b},
        {"magic cut", ByteBuilder().Raw("DA", 2).b, ByteBuilder().DatMagic().b, {}},
        {"complete", complete, complete, {}},
        {"length beyond the cap", ByteBuilder().Add(complete).U32(1).U32(3).U32(5000).Add(later).b,
         complete, ByteBuilder().U32(1).U32(3).U32(5000).Add(later).b},
        // A damaged length in the middle: every later byte is kept, aside.
        {"length 4 made 260 in the middle",
         ByteBuilder().Add(complete).U32(2).U32(4).U32(260).Fill(1, 4).Add(later).b, complete,
         ByteBuilder().U32(2).U32(4).U32(260).Fill(1, 4).Add(later).b},
        {"foreign magic", ByteBuilder().Raw("DAX\x1a", 4).Add(later).b, ByteBuilder().DatMagic().b,
         ByteBuilder().Raw("DAX\x1a", 4).Add(later).b},
    };
    for (const Case& c : cases) {
        ArchiveFolder a;
        a.Put("USERS.VEL", ThreeUsers());
        a.Put("USERS.DAT", c.log);
        TDataFile f(92, a.folder());
        f.Recover();
        EXPECT_EQ(a.Get("USERS.DAT"), c.log) << c.what << ": opening changed the log";
        f.SelectUser("Carla");
        ASSERT_TRUE(f.AppendLogRecord(7, nullptr, 0)) << c.what;
        EXPECT_EQ(a.Get("USERS.DAT"), ByteBuilder().Add(c.kept).Entry(3, 7, {}).b) << c.what;
        std::vector<std::string> sides = a.SideFiles("USERS");
        if (c.setAside.empty()) {
            EXPECT_TRUE(sides.empty()) << c.what;
        } else {
            ASSERT_EQ(sides.size(), 1u) << c.what;
            EXPECT_EQ(a.Get(sides[0].c_str()), c.setAside) << c.what;
            EXPECT_EQ(sides[0].size(), strlen("USERS-20241205-093012.DAT")) << sides[0];
        }
        // The next append finds a clean end and sets nothing more aside.
        ASSERT_TRUE(f.AppendLogRecord(7, nullptr, 0)) << c.what;
        EXPECT_EQ(a.SideFiles("USERS").size(), sides.size()) << c.what;
    }
}

// The command-line lookup and the archive dialogs open the archive without ever changing it.
TEST(GameLog, OpeningTheArchiveNeverWrites) {
    ArchiveFolder a;
    a.Put("USERS.VEL", ThreeUsers());
    Bytes damaged =
        ByteBuilder().DatMagic().Entry(1, 4, I32Payload(4)).U32(1).U32(4).U32(260).Fill(3, 200).b;
    a.Put("USERS.DAT", damaged);
    a.Put("TEMP.TMP", ByteBuilder().DatMagic().b);
    {
        TDataFile f(92, a.folder());
        std::string path;
        f.ExportLog(
            &path, "Anna", [](int, const unsigned char*, int, int) -> char* { return nullptr; }, 1);
    }
    EXPECT_EQ(a.Get("USERS.DAT"), damaged);
    EXPECT_TRUE(a.Has("TEMP.TMP"));
    EXPECT_EQ(a.Get("USERS.VEL"), ThreeUsers());
    EXPECT_TRUE(a.SideFiles("USERS").empty());
}

TEST(GameLog, PayloadSizesPerKind) {
    struct Case {
        uint32_t kind;
        Bytes data;
        bool fits;
    };
    const Case cases[] = {
        {0, {}, true},
        {0, {1}, false},
        {1, TextPayload("01/02/2024", 11), true},
        {1, Bytes(11, '1'), false}, // no terminator
        {1, TextPayload("1", 10), false},
        {2, TextPayload("10:00:00", 9), true},
        {3, Bytes(92, 1), true},
        {3, Bytes(4, 1), false},
        {4, I32Payload(1), true},
        {4, {}, false},
        {9, I32Payload(1), true},
        {10, Bytes(8, 0), false},
        {11, {}, true},
        {13, {}, true},
        {17, TextPayload("12,50", 11), true},
        {18, Bytes(11, '9'), false},
        {19, {}, true},
        {20, I32Payload(201), true},
        {21, Bytes(30, 0), true},
        {21, Bytes(kLogPayloadCap + 1, 0), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LogPayloadFits(c.kind, static_cast<uint32_t>(c.data.size()), c.data.data(), 92),
                  c.fits)
            << "kind " << c.kind << " size " << c.data.size();
}

TEST(GameLog, TheStartOfAGameRegistersTheUserThenOpensItsLog) {
    ArchiveFolder a;
    a.Put("USERS.VEL", ThreeUsers());
    Bytes date = TextPayload("05/03/2024", 11), time = TextPayload("09:41:07", 9);
    {
        TDataFile f(92, a.folder());
        ASSERT_EQ(f.FindProfile("Dario"), nullptr);
        f.AddUser("Dario", TestProfile(4).data());
        f.SelectUser("Dario");
        ASSERT_TRUE(f.Save());
        EXPECT_TRUE(f.AppendLogRecord(1, date.data(), 11));
        EXPECT_TRUE(f.AppendLogRecord(2, time.data(), 9));
        EXPECT_TRUE(f.AppendLogRecord(3, TestProfile(4).data(), 92));
    }
    EXPECT_EQ(a.Get("USERS.VEL"), ByteBuilder()
                                      .VelMagic()
                                      .U32(4)
                                      .User("Anna", 1, TestProfile(1))
                                      .User("Bruno", 2, TestProfile(2))
                                      .User("Carla", 3, TestProfile(3))
                                      .User("Dario", 4, TestProfile(4))
                                      .b);
    EXPECT_EQ(
        a.Get("USERS.DAT"),
        ByteBuilder().DatMagic().Entry(4, 1, date).Entry(4, 2, time).Entry(4, 3, TestProfile(4)).b);
}

TEST(GameLog, ANewUserWhoseRegistrationFailedLogsNothing) {
    ArchiveFolder a;
    a.Put("USERS.VEL", ThreeUsers());
    TDataFile f(92, a.folder());
    f.AddUser("Dario", TestProfile(4).data());
    f.SelectUser("Dario");
    {
        FaultyIO io(FaultyIO::kFail, 1); // the registry cannot be written
        ASSERT_FALSE(f.Save());
    }
    // Entries under number 4 would pass to whoever is registered as number 4 next.
    EXPECT_FALSE(f.AppendLogRecord(7, nullptr, 0));
    EXPECT_FALSE(a.Has("USERS.DAT"));
    ASSERT_TRUE(f.Save());
    EXPECT_TRUE(f.AppendLogRecord(7, nullptr, 0));
}
