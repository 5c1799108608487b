/*
 * Reads, replaces, copies, appends to and cuts files through the TFileIO that FileIO() returns. A
 * replacement runs in a fixed order: write a temporary file, flush, close, read back, compare,
 * rename, flush the folder. Up to the rename, a failed step stops the rest, except that the file
 * is still closed. The reason travels in errno, so ReplaceFile saves it before a later call can
 * change it and then turns it into a FileError.
 */
#include "platform/replacefile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>

#include "platform/fileio.h"
#include "platform/localtime.h"

namespace platform {

namespace {

FileError ErrorFromErrno(int e) {
    switch (e) {
    case 0:
        return FileError::kOther;
    case EACCES:
    case EPERM:
    case EROFS:
    // ReplaceFile opens with O_CREAT, so ENOENT from that open means a missing folder, not a
    // missing file.
    case ENOENT:
    case ENOTDIR:
        return FileError::kNotWritable;
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
    case EFBIG:
        return FileError::kDiskFull;
    case EISDIR:
    case ENOTEMPTY:
    case EEXIST:
        return FileError::kInTheWay;
    default:
        return FileError::kOther;
    }
}

void SetError(FileError* error, FileError value) {
    if (error) *error = value;
}

// Makes a finished rename or a new file's name survive a power cut; file systems that
// cannot flush a folder refuse, which changes nothing about the file itself.
void SyncFolder(const std::string& path) {
    std::string folder = FolderOf(path);
    TFileIO& io = FileIO();
    int fd = io.Open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY, 0);
    if (fd < 0) return;
    io.Sync(fd);
    io.Close(fd);
}

} // namespace

const char* FileErrorText(FileError error) {
    switch (error) {
    case FileError::kNone:
        return "no error";
    case FileError::kNotWritable:
        return "the folder cannot be written";
    case FileError::kDiskFull:
        return "the disk is full";
    case FileError::kInTheWay:
        return "a folder stands where the file should be";
    case FileError::kOther:
        break;
    }
    return "the file could not be written";
}

bool ReadWholeFile(const std::string& path, std::vector<unsigned char>* out) {
    out->clear();
    TFileIO& io = FileIO();
    int fd = io.Open(path.c_str(), O_RDONLY, 0);
    if (fd < 0) return false;
    unsigned char buf[4096];
    bool ok = true;
    for (;;) {
        // A read may bring fewer bytes than asked for; only 0 marks the end. A 5000-byte file can
        // come as 4096, 904 and 0.
        long r = io.Read(fd, buf, sizeof buf);
        if (r < 0) {
            ok = false;
            break;
        }
        if (r == 0) break;
        out->insert(out->end(), buf, buf + r);
    }
    io.Close(fd);
    return ok;
}

bool WriteAll(int fd, const void* data, size_t n) {
    TFileIO& io = FileIO();
    const unsigned char* p = static_cast<const unsigned char*>(data);
    while (n > 0) {
        long w = io.Write(fd, p, n);
        if (w <= 0) {
            // A write that takes nothing reports no error of its own; ENOSPC makes ReplaceFile
            // answer kDiskFull instead of some stale reason.
            if (w == 0) errno = ENOSPC;
            return false;
        }
        p += w;
        n -= static_cast<size_t>(w);
    }
    return true;
}

std::string FolderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return std::string();
    // For "/a" the plain cut would leave "", which SyncFolder takes for the current folder, so the
    // root needs its own case.
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

bool ReplaceFile(const std::string& path, const std::string& tempPath, const void* data,
                 size_t size, FileError* error) {
    SetError(error, FileError::kNone);
    TFileIO& io = FileIO();
    errno = 0;
    // O_TRUNC empties a temporary file left by an earlier crash. tempPath must lie on the same
    // file system as path, because a rename cannot cross from one to another.
    int fd = io.Open(tempPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) {
        SetError(error, ErrorFromErrno(errno));
        return false;
    }
    bool ok = WriteAll(fd, data, size) && io.Sync(fd);
    // Close may change errno, so the reason is saved first; a failing close counts only when
    // nothing failed before it.
    int failure = ok ? 0 : errno;
    if (!io.Close(fd) && ok) {
        ok = false;
        failure = errno;
    }
    // Read back what reached the file: a full disk or a faulty medium shows here, before the
    // good file is given up.
    if (ok) {
        std::vector<unsigned char> check;
        // The size check comes first so that std::equal cannot run past the end of data. With size
        // 0 data may be null and is not touched.
        ok = ReadWholeFile(tempPath, &check) && check.size() == size &&
             (size == 0 ||
              std::equal(check.begin(), check.end(), static_cast<const unsigned char*>(data)));
        if (!ok) failure = errno;
    }
    if (ok) {
        errno = 0;
        ok = io.Rename(tempPath.c_str(), path.c_str());
        if (!ok) failure = errno;
    }
    if (!ok) {
        io.Remove(tempPath.c_str());
        SetError(error, ErrorFromErrno(failure));
        return false;
    }
    SyncFolder(path);
    return true;
}

bool ReplaceFile(const std::string& path, const void* data, size_t size, FileError* error) {
    return ReplaceFile(path, path + ".tmp", data, size, error);
}

std::string SidePath(const std::string& path, int year, int month, int day, int hour, int minute,
                     int second, int n) {
    size_t slash = path.rfind('/');
    size_t dot = path.rfind('.');
    // The stamp goes before the last dot only if that dot is inside the file name and is not its
    // first character: "DATA.OLD/USERS" and "DATA/.USERS" get the stamp at the end.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash) ||
        dot == (slash == std::string::npos ? 0 : slash + 1))
        dot = path.size();
    char stamp[48];
    if (n > 0)
        snprintf(stamp, sizeof stamp, "-%04d%02d%02d-%02d%02d%02d-%d", year, month, day, hour,
                 minute, second, n);
    else
        snprintf(stamp, sizeof stamp, "-%04d%02d%02d-%02d%02d%02d", year, month, day, hour, minute,
                 second);
    return path.substr(0, dot) + stamp + path.substr(dot);
}

std::string CopyAside(const std::string& path, const void* data, size_t size) {
    const LocalTimeParts t = GetLocalTimeParts();
    TFileIO& io = FileIO();
    for (int n = 0; n < 1000; ++n) {
        std::string side = SidePath(path, t.year, t.month, t.day, t.hour, t.minute, t.second, n);
        errno = 0;
        // O_EXCL makes the check for an existing file and the creation one step. A second copy
        // within the same second meets EEXIST and tries again with n = 1, so its name ends in "-1"
        // before the extension.
        int fd = io.Open(side.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return std::string();
        }
        bool ok = WriteAll(fd, data, size) && io.Sync(fd);
        // Close stands first in the && so that the descriptor is released even after a failed
        // write.
        ok = io.Close(fd) && ok;
        if (!ok) {
            io.Remove(side.c_str());
            return std::string();
        }
        SyncFolder(side);
        return side;
    }
    return std::string();
}

bool AppendToFile(const std::string& path, const void* data, size_t size, long* sizeBefore) {
    TFileIO& io = FileIO();
    int fd = io.Open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT, 0644);
    if (fd < 0) return false;
    long before = io.Size(fd);
    if (sizeBefore) *sizeBefore = before;
    // Without the old size a failed write could not be taken back, so nothing is written.
    if (before < 0) {
        io.Close(fd);
        return false;
    }
    bool ok = WriteAll(fd, data, size);
    // Half an entry would make whatever follows it unreadable: take it back.
    if (!ok) io.Truncate(fd, before);
    ok = io.Close(fd) && ok;
    return ok;
}

bool CutFile(const std::string& path, long size) {
    TFileIO& io = FileIO();
    // There is no O_CREAT here: a missing file is a failure, not a new empty file.
    int fd = io.Open(path.c_str(), O_WRONLY, 0);
    if (fd < 0) return false;
    bool ok = io.Truncate(fd, size) && io.Sync(fd);
    ok = io.Close(fd) && ok;
    return ok;
}

long FileSize(const std::string& path) {
    struct stat st;
    if (stat(path.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return -1;
    return static_cast<long>(st.st_size);
}

} // namespace platform
