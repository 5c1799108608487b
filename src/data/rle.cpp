/*
 * Packs and unpacks byte runs. PackRle holds back bytes that do not repeat and writes them out
 * before the next run or at the end, while UnpackRle accepts only a result of exactly the expected
 * length.
 */
#include "data/rle.h"

#include <cstring>

bool UnpackRle(const unsigned char* src, size_t srcLen, unsigned char* dst, size_t dstLen) {
    size_t in = 0, out = 0;
    while (in < srcLen) {
        unsigned c = src[in++];
        if (c == 0 || c == 0x80) break;
        if (c < 0x80) {
            // Comparing with the space left avoids a sum that could wrap.
            if (c > srcLen - in || c > dstLen - out) return false;
            memcpy(dst + out, src + in, c);
            in += c;
            out += c;
        } else {
            size_t n = c - 0x80;
            if (in >= srcLen || n > dstLen - out) return false;
            memset(dst + out, src[in++], n);
            out += n;
        }
    }
    return out == dstLen;
}

size_t PackRle(const unsigned char* src, size_t n, unsigned char* dst) {
    size_t in = 0, out = 0;
    size_t litStart = 0; // start of the pending literal bytes
    // Writes the pending literal bytes [litStart, end) as records of at most 127 bytes.
    auto flushLiteral = [&](size_t end) -> bool {
        while (litStart < end) {
            size_t len = end - litStart;
            if (len > 127) len = 127;
            // Counts the control byte, the literals and the closing zero, which together must stay
            // below n.
            if (out + 1 + len + 1 >= n) return false;
            dst[out++] = static_cast<unsigned char>(len);
            memcpy(dst + out, src + litStart, len);
            out += len;
            litStart += len;
        }
        return true;
    };
    while (in < n) {
        size_t run = 1;
        // A run stops at 127 because 0x80 + 127 = 0xFF is the largest control byte.
        while (in + run < n && run < 127 && src[in + run] == src[in])
            ++run;
        // A pair stays literal, as a run record takes two bytes itself. Five equal bytes become
        // 0x85, the byte and 0x00: three bytes in all.
        if (run >= 3) {
            if (!flushLiteral(in)) return 0;
            if (out + 2 + 1 >= n) return 0;
            dst[out++] = static_cast<unsigned char>(0x80 + run);
            dst[out++] = src[in];
            in += run;
            litStart = in;
        } else {
            in += run;
        }
    }
    if (!flushLiteral(n)) return 0;
    if (out + 1 >= n) return 0;
    dst[out++] = 0;
    return out;
}
