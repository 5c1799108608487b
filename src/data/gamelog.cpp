#include "data/gamelog.h"

#include <cstdio>
#include <cstring>

#include "data/le.h"
#include "data/users.h"
#include "platform/fileio.h"
#include "platform/files.h"
#include "platform/replacefile.h"

const unsigned char kLogMagic[4] = {'D', 'A', 'T', 0x1A};

// Payload of each kind the program writes: 0 none, 4 an i32, or a text of 11 or 9 bytes.
static bool IsText(uint32_t kind) {
    return kind == 1 || kind == 2 || kind == 17 || kind == 18;
}

bool LogPayloadFits(uint32_t kind, uint32_t length, const unsigned char* data,
                    uint32_t profileSize) {
    if (length > kLogPayloadCap || (length > 0 && !data)) return false;
    switch (kind) {
    case 0:
    case 7:
    case 11:
    case 13:
    case 19:
        return length == 0;
    case 1:
    case 17:
    case 18:
        if (length != 11) return false;
        break;
    case 2:
        if (length != 9) return false;
        break;
    case 3:
        return length == profileSize;
    case 4:
    case 5:
    case 6:
    case 8:
    case 9:
    case 10:
    case 12:
    case 14:
    case 15:
    case 16:
    case 20:
        return length == 4;
    default:
        return true;
    }
    // A text must end inside its payload, or a line made of it would read past it.
    return IsText(kind) && memchr(data, 0, length) != nullptr;
}

TLogWalker::TLogWalker(const std::vector<unsigned char>& bytes) : bytes_(bytes), pos_(4) {}

bool TLogWalker::HasMagic() const {
    return bytes_.size() >= 4 && memcmp(bytes_.data(), kLogMagic, 4) == 0;
}

TLogWalker::Step TLogWalker::Next(LogEntry* entry) {
    if (pos_ >= bytes_.size()) return kEnd;
    size_t left = bytes_.size() - pos_;
    if (left < kLogHeaderSize) return kTruncated;
    const unsigned char* p = bytes_.data() + pos_;
    uint32_t length = ReadU32LE(p + 8);
    if (length > kLogPayloadCap) return kDamaged;
    if (left - kLogHeaderSize < length) return kTruncated;
    entry->offset = pos_;
    entry->size = kLogHeaderSize + length;
    entry->user = ReadU32LE(p);
    entry->kind = ReadU32LE(p + 4);
    entry->length = length;
    entry->data = p + kLogHeaderSize;
    pos_ += entry->size;
    return kEntry;
}

size_t ReadableLogEnd(const std::vector<unsigned char>& bytes, bool* whole) {
    TLogWalker walk(bytes);
    if (!walk.HasMagic()) {
        *whole = bytes.empty();
        return 0;
    }
    LogEntry e;
    TLogWalker::Step step;
    while ((step = walk.Next(&e)) == TLogWalker::kEntry) {
    }
    *whole = step == TLogWalker::kEnd;
    return *whole ? bytes.size() : walk.Position();
}

bool IsCutMagic(const std::vector<unsigned char>& bytes) {
    return !bytes.empty() && bytes.size() < 4 && memcmp(bytes.data(), kLogMagic, bytes.size()) == 0;
}

// Keeps the bytes of the log behind `end` in a dated side file, for whoever wants to look at
// them later. A first append cut short inside the magic left no data: nothing to keep.
static bool SetAsideFrom(const std::string& logPath, const std::vector<unsigned char>& bytes,
                         size_t end, const char* why) {
    if (end >= bytes.size() || IsCutMagic(bytes)) return true;
    const size_t n = bytes.size() - end;
    std::string side = platform::CopyAside(logPath, bytes.data() + end, n);
    if (side.empty()) {
        fprintf(stderr,
                "Warning: %s holds %zu bytes that cannot be read, and they could not be copied "
                "aside; the log is left as it is\n",
                logPath.c_str(), n);
        return false;
    }
    fprintf(stderr,
            "Warning: %s holds %zu bytes that cannot be read (damage or an interrupted write); "
            "they were copied to %s before %s\n",
            logPath.c_str(), n, side.c_str(), why);
    return true;
}

bool TDataFile::MakeLogAppendable() {
    const long size = platform::FileSize(logPath);
    if (size < 0) return !platform::PathExists(logPath.c_str());
    if (size == verifiedLogSize_) return true;
    std::vector<unsigned char> bytes;
    if (!platform::ReadWholeFile(logPath, &bytes)) return false;
    bool whole = false;
    const size_t end = ReadableLogEnd(bytes, &whole);
    if (!whole) {
        // Entries appended behind bytes the reader stops at could never be read: the bytes
        // go to a side file and the log is cut where its readable part ends.
        if (!SetAsideFrom(logPath, bytes, end, "the log was cut there")) return false;
        if (!platform::CutFile(logPath, static_cast<long>(end))) return false;
    }
    verifiedLogSize_ = static_cast<long>(end);
    return true;
}

bool TDataFile::AppendLogRecord(int kind, const void* data, int length) {
    if (!loggingOn || currentUser == 0 || length < 0) return false;
    for (uint32_t n : unsaved_)
        if (n == currentUser) return false;
    const unsigned char* bytes = static_cast<const unsigned char*>(data);
    if (!LogPayloadFits(static_cast<uint32_t>(kind), static_cast<uint32_t>(length), bytes,
                        profileSize)) {
        fprintf(stderr, "Warning: log record %d of %d bytes not written\n", kind, length);
        return false;
    }
    Recover();
    if (!MakeLogAppendable()) return false;
    std::vector<unsigned char> out;
    if (platform::FileSize(logPath) <= 0) out.assign(kLogMagic, kLogMagic + 4);
    unsigned char head[kLogHeaderSize];
    WriteU32LE(head, currentUser);
    WriteU32LE(head + 4, static_cast<uint32_t>(kind));
    WriteU32LE(head + 8, static_cast<uint32_t>(length));
    out.insert(out.end(), head, head + kLogHeaderSize);
    if (length > 0) out.insert(out.end(), bytes, bytes + length);
    long before = -1;
    if (!platform::AppendToFile(logPath, out.data(), out.size(), &before)) {
        verifiedLogSize_ = -1;
        return false;
    }
    verifiedLogSize_ = before + static_cast<long>(out.size());
    return true;
}

bool TDataFile::PurgeLog(const char* name) {
    TElement* user = Find(name);
    if (!user) return false;
    Recover();
    return PurgeNumber(NumberOf(user));
}

bool TDataFile::PurgeNumber(uint32_t number) {
    std::vector<unsigned char> bytes;
    if (!platform::ReadWholeFile(logPath, &bytes))
        // No log at all holds no entries of the user.
        return !platform::PathExists(logPath.c_str());
    bool whole = false;
    const size_t end = ReadableLogEnd(bytes, &whole);
    // The readable entries are sorted by user; bytes the reader stops at belong to nobody
    // anyone can see, and are never appended to (MakeLogAppendable).
    std::vector<unsigned char> kept(kLogMagic, kLogMagic + 4);
    bool dropped = false;
    if (end > 0) {
        TLogWalker walk(bytes);
        LogEntry e;
        while (walk.Next(&e) == TLogWalker::kEntry && e.offset < end) {
            if (e.user == number) {
                dropped = true;
                continue;
            }
            kept.insert(kept.end(), bytes.begin() + e.offset, bytes.begin() + e.offset + e.size);
        }
    }
    if (!dropped) return true;
    if (!whole && !SetAsideFrom(logPath, bytes, end, "the user's entries were removed"))
        return false;
    verifiedLogSize_ = -1;
    if (!platform::ReplaceFile(logPath, tempPath, kept)) return false;
    verifiedLogSize_ = static_cast<long>(kept.size());
    return true;
}

void RecoverArchiveFiles(const std::string& folder) {
    const std::string logPath = folder + "USERS.DAT";
    const std::string tempPath = folder + "TEMP.TMP";
    const std::string newArchivePath = folder + "USERS.NEW";
    platform::TFileIO& io = platform::FileIO();
    // Purges rename TEMP.TMP over USERS.DAT in one step, so beside a USERS.DAT it is an
    // unfinished copy. Without USERS.DAT it may be the only copy of the log (an older
    // program deleted the log before renaming): it becomes the log.
    if (platform::PathExists(tempPath.c_str())) {
        if (!platform::PathExists(logPath.c_str())) {
            std::vector<unsigned char> temp;
            if (platform::ReadWholeFile(tempPath, &temp) && TLogWalker(temp).HasMagic())
                io.Rename(tempPath.c_str(), logPath.c_str());
        } else {
            io.Remove(tempPath.c_str());
        }
    }
    if (platform::PathExists(newArchivePath.c_str())) io.Remove(newArchivePath.c_str());
    FinishPendingDelete(folder);
}

void TDataFile::Recover() {
    RecoverArchiveFiles(platform::FolderOf(logPath) + "/");
}
