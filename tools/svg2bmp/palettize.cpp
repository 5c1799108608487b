/*
 * Reduces an RGBA picture to palette indices in stages. Alpha is first made 0 or 255, which both
 * palette builders rely on. The exact builder is tried first, and the quantiser runs only when
 * there are too many colours. Both number opaque colours through the same slot mapping, which
 * keeps the transparent index free, and the key colour is entered last.
 */
#include "palettize.h"

#include <libimagequant.h>

#include <unordered_map>

namespace tools {

namespace {

// Palette slot of the k-th opaque colour: slot 24 is skipped.
uint8_t SlotOf(int k) {
    // Colour 23 stays at 23, 24 moves to 25 and 254 lands on 255, so 255 opaque colours are the
    // most that fit in a byte.
    return uint8_t(k < kTransparentIndex ? k : k + 1);
}

uint32_t Pack(const uint8_t* p) {
    return (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
}

// Alpha is made binary: the program keys one palette index, it has no partial transparency.
std::vector<uint8_t> BinaryAlpha(const RgbaImage& in, const PalettizeOptions& options) {
    std::vector<uint8_t> rgba = in.rgba;
    for (size_t i = 0; i < rgba.size(); i += 4) {
        uint8_t* p = &rgba[i];
        if (options.opaque) {
            unsigned a = p[3];
            const uint8_t bg[3] = {options.background.r, options.background.g,
                                   options.background.b};
            // Adding 127 rounds the division to nearest: black at alpha 128 over white gives (0 +
            // 255 * 127 + 127) / 255 = 127.
            for (int c = 0; c < 3; ++c)
                p[c] = uint8_t((p[c] * a + bg[c] * (255 - a) + 127) / 255);
            p[3] = 255;
        } else if (p[3] < 128) {
            // The colour is cleared too, so that transparent pixels are all alike and hidden
            // colours take no part in the quantising.
            p[0] = p[1] = p[2] = p[3] = 0;
        } else {
            p[3] = 255;
        }
    }
    return rgba;
}

// Numbers colours in order of first appearance. When a 256th turns up it returns false with some
// pixels already written; the quantiser then overwrites the whole index array.
bool ExactPalette(const std::vector<uint8_t>& rgba, IndexedImage& out) {
    std::unordered_map<uint32_t, int> colourIndex;
    std::vector<uint32_t> colours;
    const size_t count = rgba.size() / 4;
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* p = &rgba[i * 4];
        if (p[3] == 0) {
            out.pixels[i] = kTransparentIndex;
            continue;
        }
        uint32_t key = Pack(p);
        auto it = colourIndex.find(key);
        int k;
        if (it == colourIndex.end()) {
            if (colours.size() == 255) return false;
            k = int(colours.size());
            colourIndex[key] = k;
            colours.push_back(key);
        } else {
            k = it->second;
        }
        out.pixels[i] = SlotOf(k);
    }
    for (size_t k = 0; k < colours.size(); ++k)
        out.palette[SlotOf(int(k))] =
            Rgb{uint8_t(colours[k] >> 16), uint8_t(colours[k] >> 8), uint8_t(colours[k])};
    out.colours = int(colours.size());
    return true;
}

bool QuantizedPalette(std::vector<uint8_t>& rgba, int width, int height, float dithering,
                      IndexedImage& out, std::string& error) {
    bool anyTransparent = false;
    for (size_t i = 3; i < rgba.size(); i += 4)
        anyTransparent |= rgba[i] == 0;
    liq_attr* attr = liq_attr_create();
    // 255 opaque colours at most, plus one entry for transparency when there is any.
    liq_set_max_colors(attr, anyTransparent ? 256 : 255);
    liq_image* image = liq_image_create_rgba(attr, rgba.data(), width, height, 0);
    liq_result* result = nullptr;
    if (!image || liq_image_quantize(image, attr, &result) != LIQ_OK) {
        error = "colour quantisation failed";
        if (image) liq_image_destroy(image);
        liq_attr_destroy(attr);
        return false;
    }
    liq_set_dithering_level(result, dithering);
    std::vector<uint8_t> remapped(size_t(width) * height);
    liq_write_remapped_image(result, image, remapped.data(), remapped.size());
    // Read after the remapping, because libimagequant may adjust the palette while it remaps.
    const liq_palette* pal = liq_get_palette(result);

    // Palette entries -> our slots; the transparent entry (if any) is dropped.
    std::vector<int> slot(pal->count, -1);
    int opaqueCount = 0;
    for (unsigned e = 0; e < pal->count; ++e) {
        // A skipped entry keeps slot -1, which the pixel loop tests for. Slots count opaque
        // entries only: if entry 0 is transparent, entry 1 gets slot 0.
        if (pal->entries[e].a < 128) continue;
        slot[e] = SlotOf(opaqueCount);
        out.palette[slot[e]] = Rgb{pal->entries[e].r, pal->entries[e].g, pal->entries[e].b};
        ++opaqueCount;
    }
    for (size_t i = 0; i < remapped.size(); ++i) {
        const uint8_t* p = &rgba[i * 4];
        // The source alpha decides, not the quantiser's choice, so the transparent area keeps its
        // exact shape.
        if (p[3] == 0) {
            out.pixels[i] = kTransparentIndex;
        } else if (slot[remapped[i]] >= 0) {
            out.pixels[i] = uint8_t(slot[remapped[i]]);
        } else {
            // An opaque pixel the quantiser put on the transparent entry: take the nearest
            // opaque colour instead.
            long best = -1, bestDistance = 0;
            for (unsigned e = 0; e < pal->count; ++e) {
                if (slot[e] < 0) continue;
                long dr = long(p[0]) - pal->entries[e].r, dg = long(p[1]) - pal->entries[e].g,
                     db = long(p[2]) - pal->entries[e].b;
                // Squared RGB distance is enough for comparing: from (10,10,10), an entry
                // (12,10,10) scores 4 and beats (10,13,10) with 9.
                long d = dr * dr + dg * dg + db * db;
                if (best < 0 || d < bestDistance) best = e, bestDistance = d;
            }
            out.pixels[i] = best < 0 ? 0 : uint8_t(slot[best]);
        }
    }
    out.colours = opaqueCount;
    liq_result_destroy(result);
    liq_image_destroy(image);
    liq_attr_destroy(attr);
    return true;
}

} // namespace

bool Palettize(const RgbaImage& in, const PalettizeOptions& options, IndexedImage& out,
               std::string& error) {
    out.width = in.width;
    out.height = in.height;
    out.pixels.assign(size_t(in.width) * in.height, kTransparentIndex);
    out.palette.assign(256, Rgb{});
    std::vector<uint8_t> rgba = BinaryAlpha(in, options);
    // Flat drawings usually have few colours: keep them exactly when they fit.
    if (!ExactPalette(rgba, out)) {
        out.palette.assign(256, Rgb{});
        if (!QuantizedPalette(rgba, in.width, in.height, options.dithering, out, error))
            return false;
    }
    // Neither builder writes this entry, as SlotOf skips it, so it can be set once for both.
    out.palette[kTransparentIndex] = Rgb{255, 0, 255};
    return true;
}

} // namespace tools
