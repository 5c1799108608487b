/*
 * Sends the archive's file operations through one replaceable object and builds whole-file
 * reading, complete writing and file replacement on top of it. The object's own methods are thin
 * wrappers over POSIX calls and the platform layer. The helpers in the archive namespace fetch the
 * current object through ArchiveIO() and make no system call themselves, so a substitute sees each
 * step. ReplaceFile joins them: nothing touches the target until a temporary file has been
 * written, flushed, closed and compared.
 */
#include "data/archive_io.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files.h"

TArchiveIO::~TArchiveIO() = default;

// Repeats the call when a signal interrupts it. O_CLOEXEC keeps the descriptor from leaking into a
// program started through exec.
int TArchiveIO::Open(const char* path, int flags, int mode) {
    int fd;
    do
        fd = open(path, flags | O_CLOEXEC, mode);
    while (fd < 0 && errno == EINTR);
    return fd;
}

long TArchiveIO::Read(int fd, void* buf, size_t n) {
    ssize_t r;
    do
        r = read(fd, buf, n);
    while (r < 0 && errno == EINTR);
    return static_cast<long>(r);
}

long TArchiveIO::Write(int fd, const void* buf, size_t n) {
    ssize_t r;
    do
        r = write(fd, buf, n);
    while (r < 0 && errno == EINTR);
    return static_cast<long>(r);
}

bool TArchiveIO::Sync(int fd) {
    return fsync(fd) == 0;
}

// Not repeated after EINTR, unlike the calls above: on Linux the descriptor is already released,
// and its number may belong to another file by then.
bool TArchiveIO::Close(int fd) {
    return close(fd) == 0;
}

bool TArchiveIO::Truncate(int fd, long size) {
    return ftruncate(fd, size) == 0;
}

bool TArchiveIO::Rename(const char* from, const char* to) {
    return platform::RenameFile(from, to);
}

bool TArchiveIO::Remove(const char* path) {
    return platform::RemoveFile(path);
}

long TArchiveIO::Size(int fd) {
    struct stat st;
    if (fstat(fd, &st) != 0) return -1;
    return static_cast<long>(st.st_size);
}

static TArchiveIO realIO;
static TArchiveIO* currentIO = &realIO;

TArchiveIO& ArchiveIO() {
    return *currentIO;
}

void SetArchiveIO(TArchiveIO* io) {
    currentIO = io ? io : &realIO;
}

namespace archive {

bool ReadWholeFile(const std::string& path, std::vector<unsigned char>* out) {
    // Cleared before opening, so a failed open leaves it empty. A read that fails midway leaves
    // the bytes read so far, so the result must be checked.
    out->clear();
    TArchiveIO& io = ArchiveIO();
    int fd = io.Open(path.c_str(), O_RDONLY, 0);
    if (fd < 0) return false;
    unsigned char buf[4096];
    bool ok = true;
    for (;;) {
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

bool WriteAll(int fd, const unsigned char* p, size_t n) {
    TArchiveIO& io = ArchiveIO();
    while (n > 0) {
        long w = io.Write(fd, p, n);
        // Zero counts as failure too, since a write that makes no progress could keep the loop
        // running forever.
        if (w <= 0) return false;
        p += w;
        n -= static_cast<size_t>(w);
    }
    return true;
}

std::string FolderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return std::string();
    // "/a" gives "/", "dir/a" gives "dir".
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

// Makes a finished rename survive a power cut; file systems that cannot flush a folder
// refuse, which changes nothing about the rename itself.
static void SyncFolder(const std::string& path) {
    std::string folder = FolderOf(path);
    TArchiveIO& io = ArchiveIO();
    int fd = io.Open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY, 0);
    if (fd < 0) return;
    io.Sync(fd);
    io.Close(fd);
}

bool ReplaceFile(const std::string& path, const std::string& tempPath,
                 const std::vector<unsigned char>& bytes) {
    TArchiveIO& io = ArchiveIO();
    int fd = io.Open(tempPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return false;
    bool ok = WriteAll(fd, bytes.data(), bytes.size()) && io.Sync(fd);
    // Close stands first so that the descriptor is released even after a failed write; a failing
    // close also fails the replacement.
    ok = io.Close(fd) && ok;
    // Read back what reached the file: a full disk or a faulty medium shows here, before
    // the good file is given up.
    std::vector<unsigned char> check;
    ok = ok && ReadWholeFile(tempPath, &check) && check == bytes;
    // A failure in any earlier step short-circuits past the rename, so only bytes that compared
    // equal can take the place of the old file.
    ok = ok && io.Rename(tempPath.c_str(), path.c_str());
    if (!ok) {
        io.Remove(tempPath.c_str());
        return false;
    }
    SyncFolder(path);
    return true;
}

} // namespace archive
