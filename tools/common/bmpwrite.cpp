/*
 * Builds a complete BMP image in memory as one byte string: headers, colour table, then pixel
 * rows. The sizes are worked out first, because the headers come before the data they describe.
 */
#include "bmpwrite.h"

#include "textfile.h"

namespace tools {

std::string EncodeBmp8(int width, int height, const std::vector<uint8_t>& pixels,
                       const std::vector<Rgb>& palette) {
    const unsigned colours = 256;
    // Rounds the row length up to a multiple of four: width 5 gives (5 + 3) & ~3 = 8, and width 8
    // stays 8.
    const unsigned stride = (unsigned(width) + 3) & ~3u;
    const unsigned headerSize = 14 + 40 + colours * 4;
    const unsigned imageSize = stride * unsigned(height);
    std::string out;
    out.reserve(headerSize + imageSize);
    // File header.
    out += "BM";
    PutU32(out, headerSize + imageSize);
    PutU32(out, 0);
    PutU32(out, headerSize);
    // Info header.
    PutU32(out, 40);
    PutU32(out, unsigned(width));
    PutU32(out, unsigned(height)); // positive: bottom-up
    PutU16(out, 1);                // planes
    PutU16(out, 8);                // bits per pixel
    PutU32(out, 0);                // BI_RGB, no compression
    PutU32(out, imageSize);
    PutU32(out, 2835); // 72 dpi
    PutU32(out, 2835);
    PutU32(out, colours);
    PutU32(out, 0);
    // The header announces 256 colours, so a shorter palette is filled up with black and entries
    // past 256 are ignored. Each entry is stored blue, green, red, zero.
    for (unsigned i = 0; i < colours; ++i) {
        Rgb c = i < palette.size() ? palette[i] : Rgb{};
        out.push_back(char(c.b));
        out.push_back(char(c.g));
        out.push_back(char(c.r));
        out.push_back(0);
    }
    for (int y = height - 1; y >= 0; --y) {
        out.append(reinterpret_cast<const char*>(&pixels[size_t(y) * width]), size_t(width));
        out.append(stride - unsigned(width), '\0');
    }
    return out;
}

} // namespace tools
