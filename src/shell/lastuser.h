// The last-user file: the name and profile of whoever used the main menu last, so that the
// next start shows them again. In the data folder, named by text (3, 5). No header:
//   0  20 bytes  user name, zero-terminated, the rest of the buffer as it was in memory
//   20 u32 LE    size of the profile that follows, 92 when written
//   24 92 bytes  the profile record
#pragma once

#include <string>

#include "data/profile.h"
#include "platform/replacefile.h"

// Data folder + text (3, 5); "" when the string table names no file.
std::string LastUserPath();
// Puts the last-user file into another folder ("" or a path ending in '/'), so that a test
// keeps its own; null goes back to the data folder.
void SetLastUserFolder(const char* folder);

// Reads the file into name (21 bytes; byte 20 is set to zero) and profile. A missing or
// unreadable file, or one shorter than a name, changes nothing (false). A stored size other
// than 92, or a profile cut short, takes the name only. A profile that is taken is brought
// into range (ClampProfile).
bool ReadLastUserFile(const char* path, char* name, ProfileRecord* profile);
// Writes the 20 name bytes, 92 and the profile through path + ".tmp", flushed to disk and
// renamed over the old file, so a failed write leaves the previous file whole. False on any
// failure, and *error (when given) says why.
bool WriteLastUserFile(const char* path, const char* name, const ProfileRecord& profile,
                       platform::FileError* error = nullptr);
// What a run that stopped while saving left behind: a complete path + ".tmp" newer than the
// file (or without it) becomes the file; any other is removed. True when one was used.
bool RecoverLastUserFile(const char* path);

// The same on the current user (shell/current_user.h) and LastUserPath(). A failed save is
// always reported on stderr with its reason.
bool LoadLastUser();
bool SaveLastUser(platform::FileError* error = nullptr);
// At start-up, RecoverLastUserFile on LastUserPath().
void RecoverLastUser();
