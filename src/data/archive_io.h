// The file operations of the user archive, behind one small replaceable object, and the
// safe replacement of a whole file. Tests put a failing or "crashing" object in place to
// show that a failure at any single operation never loses a user or a log entry.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

class TArchiveIO {
  public:
    virtual ~TArchiveIO();
    // POSIX open; -1 on failure.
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

// The object every archive operation uses; the real file system unless a test set another.
TArchiveIO& ArchiveIO();
// Puts io in place (null: the real file system again). The caller keeps ownership.
void SetArchiveIO(TArchiveIO* io);

namespace archive {

// Whole contents of a file. False when it cannot be opened or a read fails.
bool ReadWholeFile(const std::string& path, std::vector<unsigned char>* out);

// Writes every byte, retrying short writes. False on any failure.
bool WriteAll(int fd, const unsigned char* p, size_t n);

// Replaces `path` by a file holding exactly `bytes`: writes `tempPath`, flushes it to the
// disk, reads it back and compares, then renames it over `path`. On any failure `path`
// is untouched, the temporary file removed, and the answer false.
bool ReplaceFile(const std::string& path, const std::string& tempPath,
                 const std::vector<unsigned char>& bytes);

// The folder part of a path ("" for a bare name), used to flush a rename to the disk.
std::string FolderOf(const std::string& path);

} // namespace archive
