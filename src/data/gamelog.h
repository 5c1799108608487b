// The activity log USERS.DAT: "DAT" 0x1A, then entries to the end of the file, each
// u32 user number, u32 kind, u32 length L, L bytes of data (little-endian).
// The file is read whole and walked entry by entry; a length beyond any kind's payload
// or an entry that runs past the end stops the walk, never an allocation or a read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

constexpr size_t kLogHeaderSize = 12;
// No kind carries more than a profile; larger lengths only come from damage.
constexpr uint32_t kLogPayloadCap = 1024;

extern const unsigned char kLogMagic[4];

// Whether length (and, for texts, a terminating zero inside data) suits the kind. Kind 3
// carries a profile of profileSize bytes; unknown kinds are accepted up to the cap.
bool LogPayloadFits(uint32_t kind, uint32_t length, const unsigned char* data,
                    uint32_t profileSize);

struct LogEntry {
    size_t offset = 0; // where the entry starts in the file
    size_t size = 0;   // header and data
    uint32_t user = 0;
    uint32_t kind = 0;
    uint32_t length = 0;
    const unsigned char* data = nullptr; // inside the walked bytes
};

// Where the readable part of a whole log ends: after the magic and every complete entry
// before the first damaged or cut-short one; 0 when the bytes do not start with the magic.
// *whole says whether that is the end of the bytes.
size_t ReadableLogEnd(const std::vector<unsigned char>& bytes, bool* whole);

// Whether bytes are the start of the magic, as a first append cut short leaves them.
bool IsCutMagic(const std::vector<unsigned char>& bytes);

// Walks the entries of a whole log file held in memory.
class TLogWalker {
  public:
    enum Step { kEntry, kEnd, kTruncated, kDamaged };
    explicit TLogWalker(const std::vector<unsigned char>& bytes);
    // Whether the bytes start with the magic.
    bool HasMagic() const;
    // The next entry (kEntry); kEnd after the last complete one; kTruncated when the file
    // ends inside an entry; kDamaged for a length beyond the cap. After kTruncated or
    // kDamaged, Position() is where the bad entry starts.
    Step Next(LogEntry* entry);
    size_t Position() const { return pos_; }

  private:
    const std::vector<unsigned char>& bytes_;
    size_t pos_;
};
