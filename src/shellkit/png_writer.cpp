/*
 * Turns the pixels of an SDL surface into a complete PNG held in a string. Rows are unpacked to
 * RGB triples, each row led by a filter byte, then wrapped as a zlib stream and placed in the
 * chunks that follow the PNG signature. A surface that cannot be read gives an empty string before
 * any output is built.
 */
#include "shellkit/png_writer.h"

#include <cstdint>
#include <vector>

namespace shellkit {

static uint32_t Crc32(const unsigned char* p, size_t n, uint32_t crc = 0) {
    static uint32_t table[256];
    static bool ready = false;
    if (!ready) {
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            table[i] = c;
        }
        ready = true;
    }
    // The complement here and on return lets a caller pass an earlier result as crc and continue
    // over further bytes.
    crc = ~crc;
    for (size_t i = 0; i < n; ++i)
        crc = table[(crc ^ p[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

static void PutU32BE(std::string* out, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8)
        *out += static_cast<char>((v >> s) & 0xFF);
}

static void Chunk(std::string* out, const char* type, const std::string& data) {
    PutU32BE(out, static_cast<uint32_t>(data.size()));
    // The CRC covers the type and the data but not the length, so these two are joined first.
    std::string body = std::string(type, 4) + data;
    *out += body;
    PutU32BE(out, Crc32(reinterpret_cast<const unsigned char*>(body.data()), body.size()));
}

// A zlib stream of stored (uncompressed) deflate blocks.
static std::string StoredZlib(const std::vector<unsigned char>& raw) {
    std::string z;
    z += static_cast<char>(0x78);
    z += static_cast<char>(0x01);
    size_t pos = 0;
    // A stored block holds at most 65535 bytes, so a 640 by 480 picture, 922080 bytes with its
    // filter bytes, takes 15 blocks. The body runs once even for empty input, which still needs a
    // final block.
    do {
        size_t n = raw.size() - pos;
        if (n > 65535) n = 65535;
        bool last = pos + n == raw.size();
        z += static_cast<char>(last ? 1 : 0);
        z += static_cast<char>(n & 0xFF);
        z += static_cast<char>(n >> 8);
        z += static_cast<char>(~n & 0xFF);
        z += static_cast<char>((~n >> 8) & 0xFF);
        z.append(reinterpret_cast<const char*>(raw.data()) + pos, n);
        pos += n;
    } while (pos < raw.size());
    // The Adler-32 sum of the uncompressed bytes ends the stream, high byte first, unlike the
    // block lengths above.
    uint32_t a = 1, b = 0;
    for (unsigned char c : raw) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    PutU32BE(&z, (b << 16) | a);
    return z;
}

static uint32_t PixelAt(const SDL_Surface* s, int x, int y) {
    // Rows are pitch bytes apart, which can be more than width times pixel size because SDL may
    // pad them.
    const Uint8* p =
        static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
    switch (s->format->BytesPerPixel) {
    case 1:
        return *p;
    case 2:
        return *reinterpret_cast<const Uint16*>(p);
    case 3:
        return SDL_BYTEORDER == SDL_BIG_ENDIAN ? (p[0] << 16) | (p[1] << 8) | p[2]
                                               : p[0] | (p[1] << 8) | (p[2] << 16);
    default:
        return *reinterpret_cast<const Uint32*>(p);
    }
}

std::string SurfaceToPng(SDL_Surface* surface) {
    if (!surface || surface->w <= 0 || surface->h <= 0 || !surface->format) return std::string();
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return std::string();
    // A surface that needs locking may have no valid pointer before the lock, so the test waits
    // until here and must unlock on its way out.
    if (!surface->pixels) {
        if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
        return std::string();
    }
    const int w = surface->w, h = surface->h;
    std::vector<unsigned char> raw;
    raw.reserve(static_cast<size_t>(h) * (1 + 3 * static_cast<size_t>(w)));
    for (int y = 0; y < h; ++y) {
        raw.push_back(0); // filter: none
        for (int x = 0; x < w; ++x) {
            Uint8 r, g, b;
            SDL_GetRGB(PixelAt(surface, x, y), surface->format, &r, &g, &b);
            raw.push_back(r);
            raw.push_back(g);
            raw.push_back(b);
        }
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);

    std::string png("\x89PNG\r\n\x1a\n", 8);
    std::string ihdr;
    PutU32BE(&ihdr, static_cast<uint32_t>(w));
    PutU32BE(&ihdr, static_cast<uint32_t>(h));
    ihdr += static_cast<char>(8); // bit depth
    ihdr += static_cast<char>(2); // colour type: RGB
    ihdr += std::string(3, '\0'); // compression, filter, interlace
    Chunk(&png, "IHDR", ihdr);
    Chunk(&png, "IDAT", StoredZlib(raw));
    Chunk(&png, "IEND", std::string());
    return png;
}

} // namespace shellkit
