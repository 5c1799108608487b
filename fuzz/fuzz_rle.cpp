// Run-length packing: unpacking arbitrary streams stays inside its buffers, and packing
// arbitrary data unpacks to the same data.
#include "data/rle.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    // The first two bytes choose the unpacked size; the rest is the stream.
    size_t want = data[0] | (data[1] << 8);
    std::vector<unsigned char> out(want);
    UnpackRle(data + 2, size - 2, out.data(), want);

    std::vector<unsigned char> packed(size);
    size_t len = PackRle(data, size, packed.data());
    if (len) {
        if (len >= size || packed[len - 1] != 0) abort();
        std::vector<unsigned char> back(size);
        if (!UnpackRle(packed.data(), len, back.data(), size) || memcmp(back.data(), data, size))
            abort();
    }
    return 0;
}
