/*
 * Loads string tables and finds their texts by binary search. Each loader returns either a malloc
 * block that has passed CheckTextBlock, which the caller must free, or null. None of them sets
 * theStrings, so GetText finds nothing until the caller stores a block there. GetTextIn follows
 * the block's count and offsets without checking them, so it may be given only a block that passed
 * the check.
 */
#include "data/strings.h"

#include "data/joinfile.h"
#include "data/le.h"
#include "platform/files.h"
#include "resources.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

char* theStrings = nullptr;

bool CheckTextBlock(const void* block, size_t size) {
    const unsigned char* b = static_cast<const unsigned char*>(block);
    if (!b || size < 4) return false;
    uint32_t n = ReadU32LE(b);
    // Dividing avoids n * 8, which could overflow where size_t has 32 bits. A block of 20 bytes
    // has room for (20 - 4) / 8 = 2 entries.
    if (n > (size - 4) / 8) return false;
    size_t textsStart = 4 + static_cast<size_t>(n) * 8;
    // A text is terminated inside the block when a zero byte follows its start: it is enough
    // that it starts at or before the block's last zero byte.
    size_t lastZero = size;
    // Searches backwards, but not into the entries, whose zero bytes end no text. If none is
    // found, lastZero stays at size and the loop below refuses the first entry.
    for (size_t i = size; i > textsStart; --i)
        if (b[i - 1] == 0) {
            lastZero = i - 1;
            break;
        }
    uint32_t prevKey = 0;
    for (uint32_t i = 0; i < n; ++i) {
        uint32_t key = ReadU32LE(b + 4 + 8 * static_cast<size_t>(i));
        uint32_t offset = ReadU32LE(b + 8 + 8 * static_cast<size_t>(i));
        // The binary search depends on this order. Equal keys pass, and a lookup may then return
        // either text.
        if (i > 0 && key < prevKey) return false;
        if (offset < textsStart || lastZero == size || offset > lastZero) return false;
        prevKey = key;
    }
    return true;
}

const char* GetTextIn(const char* block, int section, int index) {
    // The limits keep both halves of the key apart: section 2, index 5 gives 0x00020005, and a
    // larger index would spill into the section.
    if (!block || section < 0 || section > 0xFFFF || index < 0 || index > 0xFFFF) return "";
    const unsigned char* b = reinterpret_cast<const unsigned char*>(block);
    uint32_t key = static_cast<uint32_t>(section) << 16 | static_cast<uint32_t>(index);
    uint32_t lo = 0, hi = ReadU32LE(b); // search [lo, hi)
    while (lo < hi) {
        uint32_t mid = lo + (hi - lo) / 2;
        uint32_t k = ReadU32LE(b + 4 + 8 * static_cast<size_t>(mid));
        if (k == key) return block + ReadU32LE(b + 8 + 8 * static_cast<size_t>(mid));
        if (k < key)
            lo = mid + 1;
        else
            hi = mid;
    }
    return "";
}

const char* GetText(int section, int index) {
    return GetTextIn(theStrings, section, index);
}

char* LoadTextBlock(const void* data, size_t size) {
    if (!CheckTextBlock(data, size)) return nullptr;
    char* block = static_cast<char*>(malloc(size));
    if (block) memcpy(block, data, size);
    return block;
}

char* LoadTextFile(const char* path) {
    if (!platform::IsReadableFile(path)) return nullptr;
    FILE* f = fopen(path, "rb");
    if (!f) return nullptr;
    char* block = nullptr;
    // Stays -1 when the end cannot be found; like an empty file, that leaves block null.
    long length = -1;
    if (fseek(f, 0, SEEK_END) == 0) length = ftell(f);
    if (length > 0 && fseek(f, 0, SEEK_SET) == 0) {
        block = static_cast<char*>(malloc(static_cast<size_t>(length)));
        if (block &&
            fread(block, 1, static_cast<size_t>(length), f) != static_cast<size_t>(length)) {
            free(block);
            block = nullptr;
        }
    }
    fclose(f);
    // The check needs the whole file in memory, so a damaged table is freed again here.
    if (block && !CheckTextBlock(block, static_cast<size_t>(length))) {
        free(block);
        block = nullptr;
    }
    return block;
}

char* LoadTextFromPack(TJoinFile* pack) {
    TJoinElement* e = pack ? pack->GetBookmarkElement(res::STRINGS, 0) : nullptr;
    if (!e) return nullptr;
    char* block = LoadTextBlock(e->data, static_cast<size_t>(e->dataSize));
    // The texts have been copied by now, so the element's data can go, also when the copy was
    // refused.
    e->FreeData();
    return block;
}
