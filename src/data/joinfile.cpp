/*
 * Keeps a pack's directory as a linked list of elements and moves their bytes between file and
 * memory. Open fills the list with directory entries only; the load methods later reopen the file
 * by name and attach a buffer to one element. AddFile and AddBuffer append elements that live only
 * in memory until Save, which loads the remaining ones from the old file, writes the pack anew and
 * then updates offsets and sizes to match it. An element's place in the list is its directory
 * index, so list order must match between passes.
 */
#include "data/joinfile.h"

#include "data/le.h"
#include "data/rle.h"
#include "platform/files.h"
#include "platform/replacefile.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

TJoinFile* theResources = nullptr;

const unsigned char TJoinFile::kMagic[16] = {'V', 'e', 'l', 'm', 'o', 'r', 'a', 'n',
                                             't', ' ', 'd', 'a', 't', 'a', '.', 0};

namespace {

// Header layout: 16 bytes of magic, then four u32: element count, two further words and the
// directory size in bytes.
const int kHeaderSize = 32;
// Entry layout: u16 bookmark, u16 aux, u32 offset, u32 size, u32 packed size, one byte of name
// length and 15 bytes of name.
const int kEntrySize = 32;

// Length of an open file, or -1.
long long FileLength(FILE* f) {
    if (fseek(f, 0, SEEK_END) != 0) return -1;
    long len = ftell(f);
    // Rewinds as well, since both callers read from the first byte right after asking for the
    // length.
    if (len < 0 || fseek(f, 0, SEEK_SET) != 0) return -1;
    return len;
}

bool ReadExactly(FILE* f, void* buf, size_t n) {
    // Zero bytes succeed without touching buf, which may be null for an empty vector.
    return n == 0 || fread(buf, 1, n, f) == n;
}

// An entry is usable when its stored bytes lie inside the file and a packed stream of that
// length can produce its size.
bool EntryFits(const TJoinElement& e, long long fileLength) {
    unsigned long long stored = e.packedSize ? e.packedSize : e.size;
    // Summed in 64 bits: offset 0xFFFFFFF0 plus 0x20 stored bytes would wrap to 0x10 in 32 bits
    // and seem to fit.
    if (static_cast<unsigned long long>(e.offset) + stored >
        static_cast<unsigned long long>(fileLength))
        return false;
    if (e.packedSize && e.size > MaxUnpackedSize(e.packedSize)) return false;
    return true;
}

} // namespace

TJoinElement::TJoinElement(uint16_t bookmark_, uint16_t aux_, const char* name_)
    : bookmark(bookmark_), aux(aux_) {
    SetName(name_);
}

void TJoinElement::SetName(const char* n) {
    // Clearing all 15 bytes leaves a zero behind the at most 14 copied ones and keeps remains of
    // an older name out of what Save writes.
    memset(name, 0, sizeof name);
    size_t len = n ? strnlen(n, kMaxName) : 0;
    if (len) memcpy(name, n, len);
    nameLength = static_cast<uint8_t>(len);
}

TJoinFile::TJoinFile(const char* name) {
    fileName = strdup(name ? name : "");
    memcpy(magic, kMagic, sizeof magic);
}

TJoinFile::~TJoinFile() {
    DeleteAll();
    // The name came from strdup, so it goes back through free, not delete.
    free(fileName);
}

int TJoinFile::Open() {
    // The old elements go first, so every failure below leaves an empty list. A valid pack without
    // entries also returns 0, just like a failure.
    DeleteAll();
    headerCount = 0;
    if (!platform::IsReadableFile(fileName)) return 0;
    FILE* f = fopen(fileName, "rb");
    if (!f) return 0;
    long long length = FileLength(f);
    unsigned char header[kHeaderSize];
    if (length < kHeaderSize || !ReadExactly(f, header, sizeof header) ||
        memcmp(header, kMagic, sizeof kMagic) != 0) {
        fclose(f);
        return 0;
    }
    memcpy(magic, header, sizeof magic);
    uint32_t n = ReadU32LE(header + 16);
    // The directory must fit in the file before anything is allocated for it.
    if (kHeaderSize + static_cast<unsigned long long>(n) * kEntrySize >
        static_cast<unsigned long long>(length)) {
        fclose(f);
        return 0;
    }
    std::vector<unsigned char> dir(static_cast<size_t>(n) * kEntrySize);
    bool ok = ReadExactly(f, dir.data(), dir.size());
    fclose(f);
    if (!ok) return 0;

    for (uint32_t i = 0; i < n; ++i) {
        const unsigned char* p = dir.data() + static_cast<size_t>(i) * kEntrySize;
        TJoinElement* e = new TJoinElement;
        e->bookmark = ReadU16LE(p);
        e->aux = ReadU16LE(p + 2);
        e->offset = ReadU32LE(p + 4);
        e->size = ReadU32LE(p + 8);
        e->packedSize = ReadU32LE(p + 12);
        e->nameLength =
            static_cast<uint8_t>(p[16] > TJoinElement::kMaxName ? TJoinElement::kMaxName : p[16]);
        // Takes the last 15 bytes of the entry, 17 to 31, then forces the final one to zero,
        // because a name on file need not be terminated.
        memcpy(e->name, p + 17, 15);
        e->name[TJoinElement::kMaxName] = '\0';
        // Appended before the check, so that DeleteAll also frees this element when its entry is
        // rejected.
        Append(e);
        if (!EntryFits(*e, length)) {
            DeleteAll();
            return 0;
        }
    }
    headerCount = n;
    headerWord1 = ReadU32LE(header + 20);
    headerWord2 = ReadU32LE(header + 24);
    directorySize = ReadU32LE(header + 28);
    return count;
}

unsigned char* TJoinFile::LoadElement(int index) {
    TJoinElement* e = Element(index);
    if (!e) return nullptr;
    // The previous buffer is given up before anything is read, so pointers from an earlier load of
    // this element are dead even if this load fails.
    e->FreeData();
    // Sizes are 32-bit on file; the buffer is an int-sized TElement buffer.
    if (e->size > 0x7FFFFFFFu || (e->packedSize && e->size > MaxUnpackedSize(e->packedSize)))
        return nullptr;
    FILE* f = fopen(fileName, "rb");
    if (!f) return nullptr;
    bool ok = fseek(f, static_cast<long>(e->offset), SEEK_SET) == 0;
    // An empty element still gets a buffer, so that a successful load is never null.
    unsigned char* buf = static_cast<unsigned char*>(malloc(e->size ? e->size : 1));
    ok = ok && buf;
    if (ok && e->packedSize == 0) {
        ok = ReadExactly(f, buf, e->size);
    } else if (ok) {
        // Packed bytes go through a temporary buffer and are expanded straight into buf; the
        // temporary is freed whether or not that works.
        unsigned char* packed = static_cast<unsigned char*>(malloc(e->packedSize));
        ok = packed && ReadExactly(f, packed, e->packedSize) &&
             UnpackRle(packed, e->packedSize, buf, e->size);
        free(packed);
    }
    fclose(f);
    if (!ok) {
        free(buf);
        return nullptr;
    }
    // The element takes ownership only here, after the whole load has succeeded; until then buf is
    // freed locally on failure.
    e->data = buf;
    e->dataSize = static_cast<int>(e->size);
    return buf;
}

int TJoinFile::FindBookmark(int bookmark) const {
    int i = 0;
    // Bookmarks are stored in 16 bits, so an argument outside 0 to 65535 matches nothing.
    for (TElement* p = first; p; p = p->next, ++i)
        if (static_cast<TJoinElement*>(p)->bookmark == bookmark) return i;
    return -1;
}

unsigned char* TJoinFile::LoadBookmark(int bookmark, int offset) {
    TJoinElement* e = GetBookmarkElement(bookmark, offset);
    return e ? e->data : nullptr;
}

TJoinElement* TJoinFile::GetBookmarkElement(int bookmark, int offset) {
    int index = FindBookmark(bookmark);
    // With count 10 and index 7, offsets 0 to 2 pass. Subtracting keeps a huge offset from
    // overflowing an addition. The limit is the end of the list, not the end of a bookmark group,
    // so an offset may reach elements with other bookmarks.
    if (index < 0 || offset < 0 || offset >= count - index) return nullptr;
    if (!LoadElement(index + offset)) return nullptr;
    return Element(index + offset);
}

void TJoinFile::ReleaseData(const void* p) {
    if (!p) return;
    // Only the start address of a buffer matches; a pointer into its middle is ignored.
    for (TElement* e = first; e; e = e->next)
        if (e->data == p) {
            e->FreeData();
            return;
        }
}

int TJoinFile::AddFile(const char* path, int bookmark, int aux, const char* name) {
    if (!platform::IsReadableFile(path)) return -1;
    FILE* f = fopen(path, "rb");
    if (!f) return -1;
    long long length = FileLength(f);
    // AddBuffer takes its size as an int, which sets this limit.
    if (length < 0 || length > 0x7FFFFFFF) {
        fclose(f);
        return -1;
    }
    std::vector<unsigned char> bytes(static_cast<size_t>(length));
    bool ok = ReadExactly(f, bytes.data(), bytes.size());
    fclose(f);
    if (!ok) return -1;
    return AddBuffer(bytes.data(), static_cast<int>(length), bookmark, aux, name);
}

int TJoinFile::AddBuffer(const void* bytes, int size, int bookmark, int aux, const char* name) {
    if (size < 0 || (size > 0 && !bytes)) return -1;
    // Bookmark and aux are cut to 16 bits: 65537 is stored as 1.
    TJoinElement* e =
        new TJoinElement(static_cast<uint16_t>(bookmark), static_cast<uint16_t>(aux), name);
    // Keep a buffer even for an empty element, as LoadElement does.
    e->data = static_cast<unsigned char*>(malloc(size ? size : 1));
    if (!e->data) {
        // The element is not in the list yet, so it has to be deleted directly.
        delete e;
        return -1;
    }
    if (size) memcpy(e->data, bytes, static_cast<size_t>(size));
    e->dataSize = size;
    e->size = static_cast<uint32_t>(size);
    Append(e);
    return 0;
}

bool TJoinFile::Save() {
    // Elements read from the existing file are loaded before it is replaced.
    std::vector<TJoinElement*> loadedHere;
    int index = 0;
    for (TElement* p = first; p; p = p->next, ++index) {
        TJoinElement* e = static_cast<TJoinElement*>(p);
        // Elements that already hold data keep it, so bytes in memory win over those in the old
        // file.
        if (!e->data && e->size > 0) {
            if (!LoadElement(index)) {
                for (TJoinElement* l : loadedHere)
                    l->FreeData();
                return false;
            }
            loadedHere.push_back(e);
        }
    }

    // The whole pack is laid out in memory, then replaces the file in one step.
    std::vector<unsigned char> out(kHeaderSize + static_cast<size_t>(count) * kEntrySize);
    memcpy(out.data(), magic, sizeof magic);
    WriteU32LE(out.data() + 16, static_cast<uint32_t>(count));
    WriteU32LE(out.data() + 20, 1);
    WriteU32LE(out.data() + 24, 32);
    // For 3 elements the directory takes 96 bytes and the first data start at offset 128.
    WriteU32LE(out.data() + 28, static_cast<uint32_t>(count) * kEntrySize);
    bool ok = true;

    // The data follow the directory; the directory is filled in once every offset and
    // packed length is known.
    std::vector<uint32_t> offsets, packedSizes;
    std::vector<unsigned char> packed;
    for (TElement* p = first; ok && p; p = p->next) {
        TJoinElement* e = static_cast<TJoinElement*>(p);
        size_t n = static_cast<size_t>(e->dataSize);
        packed.resize(n);
        // A result of 0 selects raw storage below and, written as the packed size, tells
        // LoadElement to read the bytes unexpanded.
        size_t packedLen = n ? PackRle(e->data, n, packed.data()) : 0;
        if (out.size() > 0xFFFFFFFFull) {
            ok = false; // the format has 32-bit offsets
            break;
        }
        // As out already holds the header and the directory space, its length before the insert is
        // the element's absolute file offset.
        offsets.push_back(static_cast<uint32_t>(out.size()));
        packedSizes.push_back(static_cast<uint32_t>(packedLen));
        if (packedLen)
            out.insert(out.end(), packed.begin(), packed.begin() + packedLen);
        else if (n)
            out.insert(out.end(), e->data, e->data + n);
    }
    if (ok) {
        index = 0;
        for (TElement* p = first; p; p = p->next, ++index) {
            const TJoinElement* e = static_cast<const TJoinElement*>(p);
            // The address is computed only now because the inserts above may have moved the
            // vector's storage.
            unsigned char* q = out.data() + kHeaderSize + static_cast<size_t>(index) * kEntrySize;
            WriteU16LE(q, e->bookmark);
            WriteU16LE(q + 2, e->aux);
            WriteU32LE(q + 4, offsets[index]);
            WriteU32LE(q + 8, static_cast<uint32_t>(e->dataSize));
            WriteU32LE(q + 12, packedSizes[index]);
            q[16] = e->nameLength;
            memcpy(q + 17, e->name, 15);
        }
    }
    // Up to here the elements still carry their old offsets, so after a failure they go on
    // matching the untouched file.
    ok = ok && platform::ReplaceFile(fileName, out.data(), out.size());
    if (!ok) {
        for (TJoinElement* l : loadedHere)
            l->FreeData();
        return false;
    }

    // The elements now describe the written file.
    index = 0;
    for (TElement* p = first; p; p = p->next, ++index) {
        TJoinElement* e = static_cast<TJoinElement*>(p);
        e->offset = offsets[index];
        e->size = static_cast<uint32_t>(e->dataSize);
        e->packedSize = packedSizes[index];
    }
    // Released only after the loop above, which still needs each dataSize.
    for (TJoinElement* l : loadedHere)
        l->FreeData();
    headerCount = static_cast<uint32_t>(count);
    headerWord1 = 1;
    headerWord2 = 32;
    directorySize = headerCount * kEntrySize;
    writePosition = static_cast<uint32_t>(out.size());
    return true;
}
