// Lays out the string table: u32 count, count sorted (u32 key, u32 offset) entries, then the
// zero-terminated Latin-1 texts. Equal texts are stored once and shared by their keys.
#pragma once
#include <string>

#include "strsource.h"

namespace tools {

// Encodes every entry of the sources. The texts were checked for Latin-1 when they were read.
std::string EncodeStringTable(const TextSources& sources);

} // namespace tools
