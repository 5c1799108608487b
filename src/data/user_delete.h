// The note that a user's deletion is under way (USERS.DEL beside the registry): "DEL" 0x1A,
// u32 user number, u32 profile size, the 24-byte name field. Deleting a user changes two
// files; the note makes the pair of changes one step that recovery can always finish.
#pragma once

#include <cstdint>
#include <string>

#include "data/users.h"

// Reads the note at `path`. False when there is none or it is not a whole note. name gets
// the stored name (at most 20 characters, terminated).
bool ReadPendingDelete(const std::string& path, uint32_t* number, char name[kUserNameMax + 1],
                       uint32_t* profileSize);
// Writes the note through a checked temporary file.
bool WritePendingDelete(const std::string& path, uint32_t number, const char* name,
                        uint32_t profileSize);
