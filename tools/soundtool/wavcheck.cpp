#include "wavcheck.h"

#include <cstdlib>

namespace tools {

namespace {
unsigned long U32(const std::string& b, size_t at) {
    return (unsigned long)(unsigned char)b[at] | (unsigned long)(unsigned char)b[at + 1] << 8 |
           (unsigned long)(unsigned char)b[at + 2] << 16 |
           (unsigned long)(unsigned char)b[at + 3] << 24;
}
unsigned U16(const std::string& b, size_t at) {
    return unsigned((unsigned char)b[at]) | unsigned((unsigned char)b[at + 1]) << 8;
}
} // namespace

bool ReadWavInfo(const std::string& b, WavInfo& info, std::string& error) {
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) {
        error = "not a RIFF WAVE file";
        return false;
    }
    bool haveFormat = false, haveData = false;
    size_t at = 12;
    while (at + 8 <= b.size()) {
        std::string id = b.substr(at, 4);
        unsigned long size = U32(b, at + 4);
        size_t body = at + 8;
        if (size > b.size() - body) size = b.size() - body;
        if (id == "fmt " && size >= 16) {
            info.format = U16(b, body);
            info.channels = U16(b, body + 2);
            info.rate = U32(b, body + 4);
            info.bits = U16(b, body + 14);
            haveFormat = true;
        } else if (id == "data") {
            info.dataBytes = size;
            haveData = true;
            if (info.bits == 16)
                for (size_t i = body; i + 1 < body + size; i += 2)
                    info.peak = std::max(info.peak, std::abs(int(short(U16(b, i)))));
        }
        at = body + size + (size & 1);
    }
    if (!haveFormat || !haveData) {
        error = "WAVE file without format or data";
        return false;
    }
    return true;
}

} // namespace tools
