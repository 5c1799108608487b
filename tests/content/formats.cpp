/*
 * Decodes packs, string tables, 8-bit BMPs, raster fonts and RIFF waves from bytes held in memory.
 * Pack and StringTable are filled by Load and queried afterwards: Pack's Find gives an index, Data
 * turns that index into unpacked bytes, and the Parse functions decode such bytes. Loaders and
 * parsers return false with a reason in error, using the comma operator, and may leave their
 * output partly filled. Numbers are little-endian and read through U16 and U32, which do not check
 * bounds, so callers have to compare sizes first.
 */
#include "formats.h"

#include <cstring>
#include <fstream>
#include <sstream>

namespace content {

namespace {
// Each byte goes through uint8_t because char may be signed: a byte like 0xF0 would otherwise
// widen to a negative number and set all the higher bits. The bytes 2C 01 00 00 give 300.
uint32_t U32(const std::string& b, size_t at) {
    return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 |
           uint32_t(uint8_t(b[at + 2])) << 16 | uint32_t(uint8_t(b[at + 3])) << 24;
}
unsigned U16(const std::string& b, size_t at) {
    return unsigned(uint8_t(b[at])) | unsigned(uint8_t(b[at + 1])) << 8;
}
} // namespace

bool ReadWholeFile(const std::string& path, std::string& out) {
    // Binary mode keeps the bytes as stored; text mode on Windows would change line ends. An empty
    // file gives an empty string and true, and the size checks in both Load methods then refuse
    // it.
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    return true;
}

// The file is a 32-byte header, count directory entries of 32 bytes each, and the elements' data,
// which the entries locate by offsets from the start of the file.
bool Pack::Load(const std::string& path, std::string& error) {
    if (!ReadWholeFile(path, bytes_)) return error = path + ": cannot read", false;
    static const char kMagic[16] = {'V', 'e', 'l', 'm', 'o', 'r', 'a', 'n',
                                    't', ' ', 'd', 'a', 't', 'a', '.', '\0'};
    if (bytes_.size() < 32 || std::memcmp(bytes_.data(), kMagic, 16) != 0)
        return error = path + ": no pack magic", false;
    uint32_t count = U32(bytes_, 16);
    if (U32(bytes_, 20) != 1 || U32(bytes_, 24) != 32 || U32(bytes_, 28) != count * 32)
        return error = path + ": header words are not 1, 32, count*32", false;
    // Computed in 64 bits because count * 32 can wrap: a count of 0x08000000 gives 0 in 32 bits
    // and would agree with a header word of 0 above.
    if (32 + uint64_t(count) * 32 > bytes_.size())
        return error = path + ": directory cut short", false;
    entries_.clear();
    for (uint32_t i = 0; i < count; ++i) {
        size_t at = 32 * (size_t(i) + 1);
        PackEntry e;
        e.bookmark = U16(bytes_, at);
        e.aux = U16(bytes_, at + 2);
        e.offset = U32(bytes_, at + 4);
        e.size = U32(bytes_, at + 8);
        e.packedSize = U32(bytes_, at + 12);
        // The name field fills the entry's last 16 bytes: a length byte, up to 14 characters and a
        // closing zero at byte 31.
        unsigned nameLength = uint8_t(bytes_[at + 16]);
        if (nameLength > 14 || bytes_[at + 31] != '\0')
            return error = path + ": entry " + std::to_string(i) + " has a bad name", false;
        e.name = bytes_.substr(at + 17, nameLength);
        entries_.push_back(e);
    }
    return true;
}

// Counts offset from the first entry with that bookmark: if it is entry 10, offset 3 gives 13. The
// result may belong to another bookmark when the series is shorter, so callers who care compare
// the entry's bookmark. Returns -1 for an unknown bookmark or a place past the last entry.
int Pack::Find(unsigned bookmark, unsigned offset) const {
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].bookmark == bookmark)
            return i + offset < entries_.size() ? int(i + offset) : -1;
    return -1;
}

bool Pack::Data(int index, std::string& out, std::string& error) const {
    // at() throws for an index out of range, including the -1 that Find returns, so callers check
    // for that first.
    const PackEntry& e = entries_.at(size_t(index));
    // A packedSize of 0 marks an element stored as it is.
    uint32_t stored = e.packedSize ? e.packedSize : e.size;
    if (uint64_t(e.offset) + stored > bytes_.size())
        return error = "element " + std::to_string(index) + " runs past the end", false;
    if (!e.packedSize) {
        out = bytes_.substr(e.offset, e.size);
        return true;
    }
    out.clear();
    size_t at = e.offset, end = size_t(e.offset) + stored;
    // Run-length records: a byte from 1 to 0x7F copies that many following bytes, one above 0x80
    // repeats the next byte (c - 0x80) times, and 0 or 0x80 ends the data. So 03 'a' 'b' 'c' 84
    // 'x' 00 unpacks to "abcxxxx".
    while (at < end) {
        unsigned c = uint8_t(bytes_[at++]);
        if (c == 0 || c == 0x80) break;
        if (c < 0x80) {
            if (at + c > end) return error = "literal record past the packed data", false;
            out.append(bytes_, at, c);
            at += c;
        } else {
            if (at >= end) return error = "run record past the packed data", false;
            out.append(c - 0x80, bytes_[at++]);
        }
    }
    // Also catches data that ends early through an end byte or simply runs out between records.
    if (out.size() != e.size)
        return error = "element " + std::to_string(index) + " unpacks to " +
                       std::to_string(out.size()) + " bytes, not " + std::to_string(e.size),
               false;
    return true;
}

// Layout: a 4-byte count, count pairs of key and offset, then the zero-terminated texts. Offsets
// count from the start of the file.
bool StringTable::Load(const std::string& path, std::string& error) {
    std::string b;
    if (!ReadWholeFile(path, b)) return error = path + ": cannot read", false;
    if (b.size() < 4) return error = path + ": too short", false;
    uint32_t count = U32(b, 0);
    if (4 + uint64_t(count) * 8 > b.size()) return error = path + ": entries cut short", false;
    texts_.clear();
    uint32_t previous = 0;
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t key = U32(b, 4 + 8 * size_t(i)), offset = U32(b, 8 + 8 * size_t(i));
        // Strictly ascending, so duplicate keys are refused too. The first key has nothing before
        // it and may be 0.
        if (i > 0 && key <= previous) return error = path + ": keys not sorted ascending", false;
        previous = key;
        if (offset < 4 + uint64_t(count) * 8 || offset >= b.size())
            return error = path + ": text offset outside the texts", false;
        size_t end = b.find('\0', offset);
        if (end == std::string::npos) return error = path + ": text without its zero", false;
        texts_[key] = b.substr(offset, end - offset);
    }
    return true;
}

const std::string* StringTable::Find(unsigned section, unsigned index) const {
    // The pointer returned leads into texts_ and is good only until the next Load clears it.
    auto it = texts_.find(uint32_t(section) << 16 | index);
    return it == texts_.end() ? nullptr : &it->second;
}

// Colours are appended to bmp.palette without clearing it, so pass a fresh Bitmap. The 54 bytes
// required are the 14-byte file header and a 40-byte info header.
bool ParseBmp(const std::string& b, Bitmap& bmp, std::string& error) {
    if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') return error = "not a BMP", false;
    uint32_t dataOffset = U32(b, 10), infoSize = U32(b, 14);
    if (infoSize < 40) return error = "old BMP header", false;
    bmp.width = int32_t(U32(b, 18));
    int32_t h = int32_t(U32(b, 22));
    bmp.height = h < 0 ? -h : h;
    bmp.bitsPerPixel = int(U16(b, 28));
    bmp.compression = U32(b, 30);
    if (bmp.width <= 0 || bmp.height <= 0) return error = "empty BMP", false;
    if (bmp.bitsPerPixel != 8 || bmp.compression != 0) return true; // caller judges
    // Stored rows are padded to a multiple of four bytes: a width of 13 takes 16.
    size_t stride = (size_t(bmp.width) + 3) & ~size_t(3);
    if (dataOffset + stride * bmp.height > b.size()) return error = "BMP pixels cut short", false;
    uint32_t colours = U32(b, 46);
    if (colours == 0 || colours > 256) colours = 256;
    // Stops at the pixel data if the colour table is shorter than announced. Entries are stored as
    // blue, green, red and a fourth byte, and become 0xRRGGBB.
    for (uint32_t i = 0; i < colours && 14 + infoSize + 4 * i + 3 <= dataOffset; ++i) {
        size_t at = 14 + infoSize + 4 * i;
        bmp.palette.push_back(uint32_t(uint8_t(b[at + 2])) << 16 |
                              uint32_t(uint8_t(b[at + 1])) << 8 | uint8_t(b[at]));
    }
    bmp.pixels.resize(size_t(bmp.width) * bmp.height);
    for (int y = 0; y < bmp.height; ++y) {
        int stored = h < 0 ? y : bmp.height - 1 - y; // bottom-up unless the height is negative
        std::memcpy(&bmp.pixels[size_t(y) * bmp.width], b.data() + dataOffset + stride * stored,
                    size_t(bmp.width));
    }
    return true;
}

bool RasterFont::HasInk(unsigned char c) const {
    if (!Has(c)) return false;
    for (uint8_t v : ink[c - first])
        if (v) return true;
    return false;
}

// Handles two layouts: kind 0 has one cell size for all glyphs, kind 1 a width for each glyph.
// Both end up as one byte, 0 or 1, per pixel in ink.
bool ParseRasterFont(const std::string& b, RasterFont& f, std::string& error) {
    if (b.size() < 14 || U16(b, 0) != 0xF7B4) return error = "no raster-font magic", false;
    unsigned kind = uint8_t(b[6]);
    if (kind > 1) return error = "kind is neither 0 nor 1", false;
    f.fixed = kind == 0;
    f.first = uint8_t(b[7]);
    f.count = int(U16(b, 8));
    f.height = uint8_t(b[10]);
    if (f.count == 0 || f.first + f.count > 256 || f.height == 0)
        return error = "bad range or height", false;
    f.widths.assign(f.count, 0);
    f.ink.assign(f.count, {});
    for (int i = 0; i < f.count; ++i) {
        size_t at;
        int width, bytesPerRow;
        if (f.fixed) {
            width = uint8_t(b[11]);
            bytesPerRow = uint8_t(b[12]);
            // A row must have room for all its pixels, and byte 13 has to repeat the width.
            if (bytesPerRow * 8 < width || uint8_t(b[13]) != width)
                return error = "fixed font row layout inconsistent", false;
            at = 14 + size_t(f.height) * bytesPerRow * i;
        } else {
            if (12 + 2 * size_t(f.count) > b.size()) return error = "offsets cut short", false;
            // Glyph offsets count from the end of the offset table, not from the start of the
            // font. Each glyph begins with its width byte, followed by its rows.
            at = 12 + 2 * size_t(f.count) + U16(b, 12 + 2 * size_t(i));
            if (at >= b.size()) return error = "glyph offset past the end", false;
            width = uint8_t(b[at++]);
            bytesPerRow = (width + 7) / 8;
        }
        if (at + size_t(bytesPerRow) * f.height > b.size())
            return error = "glyph " + std::to_string(f.first + i) + " runs past the end", false;
        f.widths[i] = width;
        f.ink[i].assign(size_t(width) * f.height, 0);
        // The highest bit is the leftmost pixel: x = 10 is read from the row's second byte,
        // shifted right by 5.
        for (int y = 0; y < f.height; ++y)
            for (int x = 0; x < width; ++x)
                f.ink[i][size_t(y) * width + x] =
                    (uint8_t(b[at + size_t(y) * bytesPerRow + x / 8]) >> (7 - x % 8)) & 1;
    }
    return true;
}

bool ParseWave(const std::string& b, Wave& w, std::string& error) {
    if (b.size() < 12 || b.compare(0, 4, "RIFF") || b.compare(8, 4, "WAVE"))
        return error = "not RIFF WAVE", false;
    bool fmt = false, data = false;
    for (size_t at = 12; at + 8 <= b.size();) {
        uint32_t size = U32(b, at + 4);
        // Subtracting from the size avoids an overflowing sum, and the loop condition ensures that
        // the difference is not negative.
        if (size > b.size() - at - 8) return error = "chunk runs past the end", false;
        if (!b.compare(at, 4, "fmt ") && size >= 16) {
            w.format = U16(b, at + 8);
            w.channels = U16(b, at + 10);
            w.rate = U32(b, at + 12);
            w.bits = U16(b, at + 22);
            fmt = true;
        } else if (!b.compare(at, 4, "data")) {
            w.dataBytes = size;
            data = true;
        }
        // Chunks are padded to even length, so one of 3 bytes advances by 8 + 3 + 1 = 12. Unknown
        // chunks are stepped over in the same way.
        at += 8 + size + (size & 1);
    }
    if (!fmt || !data) return error = "no fmt or data chunk", false;
    return true;
}

} // namespace content
