// Whole-file operations for user data and packs, made so that a failure or a crash at any
// moment leaves either the old file or the new one, never a mixture, and never loses bytes
// without a copy. Every call goes through the replaceable TFileIO (platform/fileio.h).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace platform {

// Why a write failed, in the terms a teacher can act on.
enum class FileError {
    kNone,
    kNotWritable, // the folder is missing, read-only or forbidden
    kDiskFull,    // no space or quota left
    kInTheWay,    // a folder stands where the file should be
    kOther,       // anything else (a faulty medium, ...)
};

// The reason in a few English words, for the error stream.
const char* FileErrorText(FileError error);

// Whole contents of a file. False when it cannot be opened or a read fails.
bool ReadWholeFile(const std::string& path, std::vector<unsigned char>* out);

// Writes every byte to an open descriptor, retrying short writes. False on any failure.
bool WriteAll(int fd, const void* data, size_t size);

// Replaces `path` by a file holding exactly `size` bytes of `data`: writes `tempPath`,
// flushes it to the disk, reads it back and compares, renames it over `path`, then flushes
// the folder so the rename survives a power cut. On any failure `path` is untouched, the
// temporary file removed, the answer false and *error (when given) says why.
bool ReplaceFile(const std::string& path, const std::string& tempPath, const void* data,
                 size_t size, FileError* error = nullptr);
// The same with the temporary file path + ".tmp".
bool ReplaceFile(const std::string& path, const void* data, size_t size,
                 FileError* error = nullptr);
inline bool ReplaceFile(const std::string& path, const std::string& tempPath,
                        const std::vector<unsigned char>& bytes, FileError* error = nullptr) {
    return ReplaceFile(path, tempPath, bytes.data(), bytes.size(), error);
}

// The name of a side file beside `path` for the given date and time, with a counter when
// n > 0: "DATA/USERS.DAT" -> "DATA/USERS-20241205-093012.DAT" (n = 2: "...-093012-2.DAT").
std::string SidePath(const std::string& path, int year, int month, int day, int hour, int minute,
                     int second, int n);

// Keeps bytes that are about to leave `path` in a new side file beside it, named with the
// local date and time (SidePath; an existing file is never overwritten). The copy is flushed
// to the disk, and the folder with it, before the answer. The side file's path, or "" when
// it could not be written whole (then nothing of it is left).
std::string CopyAside(const std::string& path, const void* data, size_t size);

// Appends bytes to a file, creating it when missing. An append that fails half-way is taken
// back, so the file ends as it was. *sizeBefore (when given) gets the size the file had.
bool AppendToFile(const std::string& path, const void* data, size_t size,
                  long* sizeBefore = nullptr);

// Cuts a file to `size` bytes and flushes it to the disk.
bool CutFile(const std::string& path, long size);

// Size of a file in bytes, or -1 when it cannot be read.
long FileSize(const std::string& path);

// The folder part of a path ("" for a bare name).
std::string FolderOf(const std::string& path);

} // namespace platform
