// Builds pack files byte by byte, so that tests can describe damaged packs exactly.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "data/joinfile.h"
#include "data/le.h"

// Describes one directory slot and its data. The numbers go into the directory as given and are
// not checked against stored, so a test can make size, packedSize or offset contradict the bytes
// really present.
struct RawEntry {
    uint16_t bookmark = 0;
    uint16_t aux = 0;
    uint32_t offset = 0; // 0: placed by BuildPack behind the previous data
    uint32_t size = 0;
    uint32_t packedSize = 0;
    std::vector<unsigned char> stored; // the bytes written at offset
    const char* name = "";
};

// Header (with count = entries.size() unless countOverride >= 0), directory, then each
// entry's stored bytes in order.
inline std::vector<unsigned char> BuildPack(std::vector<RawEntry> entries,
                                            long long countOverride = -1) {
    // Room for the header and one 32-byte slot per real entry, zero-filled, so name bytes left
    // unused stay 0. With two entries the data begins at 96.
    std::vector<unsigned char> out(32 + 32 * entries.size());
    memcpy(out.data(), TJoinFile::kMagic, 16);
    uint32_t count = countOverride >= 0 ? static_cast<uint32_t>(countOverride)
                                        : static_cast<uint32_t>(entries.size());
    WriteU32LE(&out[16], count);
    WriteU32LE(&out[20], 1);
    WriteU32LE(&out[24], 32);
    // Follows count, not the slots present: one entry with countOverride 5 claims 160 bytes of
    // directory where 32 exist.
    WriteU32LE(&out[28], count * 32);
    for (size_t i = 0; i < entries.size(); ++i) {
        RawEntry& e = entries[i];
        // With two entries and 10 stored bytes in the first, the offsets become 96 and 106. An
        // offset given by the test changes only the directory field; the bytes are still appended
        // at the end.
        if (e.offset == 0) e.offset = static_cast<uint32_t>(out.size());
        out.insert(out.end(), e.stored.begin(), e.stored.end());
        // Taken after the insert, which may move the buffer and would leave an earlier pointer
        // dangling.
        unsigned char* p = &out[32 * (i + 1)];
        WriteU16LE(p, e.bookmark);
        WriteU16LE(p + 2, e.aux);
        WriteU32LE(p + 4, e.offset);
        WriteU32LE(p + 8, e.size);
        WriteU32LE(p + 12, e.packedSize);
        size_t len = strlen(e.name);
        // A length byte and then the characters, without a terminator. Names must be at most 15
        // characters to stay inside the slot.
        p[16] = static_cast<unsigned char>(len);
        memcpy(p + 17, e.name, len);
    }
    return out;
}

inline RawEntry Raw(uint16_t bookmark, const std::vector<unsigned char>& bytes) {
    RawEntry e;
    e.bookmark = bookmark;
    e.size = static_cast<uint32_t>(bytes.size());
    e.stored = bytes;
    return e;
}

// Unlike Raw, which leaves packedSize at 0, this measures packedSize from the stream and takes
// size on the caller's word.
inline RawEntry Packed(uint16_t bookmark, uint32_t size, const std::vector<unsigned char>& stream) {
    RawEntry e;
    e.bookmark = bookmark;
    e.size = size;
    e.packedSize = static_cast<uint32_t>(stream.size());
    e.stored = stream;
    return e;
}

inline std::vector<unsigned char> Bytes(const std::string& s) {
    return std::vector<unsigned char>(s.begin(), s.end());
}
