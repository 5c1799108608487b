#include "render.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

namespace tools {

bool RenderSvg(const std::string& path, int width, int height, RgbaImage& image,
               std::string& error) {
    GError* gerror = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_file(path.c_str(), &gerror);
    if (!handle) {
        error = path + ": " + (gerror ? gerror->message : "cannot read the SVG");
        if (gerror) g_error_free(gerror);
        return false;
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    RsvgRectangle viewport = {0, 0, double(width), double(height)};
    bool ok = rsvg_handle_render_document(handle, cr, &viewport, &gerror);
    if (!ok) {
        error = path + ": " + (gerror ? gerror->message : "cannot render the SVG");
        if (gerror) g_error_free(gerror);
    }
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    if (ok) {
        image.width = width;
        image.height = height;
        image.rgba.assign(size_t(width) * height * 4, 0);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        int stride = cairo_image_surface_get_stride(surface);
        for (int y = 0; y < height; ++y) {
            const uint32_t* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * stride);
            for (int x = 0; x < width; ++x) {
                uint32_t p = row[x]; // premultiplied 0xAARRGGBB
                unsigned a = p >> 24;
                uint8_t* out = &image.rgba[(size_t(y) * width + x) * 4];
                if (a != 0) {
                    out[0] = uint8_t((((p >> 16) & 0xFF) * 255 + a / 2) / a);
                    out[1] = uint8_t((((p >> 8) & 0xFF) * 255 + a / 2) / a);
                    out[2] = uint8_t(((p & 0xFF) * 255 + a / 2) / a);
                }
                out[3] = uint8_t(a);
            }
        }
    }
    cairo_surface_destroy(surface);
    g_object_unref(handle);
    return ok;
}

} // namespace tools
