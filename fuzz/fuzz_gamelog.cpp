// Game log: the input is a whole USERS.DAT beside a registry of two users, "A" (1) and
// "B" (2). Opening the archive changes nothing; every entry is walked and its payload
// checked, both users' reports are written, and each user is purged in turn. A purge that
// succeeds must keep every readable entry of the other user in order and drop all of the
// purged one's, with the bytes the reader stopped at kept in a side file; a purge that fails
// must leave the file byte for byte as it was. Finally an append lands where it can be read.
#include "data/gamelog.h"
#include "data/profile.h"
#include "data/users.h"
#include "fuzz_common.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

std::string FolderOfLog(const std::string& logPath) {
    return logPath.substr(0, logPath.rfind('/') + 1);
}

struct Entry {
    uint32_t user, kind;
    std::vector<unsigned char> payload;
    bool operator==(const Entry& o) const {
        return user == o.user && kind == o.kind && payload == o.payload;
    }
};

// The side files beside the log: their contents, and they are removed.
std::vector<std::vector<unsigned char>> TakeSideFiles(const std::string& folder) {
    std::vector<std::vector<unsigned char>> out;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().rfind("USERS-", 0) != 0) continue;
        out.emplace_back();
        FUZZ_CHECK(fuzzutil::ReadFile(entry.path().string(), &out.back()));
        std::filesystem::remove(entry.path());
    }
    return out;
}

// The entries of a log; *clean tells whether the walk reached the end without damage.
std::vector<Entry> Entries(const std::vector<unsigned char>& bytes, bool* clean) {
    std::vector<Entry> out;
    TLogWalker walk(bytes);
    *clean = false;
    if (!walk.HasMagic()) return out;
    LogEntry e;
    TLogWalker::Step step;
    size_t next = 4;
    while ((step = walk.Next(&e)) == TLogWalker::kEntry) {
        FUZZ_CHECK(e.offset == next && e.size == kLogHeaderSize + e.length);
        FUZZ_CHECK(e.offset + e.size <= bytes.size() && e.length <= kLogPayloadCap);
        next = e.offset + e.size;
        out.push_back({e.user, e.kind, std::vector<unsigned char>(e.data, e.data + e.length)});
    }
    *clean = step == TLogWalker::kEnd;
    return out;
}

// Copies the payload into a block of exactly its size, so that reading past it is caught.
char* Formatter(int kind, const unsigned char* data, int length, int mode) {
    FUZZ_CHECK(length >= 0 && static_cast<uint32_t>(length) <= kLogPayloadCap);
    unsigned char* copy = static_cast<unsigned char*>(malloc(length > 0 ? length : 1));
    if (length > 0) memcpy(copy, data, length);
    char* line = static_cast<char*>(malloc(64 + length));
    if (kind == 1 || kind == 2 || kind == 17 || kind == 18)
        // Texts are promised to end inside their payload.
        snprintf(line, 64 + length, "%d %s\n", kind, reinterpret_cast<const char*>(copy));
    else
        snprintf(line, 64, "%d %d %d\n", kind, length, mode);
    free(copy);
    return line;
}

void CheckPurge(TDataFile& file, const char* name, uint32_t number) {
    std::vector<unsigned char> before;
    bool existed = fuzzutil::ReadFile(file.logPath, &before);
    bool cleanBefore;
    std::vector<Entry> entries = Entries(before, &cleanBefore);
    (void)cleanBefore;

    bool ok = file.PurgeLog(name);

    std::vector<unsigned char> after;
    bool exists = fuzzutil::ReadFile(file.logPath, &after);
    if (!ok) {
        FUZZ_CHECK(exists == existed && after == before);
        return;
    }
    if (!existed) {
        FUZZ_CHECK(!exists);
        return;
    }
    FUZZ_CHECK(exists);
    if (before.empty()) {
        FUZZ_CHECK(after.empty());
        return;
    }
    std::vector<Entry> kept;
    for (const Entry& e : entries)
        if (e.user != number) kept.push_back(e);
    const std::string folder = FolderOfLog(file.logPath);
    std::vector<std::vector<unsigned char>> sides = TakeSideFiles(folder);
    if (kept.size() == entries.size()) {
        // Nothing to drop: nothing written.
        FUZZ_CHECK(after == before && sides.empty());
        return;
    }
    bool cleanAfter;
    FUZZ_CHECK(Entries(after, &cleanAfter) == kept);
    FUZZ_CHECK(cleanAfter);
    // What the reader stopped at is kept aside, whole.
    bool whole;
    const size_t end = ReadableLogEnd(before, &whole);
    if (whole) {
        FUZZ_CHECK(sides.empty());
    } else {
        FUZZ_CHECK(sides.size() == 1 &&
                   sides[0] == std::vector<unsigned char>(before.begin() + end, before.end()));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& folder = fuzzutil::ScratchFolder("gamelog");
    static std::vector<unsigned char> registry;
    if (registry.empty()) {
        TDataFile make(static_cast<int>(kProfileSize), folder);
        unsigned char profile[kProfileSize];
        ProfileToBytes(DefaultProfile(), profile);
        FUZZ_CHECK(make.AddUser("A", profile) && make.AddUser("B", profile) && make.Save());
        FUZZ_CHECK(fuzzutil::ReadFile(make.archivePath, &registry));
    }
    const std::string data_folder = folder + "DATA/";
    unlink((data_folder + "TEMP.TMP").c_str());
    unlink((data_folder + "LAST.TXT").c_str());
    if (!fuzzutil::WriteFile(data_folder + "USERS.VEL", registry.data(), registry.size()) ||
        !fuzzutil::WriteFile(data_folder + "USERS.DAT", data, size))
        return 0;

    TDataFile file(static_cast<int>(kProfileSize), folder);
    FUZZ_CHECK(file.count == 2);

    std::vector<unsigned char> log;
    FUZZ_CHECK(fuzzutil::ReadFile(file.logPath, &log));
    // Opening only reads.
    FUZZ_CHECK(log == std::vector<unsigned char>(data, data + size));
    bool clean;
    std::vector<Entry> entries = Entries(log, &clean);
    for (const Entry& e : entries)
        LogPayloadFits(e.kind, static_cast<uint32_t>(e.payload.size()),
                       e.payload.empty() ? nullptr : e.payload.data(), file.profileSize);

    for (const char* name : {"A", "B"}) {
        std::string report;
        file.ExportLog(&report, name, Formatter, 1);
        file.ExportLog(nullptr, name, nullptr, 0);
    }

    CheckPurge(file, "A", 1);
    CheckPurge(file, "B", 2);

    // An append lands where the reader finds it, whatever the log held.
    std::vector<unsigned char> before;
    fuzzutil::ReadFile(file.logPath, &before);
    file.SelectUser("A");
    FUZZ_CHECK(file.AppendLogRecord(7, nullptr, 0));
    std::vector<unsigned char> after;
    FUZZ_CHECK(fuzzutil::ReadFile(file.logPath, &after));
    bool cleanAfter;
    std::vector<Entry> last = Entries(after, &cleanAfter);
    FUZZ_CHECK(cleanAfter && !last.empty() && last.back() == (Entry{1, 7, {}}));
    TakeSideFiles(data_folder);
    return 0;
}
