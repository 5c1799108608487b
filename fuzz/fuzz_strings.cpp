// String table: the input is a whole string-table block. A block that passes the check must
// answer every lookup with a terminated text inside the block, and find each of its keys.
#include "data/le.h"
#include "data/strings.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    char* block = LoadTextBlock(data, size);
    if (!block) return 0;
    const unsigned char* b = reinterpret_cast<const unsigned char*>(block);
    uint32_t n = ReadU32LE(b);
    for (uint32_t i = 0; i < n; ++i) {
        uint32_t key = ReadU32LE(b + 4 + 8 * static_cast<size_t>(i));
        const char* t =
            GetTextIn(block, static_cast<int>(key >> 16), static_cast<int>(key & 0xFFFF));
        // Found (some entry with that key), inside the block and terminated there.
        if (t < block || t >= block + size || memchr(t, 0, size - (t - block)) == nullptr) abort();
        // Neighbouring keys may be missing but must not misbehave.
        volatile size_t len = strlen(GetTextIn(block, static_cast<int>((key + 1) >> 16),
                                               static_cast<int>((key + 1) & 0xFFFF)));
        (void)len;
    }
    free(block);
    return 0;
}
