/*
 * Checks the headers from the front, testing the size before the fields it covers are read, then
 * works out where the pixel rows end and compares that with the bytes given.
 */
#include "data/bmpcheck.h"

#include "data/le.h"

namespace {

int U16(const unsigned char* p) {
    return p[0] | (p[1] << 8);
}

} // namespace

bool BmpHeaderFits(const unsigned char* data, size_t size) {
    // 26 bytes cover the file header and the smallest info header, so the size field at offset 14
    // can be read.
    if (!data || size < 14 + 12 || data[0] != 'B' || data[1] != 'M') return false;
    const unsigned long long pixelsAt = ReadU32LE(data + 10);
    const unsigned long long infoSize = ReadU32LE(data + 14);
    if (infoSize != 12 && (infoSize < 40 || infoSize > 124)) return false;
    if (size < 14 + infoSize) return false;
    const unsigned char* info = data + 14;
    // Wide enough to negate a height of -2147483648 without overflow.
    long long width, height;
    int bits;
    unsigned compression = 0;
    // This short form has unsigned 16-bit sides and no compression field, so compression stays 0.
    if (infoSize == 12) {
        width = U16(info + 4);
        height = U16(info + 6);
        bits = U16(info + 10);
    } else {
        width = static_cast<int32_t>(ReadU32LE(info + 4));
        height = static_cast<int32_t>(ReadU32LE(info + 8));
        bits = U16(info + 14);
        compression = ReadU32LE(info + 16);
    }
    if (height < 0) height = -height; // rows stored top down
    if (width < 1 || width > kBmpMaxSide || height < 1 || height > kBmpMaxSide) return false;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) return false;
    if (compression != 0 && !(compression == 3 && (bits == 16 || bits == 32))) return false;
    if (pixelsAt < 14 + infoSize) return false;
    // Rows are padded to 4 bytes: 10 pixels at 24 bits are 240 bits, which make 8 words or 32
    // bytes.
    const unsigned long long rowBytes =
        ((static_cast<unsigned long long>(width) * bits + 31) / 32) * 4;
    return pixelsAt + rowBytes * static_cast<unsigned long long>(height) <= size;
}
