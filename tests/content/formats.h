// Readers of the program's content formats, written from their description alone so that the
// content check does not share a fault with the program's own readers.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace content {

bool ReadWholeFile(const std::string& path, std::string& out);

// Pack: 32-byte header (16-byte magic "Velmorant data.\0", count, 1, 32, count*32), then
// count directory entries of 32 bytes (u16 bookmark, u16 aux, u32 offset, u32 size,
// u32 packedSize, u8 name length, 15 name bytes), data raw or run-length packed.
struct PackEntry {
    unsigned bookmark = 0, aux = 0;
    uint32_t offset = 0, size = 0, packedSize = 0;
    std::string name;
};
class Pack {
  public:
    bool Load(const std::string& path, std::string& error);
    const std::vector<PackEntry>& Entries() const { return entries_; }
    // Index of the element `offset` places behind the first element with `bookmark`, or -1.
    int Find(unsigned bookmark, unsigned offset) const;
    // Unpacked bytes of an element; false when they cannot be read whole.
    bool Data(int index, std::string& out, std::string& error) const;

  private:
    std::string bytes_;
    std::vector<PackEntry> entries_;
};

// String table: u32 count, count sorted (u32 key, u32 offset), zero-terminated texts.
class StringTable {
  public:
    bool Load(const std::string& path, std::string& error);
    const std::map<uint32_t, std::string>& Texts() const { return texts_; }
    const std::string* Find(unsigned section, unsigned index) const;

  private:
    std::map<uint32_t, std::string> texts_;
};

// 8-bit paletted BMP as SDL reads it.
struct Bitmap {
    int width = 0, height = 0, bitsPerPixel = 0;
    unsigned compression = 0;
    std::vector<uint8_t> pixels;   // 8-bit only: indices, top row first
    std::vector<uint32_t> palette; // 8-bit only: 0xRRGGBB per index, as many as stored
    uint8_t At(int x, int y) const { return pixels[size_t(y) * width + x]; }
    // Colour 0xRRGGBB of a pixel (0 for an index beyond the stored palette).
    uint32_t Rgb(int x, int y) const {
        uint8_t i = At(x, y);
        return i < palette.size() ? palette[i] : 0;
    }
};
bool ParseBmp(const std::string& bytes, Bitmap& bmp, std::string& error);

// Raster font: magic 0xF7B4, kind (0 fixed, 1 proportional), first code, count, height;
// glyph rows MSB first.
struct RasterFont {
    bool fixed = false;
    int first = 0, count = 0, height = 0;
    std::vector<int> widths;               // per code first..first+count-1
    std::vector<std::vector<uint8_t>> ink; // per code: height * width
    bool Has(unsigned char c) const { return c >= first && c < first + count; }
    int Width(unsigned char c) const { return Has(c) ? widths[c - first] : 0; }
    bool HasInk(unsigned char c) const;
};
bool ParseRasterFont(const std::string& bytes, RasterFont& font, std::string& error);

// RIFF WAVE header facts.
struct Wave {
    unsigned format = 0, channels = 0, bits = 0;
    uint32_t rate = 0, dataBytes = 0;
    double Seconds() const {
        unsigned frame = channels * bits / 8;
        return frame && rate ? double(dataBytes) / frame / rate : 0;
    }
};
bool ParseWave(const std::string& bytes, Wave& wave, std::string& error);

} // namespace content
