/*
 * Copies a straight-alpha picture into a Cairo surface, converting each pixel to Cairo's
 * premultiplied form, and lets Cairo encode the PNG to a temporary file that is then renamed onto
 * the target.
 */
#include "pngwrite.h"

#include <cairo.h>
#include <cstdint>
#include <cstdio>

namespace tools {

bool WritePng(const RgbaImage& image, const std::string& path, std::string& error) {
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        // Cairo returns an error surface rather than null, so it is destroyed here as well.
        error = "cannot make a picture of that size";
        cairo_surface_destroy(surface);
        return false;
    }
    // Cairo keeps premultiplied alpha in native-endian 32-bit words.
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < image.height; ++y) {
        // The stride is in bytes and may exceed width * 4, so rows are found through it.
        auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
        for (int x = 0; x < image.width; ++x) {
            const uint8_t* p = &image.rgba[size_t(y * image.width + x) * 4];
            uint32_t a = p[3];
            // Red 200 at alpha 128 is stored as 100; rounding down keeps a component from
            // exceeding its alpha.
            uint32_t r = p[0] * a / 255, g = p[1] * a / 255, b = p[2] * a / 255;
            row[x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
    cairo_surface_mark_dirty(surface);
    // Written beside the target and renamed, so a half-written icon never stays.
    std::string temporary = path + ".tmp";
    cairo_status_t status = cairo_surface_write_to_png(surface, temporary.c_str());
    cairo_surface_destroy(surface);
    // The rename is tried only after a successful write; if either fails, the temporary file is
    // removed.
    if (status != CAIRO_STATUS_SUCCESS || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        error = path + ": cannot write";
        return false;
    }
    return true;
}

} // namespace tools
