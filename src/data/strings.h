// The string table: every user-visible text, found by (section, index). The block is
//   u32 count N, then N entries of u32 key (section * 65536 + index) and u32 offset, sorted
//   by key, then the zero-terminated Latin-1 texts at their offsets.
// A block is checked once when it is loaded; the lookups then trust it.
#pragma once

#include <cstddef>

#include "data/content_id.h"

class TJoinFile;

// The loaded block, owned by the application (free() at shutdown); null before loading.
extern char* theStrings;

// The text of (section, index) in theStrings; "" when unknown or nothing is loaded. Never
// null. The text stays valid while the block lives and must not be changed.
const char* GetText(int section, int index);
inline const char* GetText(TextId id) {
    return GetText(id.section, id.index);
}
// The same on any checked block.
const char* GetTextIn(const char* block, int section, int index);

// True when block (size bytes) is a sound string table: the entries fit, keys ascend, every
// offset lies behind the entries and every text ends inside the block.
bool CheckTextBlock(const void* block, size_t size);

// Reads a whole string-table file into a new block (malloc). Null when the file cannot be
// read or its contents are damaged.
char* LoadTextFile(const char* path);
// Copies size bytes into a new block. Null when they are no sound string table.
char* LoadTextBlock(const void* data, size_t size);
// The fallback source: the block stored in a pack at bookmark 1, offset 0. The element's data
// are released afterwards. Null when missing or damaged.
char* LoadTextFromPack(TJoinFile* pack);
