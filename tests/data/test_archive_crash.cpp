// The archive stopped at every single step of a save, a purge or an append, as a crash or a
// power cut would stop it: afterwards the archive, opened again, holds every user and every
// log entry it held before (and, where the step had gone through, the change).
#include "archive_fixture.h"

#include <gtest/gtest.h>

namespace {

Bytes OldRegistry() {
    return TwoUserRegistry();
}

Bytes OldLog() {
    return ByteBuilder()
        .DatMagic()
        .Entry(1, 1, TextPayload("05/03/2024", 11))
        .Entry(2, 4, I32Payload(8))
        .Entry(1, 7, {})
        .b;
}

} // namespace

TEST(ArchiveCrash, SaveStoppedAtAnyStepLeavesTheOldOrTheNewRegistry) {
    Bytes newRegistry = ByteBuilder()
                            .VelMagic()
                            .U32(2)
                            .User("Anna", 1, TestProfile(9))
                            .User("Carla", 3, TestProfile(3))
                            .b;
    bool sawOld = false, sawNew = false;
    for (int step = 1;; ++step) {
        ArchiveFolder a;
        a.Put("USERS.VEL", OldRegistry());
        TDataFile f(92, a.folder());
        f.UpdateProfile("Anna", TestProfile(9).data());
        f.AddUser("Carla", TestProfile(3).data());
        f.RemoveUser("Bruno");
        bool finished;
        {
            FaultyIO io(FaultyIO::kCrash, step);
            f.Save();
            finished = !io.hit();
        }
        TDataFile after(92, a.folder()); // the next run, at start-up
        after.Recover();
        Bytes now = a.Get("USERS.VEL");
        EXPECT_TRUE(now == OldRegistry() || now == newRegistry) << "crash at step " << step;
        sawOld |= now == OldRegistry();
        sawNew |= now == newRegistry;
        EXPECT_FALSE(a.Has("USERS.NEW")) << "step " << step;
        if (finished) {
            EXPECT_EQ(now, newRegistry);
            break;
        }
    }
    EXPECT_TRUE(sawOld);
    EXPECT_TRUE(sawNew);
}

TEST(ArchiveCrash, PurgeStoppedAtAnyStepKeepsEveryOtherEntry) {
    Bytes purged = ByteBuilder().DatMagic().Entry(2, 4, I32Payload(8)).b;
    for (int step = 1;; ++step) {
        ArchiveFolder a;
        a.Put("USERS.VEL", OldRegistry());
        a.Put("USERS.DAT", OldLog());
        bool finished, result;
        {
            TDataFile f(92, a.folder());
            FaultyIO io(FaultyIO::kCrash, step);
            result = f.PurgeLog("Anna");
            finished = !io.hit();
        }
        TDataFile after(92, a.folder()); // the next run recovers what was left at start-up
        after.Recover();
        Bytes now = a.Get("USERS.DAT");
        EXPECT_TRUE(now == OldLog() || now == purged) << "crash at step " << step;
        EXPECT_FALSE(a.Has("TEMP.TMP")) << "step " << step;
        // A purge reported as done is done.
        if (result) {
            EXPECT_EQ(now, purged) << "step " << step;
        }
        if (finished) {
            EXPECT_TRUE(result);
            break;
        }
    }
}

TEST(ArchiveCrash, PurgeFailingAtAnyStepSaysSoAndChangesNothing) {
    Bytes purged = ByteBuilder().DatMagic().Entry(2, 4, I32Payload(8)).b;
    for (int step = 1;; ++step) {
        ArchiveFolder a;
        a.Put("USERS.VEL", OldRegistry());
        a.Put("USERS.DAT", OldLog());
        TDataFile f(92, a.folder());
        FaultyIO io(FaultyIO::kFail, step);
        bool deleted = f.DeleteUser("Anna");
        Bytes log = a.Get("USERS.DAT");
        Bytes registry = a.Get("USERS.VEL");
        if (!io.hit()) {
            EXPECT_TRUE(deleted);
            break;
        }
        EXPECT_FALSE(a.Has("TEMP.TMP")) << "step " << step;
        if (log == OldLog()) {
            // The purge did not happen: the user must still be registered, in memory and
            // on disk, so no later user can inherit the entries.
            EXPECT_FALSE(deleted) << "step " << step;
            EXPECT_NE(f.FindProfile("Anna"), nullptr) << "step " << step;
            EXPECT_EQ(registry, OldRegistry()) << "step " << step;
        } else {
            EXPECT_EQ(log, purged) << "step " << step;
            // Purged; removing the user may still have failed to reach the disk, which
            // only leaves a user without entries.
            if (deleted) {
                EXPECT_EQ(registry,
                          ByteBuilder().VelMagic().U32(1).User("Bruno", 2, TestProfile(2)).b);
            }
        }
    }
}

TEST(ArchiveCrash, AppendStoppedAtAnyStepKeepsTheLogReadable) {
    for (bool firstEntry : {false, true}) {
        Bytes start = firstEntry ? Bytes() : OldLog();
        Bytes appended = ByteBuilder()
                             .Add(firstEntry ? ByteBuilder().DatMagic().b : OldLog())
                             .Entry(2, 3, TestProfile(5))
                             .b;
        for (int step = 1;; ++step) {
            ArchiveFolder a;
            a.Put("USERS.VEL", OldRegistry());
            if (!firstEntry) a.Put("USERS.DAT", start);
            bool finished;
            {
                TDataFile f(92, a.folder());
                f.SelectUser("Bruno");
                FaultyIO io(FaultyIO::kCrash, step);
                f.AppendLogRecord(3, TestProfile(5).data(), 92);
                finished = !io.hit();
            }
            TDataFile after(92, a.folder());
            after.Recover();
            Bytes crashed = a.Get("USERS.DAT");
            // What the crash left starts with the old log or is the new one whole.
            ASSERT_GE(crashed.size(), start.size()) << "step " << step;
            EXPECT_TRUE(Bytes(crashed.begin(), crashed.begin() + start.size()) == start)
                << "step " << step;
            // The next entry lands where it can be read: behind the old log or the new entry,
            // with the bytes of an entry cut short kept in a side file.
            after.SelectUser("Anna");
            ASSERT_TRUE(after.AppendLogRecord(7, nullptr, 0)) << "step " << step;
            Bytes next = a.Get("USERS.DAT");
            Bytes tail = ByteBuilder().Entry(1, 7, {}).b;
            Bytes base =
                crashed == appended ? appended : (firstEntry ? ByteBuilder().DatMagic().b : start);
            EXPECT_EQ(next, ByteBuilder().Add(base).Add(tail).b) << "step " << step;
            Bytes cut(crashed.begin() + std::min(crashed.size(), base.size()), crashed.end());
            std::vector<std::string> sides = a.SideFiles("USERS");
            if (cut.empty() || (firstEntry && crashed.size() < 4)) {
                EXPECT_TRUE(sides.empty()) << "step " << step;
            } else {
                ASSERT_EQ(sides.size(), 1u) << "step " << step;
                EXPECT_EQ(a.Get(sides[0].c_str()), cut) << "step " << step;
            }
            if (finished) break;
        }
    }
}

TEST(ArchiveCrash, AnAppendThatFailsHalfWayIsTakenBack) {
    ArchiveFolder a;
    a.Put("USERS.VEL", OldRegistry());
    a.Put("USERS.DAT", OldLog());
    TDataFile f(92, a.folder());
    f.SelectUser("Bruno");
    // Step 2 is the write: half of the entry reaches the file, then the write fails.
    FaultyIO io(FaultyIO::kFail, 2);
    EXPECT_FALSE(f.AppendLogRecord(3, TestProfile(5).data(), 92));
    EXPECT_TRUE(io.hit());
    EXPECT_EQ(a.Get("USERS.DAT"), OldLog());
}

// Deleting a user changes the registry and the log. Stopped at any step, the next start
// finds either Anna with every entry of hers, or neither Anna nor any entry of hers; Bruno
// and his entries are untouched either way.
TEST(ArchiveCrash, DeleteStoppedAtAnyStepNeverSplitsAUserFromTheLog) {
    const Bytes withoutAnna = ByteBuilder().VelMagic().U32(1).User("Bruno", 2, TestProfile(2)).b;
    const Bytes purged = ByteBuilder().DatMagic().Entry(2, 4, I32Payload(8)).b;
    bool sawKept = false, sawDeleted = false;
    for (int step = 1;; ++step) {
        ArchiveFolder a;
        a.Put("USERS.VEL", OldRegistry());
        a.Put("USERS.DAT", OldLog());
        bool finished, deleted;
        {
            TDataFile f(92, a.folder());
            FaultyIO io(FaultyIO::kCrash, step);
            deleted = f.DeleteUser("Anna");
            finished = !io.hit();
        }
        // What a reader sees before any recovery ran: never Anna without her entries.
        {
            TDataFile early(92, a.folder());
            if (early.FindProfile("Anna")) {
                EXPECT_EQ(a.Get("USERS.DAT"), OldLog()) << "step " << step;
            }
        }
        RecoverArchiveFiles(a.folder() + "DATA/"); // the next start
        const Bytes registry = a.Get("USERS.VEL");
        const Bytes log = a.Get("USERS.DAT");
        const bool kept = registry == OldRegistry() && log == OldLog();
        const bool gone = registry == withoutAnna && log == purged;
        EXPECT_TRUE(kept || gone) << "crash at step " << step;
        EXPECT_FALSE(a.Has("USERS.DEL")) << "step " << step;
        EXPECT_FALSE(a.Has("USERS.DEL.tmp")) << "step " << step;
        EXPECT_FALSE(a.Has("TEMP.TMP")) << "step " << step;
        if (deleted) {
            EXPECT_TRUE(gone) << "step " << step;
        }
        sawKept |= kept;
        sawDeleted |= gone;
        if (finished) {
            EXPECT_TRUE(deleted);
            break;
        }
    }
    EXPECT_TRUE(sawKept);
    EXPECT_TRUE(sawDeleted);
}

// A deletion that could purge the log but not save the registry is finished by the next
// start; until then nobody sees the user.
TEST(ArchiveCrash, ADeletionLeftHalfDoneIsHiddenAndFinishedAtStart) {
    const Bytes withoutAnna = ByteBuilder().VelMagic().U32(1).User("Bruno", 2, TestProfile(2)).b;
    bool sawHalf = false;
    for (int step = 1;; ++step) {
        ArchiveFolder a;
        a.Put("USERS.VEL", OldRegistry());
        a.Put("USERS.DAT", OldLog());
        TDataFile f(92, a.folder());
        bool deleted;
        {
            FaultyIO io(FaultyIO::kFail, step);
            deleted = f.DeleteUser("Anna");
            if (!io.hit()) break;
        }
        if (deleted || !a.Has("USERS.DEL")) continue;
        sawHalf = true;
        TDataFile reader(92, a.folder());
        EXPECT_EQ(reader.FindProfile("Anna"), nullptr) << "step " << step;
        EXPECT_NE(reader.FindProfile("Bruno"), nullptr) << "step " << step;
        RecoverArchiveFiles(a.folder() + "DATA/");
        EXPECT_EQ(a.Get("USERS.VEL"), withoutAnna) << "step " << step;
        EXPECT_FALSE(a.Has("USERS.DEL")) << "step " << step;
    }
    EXPECT_TRUE(sawHalf);
}
