/*
 * Keeps the current user's name and profile between runs in one small binary file. The functions
 * that take a path do the work on the caller's buffers; the short ones at the end apply them to
 * theUserName and theProfile. Recovery belongs before the first load, which would otherwise read
 * the older file.
 */
#include "shell/lastuser.h"
#include "texts.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "data/folders.h"
#include "data/le.h"
#include "data/strings.h"
#include "platform/fileio.h"
#include "platform/files.h"
#include "shell/current_user.h"

namespace {

constexpr size_t kNameBytes = 20;
// 20 + 4 + 92 = 116 bytes.
constexpr size_t kFileSize = kNameBytes + 4 + kProfileSize;

// Kept apart from the string because "" is a valid folder: it gives the bare file name, while null
// means the data folder.
bool folderSet = false;
std::string folder;

} // namespace

void SetLastUserFolder(const char* f) {
    folderSet = f != nullptr;
    folder = f ? f : "";
}

std::string LastUserPath() {
    const char* file = GetText(txt::LAST_USER_FILE);
    if (!*file) return std::string();
    return (folderSet ? folder : GetDataFolder()) + file;
}

bool ReadLastUserFile(const char* path, char* name, ProfileRecord* profile) {
    if (!path || !*path || !name || !profile) return false;
    std::vector<unsigned char> bytes;
    if (!platform::IsReadableFile(path) || !platform::ReadWholeFile(path, &bytes)) return false;
    if (bytes.size() < kNameBytes) return false;
    std::memcpy(name, bytes.data(), kNameBytes);
    name[kNameBytes] = '\0';
    // A file of 20 to 115 bytes yields the name only; bytes beyond 116 are ignored.
    if (bytes.size() >= kFileSize && ReadU32LE(bytes.data() + kNameBytes) == kProfileSize) {
        // Decoded and clamped in a local, so the caller's profile changes only once the result is
        // in range.
        ProfileRecord stored;
        ProfileFromBytes(bytes.data() + kNameBytes + 4, kProfileSize, &stored);
        ClampProfile(&stored);
        *profile = stored;
    }
    return true;
}

bool WriteLastUserFile(const char* path, const char* name, const ProfileRecord& profile,
                       platform::FileError* error) {
    // Set beforehand so that the early return below also leaves a reason.
    if (error) *error = platform::FileError::kOther;
    if (!path || !*path || !name) return false;
    unsigned char bytes[kFileSize];
    // Copies 20 bytes wherever the zero stands, so name must point to a buffer of at least that
    // size, not to a short literal.
    std::memcpy(bytes, name, kNameBytes);
    WriteU32LE(bytes + kNameBytes, kProfileSize);
    ProfileToBytes(profile, bytes + kNameBytes + 4);
    return platform::ReplaceFile(path, bytes, kFileSize, error);
}

bool RecoverLastUserFile(const char* path) {
    if (!path || !*path) return false;
    const std::string temp = std::string(path) + ".tmp";
    if (!platform::PathExists(temp.c_str()) || platform::IsFolder(temp.c_str())) return false;
    // A save writes and flushes the whole temporary file before renaming it: one that is
    // complete and newer than the file is a save that stopped just before its rename.
    std::vector<unsigned char> bytes;
    long long tempTime = 0, fileTime = 0;
    const bool complete = platform::ReadWholeFile(temp, &bytes) && bytes.size() == kFileSize &&
                          ReadU32LE(bytes.data() + kNameBytes) == kProfileSize;
    // Equal times do not count as newer. If the file itself has no readable time, the temporary
    // one wins; if the temporary one has none, it is not used.
    const bool newer = platform::ModifiedTime(temp.c_str(), &tempTime) &&
                       (!platform::ModifiedTime(path, &fileTime) || tempTime > fileTime);
    platform::TFileIO& io = platform::FileIO();
    if (complete && newer && io.Rename(temp.c_str(), path)) {
        fprintf(stderr, "Warning: %s, left by a save that stopped, was taken as %s\n", temp.c_str(),
                path);
        return true;
    }
    io.Remove(temp.c_str());
    return false;
}

bool LoadLastUser() {
    return ReadLastUserFile(LastUserPath().c_str(), theUserName, &theProfile);
}

bool SaveLastUser(platform::FileError* error) {
    // A local, so that the warning can name the reason even when the caller passes no error
    // pointer.
    platform::FileError why = platform::FileError::kOther;
    const std::string path = LastUserPath();
    const bool ok = WriteLastUserFile(path.c_str(), theUserName, theProfile, &why);
    if (!ok)
        fprintf(stderr, "Warning: the name and choices could not be kept in %s: %s\n",
                path.empty() ? "(no file name)" : path.c_str(), platform::FileErrorText(why));
    if (error) *error = ok ? platform::FileError::kNone : why;
    return ok;
}

void RecoverLastUser() {
    RecoverLastUserFile(LastUserPath().c_str());
}
