// Resource packs: a flat directory of numbered elements followed by their data, each stored
// raw or run-length packed. TJoinFile reads the directory once and loads single elements on
// request; a loaded element's bytes stay attached to its TJoinElement until released.
// Elements are found by (bookmark, offset): the element `offset` places behind the first
// element whose bookmark matches. TJoinFile also writes packs (AddFile, AddBuffer, Save).
//
// Packs are outside input: Open rejects a pack whose header, directory or any entry does not
// fit the file, and LoadElement returns null for data that cannot be read or unpacked whole.
#pragma once
#include "data/content_id.h"

#include <cstdint>

#include "base/element.h"

class TJoinElement : public TElement {
  public:
    static constexpr int kMaxName = 14;

    uint16_t bookmark = 0;
    uint16_t aux = 0;        // carried, never interpreted
    uint32_t offset = 0;     // absolute file offset of the stored bytes
    uint32_t size = 0;       // length once unpacked
    uint32_t packedSize = 0; // length of the packed bytes; 0: stored raw
    uint8_t nameLength = 0;
    char name[15] = {}; // always zero-terminated

    TJoinElement() = default;
    // Keeps at most the first 14 characters of name (null: no name).
    TJoinElement(uint16_t bookmark, uint16_t aux, const char* name);
    void SetName(const char* name);
};

class TJoinFile : public TList {
  public:
    static const unsigned char kMagic[16]; // "Velmorant data." and a zero byte

    // Copies the name; touches no file.
    explicit TJoinFile(const char* fileName);
    ~TJoinFile() override;

    // Reads header and directory, replacing the elements. Returns the number of elements, or
    // 0 when the file is missing, unreadable, foreign or damaged.
    int Open();
    // Loads the element at directory position index into its data buffer (replacing what was
    // loaded before) and returns the buffer; its length is the element's size. Null when the
    // element does not exist or its data cannot be read or unpacked whole.
    unsigned char* LoadElement(int index);
    unsigned char* LoadBookmark(int bookmark, int offset);
    // As LoadBookmark, but returns the loaded element (data and dataSize), or null.
    TJoinElement* GetBookmarkElement(int bookmark, int offset);
    TJoinElement* GetBookmarkElement(PackId id) {
        return GetBookmarkElement(id.bookmark, id.offset);
    }
    // Directory index of the first element with that bookmark, or -1.
    int FindBookmark(int bookmark) const;
    // Frees the data buffer of the element that holds p; any other pointer is ignored.
    void ReleaseData(const void* p);

    // Writing side. AddFile returns 0, or -1 when the file cannot be read whole.
    int AddFile(const char* path, int bookmark, int aux, const char* name);
    // Appends a copy of size bytes of data. Returns 0, or -1 for bad arguments.
    int AddBuffer(const void* data, int size, int bookmark, int aux, const char* name);
    // Writes the pack to its file name, packing each element when that makes it shorter.
    // Elements without loaded data are first loaded from the existing file. Writes a
    // temporary file and renames it over the target, so a failure leaves the old file as it
    // was. Returns true on success.
    bool Save();

    const char* FileName() const { return fileName; }
    TJoinElement* Element(int index) const { return static_cast<TJoinElement*>(At(index)); }

    // Header fields, as last read or written.
    uint32_t writePosition = 0;
    unsigned char magic[16];
    uint32_t headerCount = 0;
    uint32_t headerWord1 = 1;
    uint32_t headerWord2 = 32;
    uint32_t directorySize = 0;

  private:
    char* fileName = nullptr;
};

// The main pack, resource.bin, opened at start-up.
extern TJoinFile* theResources;
