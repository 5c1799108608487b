// A check of a BMP picture's header against the bytes that hold it, before the decoder is
// handed them: the pictures of a pack are uncompressed BMPs of at most kBmpMaxSide pixels a
// side, and a damaged header must neither make the decoder allocate without bound nor read
// past the bytes.
#pragma once

#include <cstddef>

constexpr int kBmpMaxSide = 4096;

// True when the bytes start with a BMP file header and an info header (12, 40 or more
// bytes) describing 1 to kBmpMaxSide pixels a side at 1, 4, 8, 16, 24 or 32 bits, without
// compression (or with bit-field masks), whose pixel rows lie wholly inside the bytes.
bool BmpHeaderFits(const unsigned char* data, size_t size);
