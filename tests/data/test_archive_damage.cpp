// One damaged byte anywhere in a small archive, at every position of USERS.VEL and USERS.DAT:
// the archive is opened, a user added and saved, entries appended, a user purged and
// deleted. Afterwards every user and every log entry that could be read before is still
// readable, or kept in a dated side file; the new user's number appears nowhere in the log;
// the entries appended can be read.
#include "archive_fixture.h"

#include "data/gamelog.h"

#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

struct Entry {
    uint32_t user, kind;
    Bytes data;
    Bytes raw; // header and data as stored
    bool operator==(const Entry& o) const {
        return user == o.user && kind == o.kind && data == o.data;
    }
};

struct User {
    std::string name;
    uint32_t number;
    Bytes profile;
};

Bytes Log() {
    return ByteBuilder()
        .DatMagic()
        .Entry(1, 1, TextPayload("05/03/2024", 11))
        .Entry(2, 4, I32Payload(7))
        .Entry(1, 7, {})
        .Entry(2, 12, I32Payload(3))
        .Entry(1, 0, {})
        .b;
}

// The entries the archive's own reader finds.
std::vector<Entry> ReadableEntries(const Bytes& log) {
    std::vector<Entry> out;
    TLogWalker walk(log);
    if (!walk.HasMagic()) return out;
    LogEntry e;
    while (walk.Next(&e) == TLogWalker::kEntry)
        out.push_back(Entry{e.user, e.kind, Bytes(e.data, e.data + e.length),
                            Bytes(log.begin() + e.offset, log.begin() + e.offset + e.size)});
    return out;
}

std::vector<User> ReadableUsers(TDataFile& f) {
    std::vector<User> out;
    for (TElement* e = f.First(); e; e = e->next)
        out.push_back(User{TDataFile::NameOf(e), TDataFile::NumberOf(e),
                           Bytes(e->data + 28, e->data + 28 + 92)});
    return out;
}

bool Contains(const Bytes& hay, const Bytes& needle) {
    return std::search(hay.begin(), hay.end(), needle.begin(), needle.end()) != hay.end();
}

// Empties the archive folder between two cases.
void Clear(const ArchiveFolder& a) {
    for (const char* name : {"USERS.VEL", "USERS.DAT", "TEMP.TMP", "USERS.NEW", "LAST.TXT"})
        unlink(a.Path(name).c_str());
    for (const std::string& side : a.SideFiles("USERS"))
        unlink(a.Path(side.c_str()).c_str());
}

// What the cases came to, for the summary line.
struct Tally {
    int registryAside = 0, logAside = 0, entriesUnreadable = 0, usersNotDeleted = 0;
} tally;

// Runs the whole sequence on one damaged archive; failures name the case.
void RunCase(const ArchiveFolder& a, const Bytes& registry, const Bytes& log,
             const std::string& what) {
    Clear(a);
    a.Put("USERS.VEL", registry);
    a.Put("USERS.DAT", log);
    SCOPED_TRACE(what);

    TDataFile f(92, a.folder());
    const std::vector<User> usersBefore = ReadableUsers(f);
    const std::vector<Entry> entriesBefore = ReadableEntries(log);
    ASSERT_EQ(a.Get("USERS.VEL"), registry) << "opening changed the registry";
    ASSERT_EQ(a.Get("USERS.DAT"), log) << "opening changed the log";

    // Add and save a new user; her number is held by no record and no readable entry.
    ASSERT_TRUE(f.AddUser("Carla", TestProfile(3).data()));
    const uint32_t carla = TDataFile::NumberOf(f.Last());
    EXPECT_NE(carla, 0u);
    for (const Entry& e : entriesBefore)
        ASSERT_NE(e.user, carla) << "the new user inherits entries";
    for (const User& u : usersBefore)
        ASSERT_NE(u.number, carla);
    ASSERT_TRUE(f.Save());

    // Append for her and for Anna (whose record may have lost its number to the damage).
    f.SelectUser("Carla");
    ASSERT_EQ(f.currentUser, carla);
    ASSERT_TRUE(f.AppendLogRecord(12, I32Payload(5).data(), 4));
    f.currentUser = 0;
    f.SelectUser("Anna");
    const uint32_t anna = f.currentUser;
    const bool annaLogged = f.AppendLogRecord(4, I32Payload(9).data(), 4);

    // Purge and delete Bruno, when he could be read.
    uint32_t bruno = 0;
    for (const User& u : usersBefore)
        if (u.name == "Bruno") bruno = u.number;
    const bool purged = f.PurgeLog("Bruno");
    const bool deleted = f.DeleteUser("Bruno");
    EXPECT_EQ(purged, bruno != 0);
    EXPECT_EQ(deleted, bruno != 0);

    // What the next run finds.
    TDataFile g(92, a.folder());
    EXPECT_FALSE(g.Damaged());
    const std::vector<User> usersAfter = ReadableUsers(g);
    for (const User& u : usersBefore) {
        if (deleted && u.name == "Bruno") continue;
        bool kept = false;
        for (const User& v : usersAfter)
            kept |= v.name == u.name && v.number == u.number && v.profile == u.profile;
        EXPECT_TRUE(kept) << "user " << u.name << " lost";
    }
    ASSERT_NE(g.FindProfile("Carla"), nullptr);
    EXPECT_EQ(g.FindProfile("Bruno") == nullptr, deleted || bruno == 0);

    const Bytes logAfter = a.Get("USERS.DAT");
    std::vector<Entry> entriesAfter = ReadableEntries(logAfter);
    std::vector<Bytes> sides;
    for (const std::string& side : a.SideFiles("USERS"))
        if (side.size() > 4 && side.substr(side.size() - 4) == ".DAT")
            sides.push_back(a.Get(side.c_str()));
    tally.registryAside += a.SideFiles("USERS").size() > sides.size();
    tally.logAside += !sides.empty();
    tally.entriesUnreadable += entriesBefore.size() < 5;
    tally.usersNotDeleted += !deleted;
    for (const Entry& e : entriesBefore) {
        if (deleted && e.user == bruno) {
            // The deleted user's entries are gone from what can be read.
            EXPECT_EQ(std::find(entriesAfter.begin(), entriesAfter.end(), e), entriesAfter.end());
            continue;
        }
        auto found = std::find(entriesAfter.begin(), entriesAfter.end(), e);
        if (found != entriesAfter.end()) {
            entriesAfter.erase(found); // each entry is matched once
            continue;
        }
        bool aside = false;
        for (const Bytes& s : sides)
            aside |= Contains(s, e.raw);
        EXPECT_TRUE(aside) << "entry of user " << e.user << " kind " << e.kind << " lost";
    }
    // Nor are the bytes the reader stopped at dropped: they are still in the log or aside.
    bool whole = false;
    const size_t end = ReadableLogEnd(log, &whole);
    const Bytes unreadable(log.begin() + static_cast<long>(end), log.end());
    if (!whole && !IsCutMagic(log)) {
        bool kept = Contains(logAfter, unreadable);
        for (const Bytes& s : sides)
            kept |= s == unreadable;
        EXPECT_TRUE(kept) << unreadable.size() << " unreadable bytes lost";
    }
    const Entry carlaEntry{carla, 12, I32Payload(5), {}};
    EXPECT_NE(std::find(entriesAfter.begin(), entriesAfter.end(), carlaEntry), entriesAfter.end())
        << "the new entry cannot be read";
    if (annaLogged) {
        const Entry annaEntry{anna, 4, I32Payload(9), {}};
        EXPECT_NE(std::find(entriesAfter.begin(), entriesAfter.end(), annaEntry),
                  entriesAfter.end());
    }
    EXPECT_FALSE(a.Has("TEMP.TMP"));
    EXPECT_FALSE(a.Has("USERS.NEW"));
}

// /dev/shm keeps the many flushes of the run out of the disk where there is one.
const char* FastBase() {
    struct stat st;
    return stat("/dev/shm", &st) == 0 && S_ISDIR(st.st_mode) && access("/dev/shm", W_OK) == 0
               ? "/dev/shm"
               : nullptr;
}

} // namespace

TEST(ArchiveDamage, OneDamagedByteAnywhereLosesNothingThatCouldBeRead) {
    ArchiveFolder a(FastBase());
    const Bytes registry = TwoUserRegistry();
    const Bytes log = Log();
    RunCase(a, registry, log, "undamaged");
    tally = Tally();
    int cases = 0;
    for (unsigned char flip : {0xFF, 0x01}) {
        for (size_t i = 0; i < registry.size(); ++i, ++cases) {
            Bytes damaged = registry;
            damaged[i] ^= flip;
            RunCase(a, damaged, log,
                    "USERS.VEL byte " + std::to_string(i) + " ^ " + std::to_string(flip));
            if (HasFatalFailure()) return;
        }
        for (size_t i = 0; i < log.size(); ++i, ++cases) {
            Bytes damaged = log;
            damaged[i] ^= flip;
            RunCase(a, registry, damaged,
                    "USERS.DAT byte " + std::to_string(i) + " ^ " + std::to_string(flip));
            if (HasFatalFailure()) return;
        }
    }
    RecordProperty("damaged_cases", cases);
    printf("%d damaged archives (%zu registry and %zu log positions, two damages each): registry "
           "copied aside %d times, log bytes set aside %d times, log entries unreadable from the "
           "start %d times, Bruno not found to delete %d times\n",
           cases, registry.size(), log.size(), tally.registryAside, tally.logAside,
           tally.entriesUnreadable, tally.usersNotDeleted);
}
