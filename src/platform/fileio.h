// The low-level file operations every writer of user data and packs goes through, behind
// one small replaceable object. Tests put a failing or "crashing" object in place to show
// that a failure at any single operation never loses a user, a log entry or a pack.
#pragma once

#include <cstddef>

namespace platform {

class TFileIO {
  public:
    virtual ~TFileIO();
    // POSIX open; -1 on failure (errno tells why).
    virtual int Open(const char* path, int flags, int mode);
    // Bytes read (0 at the end), -1 on failure.
    virtual long Read(int fd, void* buf, size_t n);
    // Bytes written, -1 on failure (a smaller count is a short write).
    virtual long Write(int fd, const void* buf, size_t n);
    // Flushes the file's data to the disk.
    virtual bool Sync(int fd);
    virtual bool Close(int fd);
    virtual bool Truncate(int fd, long size);
    // Replaces `to` atomically.
    virtual bool Rename(const char* from, const char* to);
    virtual bool Remove(const char* path);
    // Size of an open file, -1 on failure.
    virtual long Size(int fd);
};

// The object every file operation of the user data uses; the real file system unless a
// test set another.
TFileIO& FileIO();
// Puts io in place (null: the real file system again). The caller keeps ownership.
void SetFileIO(TFileIO* io);

} // namespace platform
