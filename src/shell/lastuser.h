// The last-user file: the name and profile of whoever used the main menu last, so that the
// next start shows them again. In the data folder, named by text (3, 5). No header:
//   0  20 bytes  user name, zero-terminated, the rest of the buffer as it was in memory
//   20 u32 LE    size of the profile that follows, 92 when written
//   24 92 bytes  the profile record
#pragma once

#include <string>

#include "data/profile.h"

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
// Writes the 20 name bytes, 92 and the profile through a temporary file renamed over the
// old one, so a failed write leaves the previous file whole. False on any failure.
bool WriteLastUserFile(const char* path, const char* name, const ProfileRecord& profile);

// The same on the current user (shell/current_user.h) and LastUserPath().
bool LoadLastUser();
bool SaveLastUser();
