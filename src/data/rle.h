// The run-length packing of pack elements. A stream is a sequence of records opened by a
// control byte c: 0x00 or 0x80 end the data; 0x01-0x7F copy the next c bytes; 0x81-0xFF
// repeat the next byte c - 0x80 times.
#pragma once

#include <cstddef>

// Unpacks src (srcLen bytes) into dst, which must come out exactly dstLen bytes long.
// False when the stream is damaged: a record would read past srcLen or write past dstLen,
// or the data end before dstLen bytes were produced. Never touches memory outside the two
// buffers.
bool UnpackRle(const unsigned char* src, size_t srcLen, unsigned char* dst, size_t dstLen);

// Packs n bytes of src into dst (room for n bytes), closing the stream with 0x00. Returns
// the stream's length, or 0 when it would not be shorter than n (store the data raw).
size_t PackRle(const unsigned char* src, size_t n, unsigned char* dst);

// The largest size a packed stream of packedLen bytes can unpack to.
inline size_t MaxUnpackedSize(size_t packedLen) {
    return packedLen / 2 * 127 + 127;
}
