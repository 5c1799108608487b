// File-system services of the operating system, behind one small interface so that the rest
// of the program never calls the OS directly. Paths use '/' as the separator.
#pragma once

#include <cstddef>
#include <string>

namespace platform {

// True when an entry of that name exists (file, folder or anything else).
bool PathExists(const char* path);

// True when the name is an existing folder.
bool IsFolder(const char* path);

// True when the name is an existing entry that is not a folder and may be opened for reading.
bool IsReadableFile(const char* path);

// Reads at most maxBytes from the start of a regular file into out (replacing its contents).
// Sets truncated when the file holds more. False, out empty, when the name is no regular file
// or cannot be read; devices and pipes are never opened, so a read cannot block.
bool ReadFileStart(const char* path, size_t maxBytes, std::string& out, bool* truncated = nullptr);
// Creates one folder (mode 0755); its parent must exist. True on success or when it exists.
bool MakeFolder(const char* path);

// Creates a folder together with every missing parent. True when the folder exists afterwards.
bool MakeFolderWithParents(const char* path);

// Deletes a file. True on success.
bool RemoveFile(const char* path);

// Renames a file, replacing the target. True on success.
bool RenameFile(const char* from, const char* to);

// The time of the last change of a file's contents, in nanoseconds; false when there is no
// such entry.
bool ModifiedTime(const char* path, long long* nanoseconds);

// The current folder without a trailing '/', or "" when it cannot be read (for example
// because it has been deleted).
std::string CurrentFolder();

// Tries to create a new file called name in folder (no folder: the current one) and removes
// it again. An existing file of that name is neither truncated nor removed; then the answer
// is whether the folder is writable.
bool CanCreateFileIn(const char* folder, const char* name);

// a + '/' + b, with exactly one '/' between them; an empty a gives b unchanged.
std::string JoinPath(const std::string& a, const std::string& b);

// The value of an environment variable, or null.
const char* GetEnv(const char* name);
// Sets an environment variable for this process and the programs it starts.
bool SetEnv(const char* name, const char* value);

// The user's home folder: $HOME, else the password database, else "".
std::string HomeFolder();

} // namespace platform
