#include "data/gamelog.h"

#include <cstdio>
#include <cstring>
#include <fcntl.h>

#include "data/archive_io.h"
#include "data/le.h"
#include "data/users.h"
#include "platform/files.h"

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
    TArchiveIO& io = ArchiveIO();
    int fd = io.Open(logPath.c_str(), O_WRONLY | O_APPEND | O_CREAT, 0644);
    if (fd < 0) return false;
    long before = io.Size(fd);
    if (before < 0) {
        io.Close(fd);
        return false;
    }
    std::vector<unsigned char> out;
    if (before == 0) out.assign(kLogMagic, kLogMagic + 4);
    unsigned char head[kLogHeaderSize];
    WriteU32LE(head, currentUser);
    WriteU32LE(head + 4, static_cast<uint32_t>(kind));
    WriteU32LE(head + 8, static_cast<uint32_t>(length));
    out.insert(out.end(), head, head + kLogHeaderSize);
    if (length > 0) out.insert(out.end(), bytes, bytes + length);
    bool ok = archive::WriteAll(fd, out.data(), out.size());
    // A half-written entry would make every later entry unreadable: take it back.
    if (!ok) io.Truncate(fd, before);
    ok = io.Close(fd) && ok;
    return ok;
}

bool TDataFile::PurgeLog(const char* name) {
    TElement* user = Find(name);
    if (!user) return false;
    uint32_t number = NumberOf(user);
    std::vector<unsigned char> bytes;
    if (!archive::ReadWholeFile(logPath, &bytes))
        // No log at all holds no entries of the user.
        return !platform::PathExists(logPath.c_str());
    if (bytes.empty()) return true;
    TLogWalker walk(bytes);
    if (!walk.HasMagic()) return false;
    std::vector<unsigned char> kept(kLogMagic, kLogMagic + 4);
    bool dropped = false;
    LogEntry e;
    TLogWalker::Step step;
    while ((step = walk.Next(&e)) == TLogWalker::kEntry) {
        if (e.user == number) {
            dropped = true;
            continue;
        }
        kept.insert(kept.end(), bytes.begin() + e.offset, bytes.begin() + e.offset + e.size);
    }
    // Bytes that are not whole entries cannot be sorted by user: keep the file as it is.
    if (step != TLogWalker::kEnd) return false;
    if (!dropped) return true;
    return archive::ReplaceFile(logPath, tempPath, kept);
}

void TDataFile::RecoverLog() {
    TArchiveIO& io = ArchiveIO();
    // Purges rename TEMP.TMP over USERS.DAT in one step, so beside a USERS.DAT it is an
    // unfinished copy. Without USERS.DAT it may be the only copy of the log: keep it as the log.
    if (platform::PathExists(tempPath.c_str())) {
        if (!platform::PathExists(logPath.c_str())) {
            std::vector<unsigned char> temp;
            if (archive::ReadWholeFile(tempPath, &temp) && TLogWalker(temp).HasMagic())
                io.Rename(tempPath.c_str(), logPath.c_str());
        } else {
            io.Remove(tempPath.c_str());
        }
    }
    io.Remove(newArchivePath_.c_str());

    // An append cut short by a crash leaves an incomplete last entry, after which nothing
    // appended could be read: cut it off.
    std::vector<unsigned char> bytes;
    if (!archive::ReadWholeFile(logPath, &bytes) || bytes.empty()) return;
    size_t keep = bytes.size();
    if (bytes.size() < 4) {
        if (memcmp(bytes.data(), kLogMagic, bytes.size()) == 0) keep = 0;
    } else {
        TLogWalker walk(bytes);
        if (!walk.HasMagic()) return;
        LogEntry e;
        TLogWalker::Step step;
        while ((step = walk.Next(&e)) == TLogWalker::kEntry) {
        }
        if (step == TLogWalker::kTruncated) keep = walk.Position();
    }
    if (keep == bytes.size()) return;
    int fd = io.Open(logPath.c_str(), O_WRONLY, 0);
    if (fd < 0) return;
    if (io.Truncate(fd, static_cast<long>(keep))) io.Sync(fd);
    io.Close(fd);
}
