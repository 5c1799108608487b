/*
 * Each operation is a virtual method over one system call, reached through a pointer that can be
 * switched to another object. Open, Read and Write repeat a call that a signal interrupted; other
 * failures go back to the caller.
 */
#include "platform/fileio.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files.h"

namespace platform {

TFileIO::~TFileIO() = default;

int TFileIO::Open(const char* path, int flags, int mode) {
    int fd;
    do
        fd = open(path, flags | O_CLOEXEC, mode);
    while (fd < 0 && errno == EINTR);
    return fd;
}

long TFileIO::Read(int fd, void* buf, size_t n) {
    ssize_t r;
    do
        r = read(fd, buf, n);
    while (r < 0 && errno == EINTR);
    return static_cast<long>(r);
}

// A short count is returned as it is, so a caller that needs everything written must loop.
long TFileIO::Write(int fd, const void* buf, size_t n) {
    ssize_t r;
    do
        r = write(fd, buf, n);
    while (r < 0 && errno == EINTR);
    return static_cast<long>(r);
}

bool TFileIO::Sync(int fd) {
    return fsync(fd) == 0;
}

bool TFileIO::Close(int fd) {
    // Not repeated after EINTR: Linux has already released the descriptor, and its number may
    // belong to another file by then.
    return close(fd) == 0;
}

bool TFileIO::Truncate(int fd, long size) {
    return ftruncate(fd, size) == 0;
}

bool TFileIO::Rename(const char* from, const char* to) {
    return RenameFile(from, to);
}

bool TFileIO::Remove(const char* path) {
    return RemoveFile(path);
}

long TFileIO::Size(int fd) {
    struct stat st;
    if (fstat(fd, &st) != 0) return -1;
    return static_cast<long>(st.st_size);
}

static TFileIO realIO;
// A plain pointer without a lock; the object set here must outlive its use.
static TFileIO* currentIO = &realIO;

TFileIO& FileIO() {
    return *currentIO;
}

void SetFileIO(TFileIO* io) {
    currentIO = io ? io : &realIO;
}

} // namespace platform
