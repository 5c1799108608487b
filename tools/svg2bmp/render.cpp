/*
 * Turns SVG, from a file or from memory, into straight RGBA pixels through librsvg and cairo, and
 * builds SVG text around a sheet's <defs>. Both loaders create a handle and pass it to one shared
 * renderer, which also releases it. ParseCut fills the Cut that ComposeCut expands into a complete
 * document, while AddSheetDefs splices the same <defs> into an existing picture; either result is
 * text that RenderSvgText accepts. Those builders work by plain string search, not XML parsing, so
 * they depend on how the sheet is spelled.
 */
#include "render.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include "textfile.h"

namespace tools {

namespace {

bool RenderHandle(RsvgHandle* handle, const std::string& path, int width, int height,
                  RgbaImage& image, std::string& error);

} // namespace

bool RenderSvg(const std::string& path, int width, int height, RgbaImage& image,
               std::string& error) {
    GError* gerror = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_file(path.c_str(), &gerror);
    if (!handle) {
        error = path + ": " + (gerror ? gerror->message : "cannot read the SVG");
        if (gerror) g_error_free(gerror);
        return false;
    }
    return RenderHandle(handle, path, width, height, image, error);
}

bool RenderSvgText(const std::string& text, const std::string& name, int width, int height,
                   RgbaImage& image, std::string& error) {
    GError* gerror = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()),
                                                   gsize(text.size()), &gerror);
    if (!handle) {
        error = name + ": " + (gerror ? gerror->message : "cannot read the SVG");
        if (gerror) g_error_free(gerror);
        return false;
    }
    return RenderHandle(handle, name, width, height, image, error);
}

bool ParseCut(const std::string& text, Cut& cut) {
    size_t at = text.find('@');
    // Searching from the '@' lets an id contain a comma: "a,b@3,4" gives the id "a,b".
    size_t comma = text.find(',', at == std::string::npos ? 0 : at);
    long x = 0, y = 0;
    // The position tests come first so that the substr arithmetic only runs on real positions. For
    // "tree@-16,40", at is 4 and comma is 8, so x is read from the 3 characters "-16" and y from
    // "40".
    if (at == 0 || at == std::string::npos || comma == std::string::npos ||
        !ParseNumber(text.substr(at + 1, comma - at - 1), -4096, 4096, x) ||
        !ParseNumber(text.substr(comma + 1), -4096, 4096, y))
        return false;
    cut.id = text.substr(0, at);
    cut.x = int(x);
    cut.y = int(y);
    // ComposeCut pastes the id unescaped into an attribute, so characters that would end the value
    // or start markup are refused. By now cut is already filled, even when this returns false.
    return cut.id.find_first_of("\"<>& ") == std::string::npos;
}

namespace {

// The sheet's text without its comments (they may name elements, "<defs>", in passing).
std::string WithoutComments(const std::string& text) {
    std::string out;
    for (size_t at = 0; at < text.size();) {
        size_t open = text.find("<!--", at);
        out += text.substr(at, open == std::string::npos ? std::string::npos : open - at);
        if (open == std::string::npos) break;
        // Starting past the 4-character opener keeps its own dashes from counting as part of the
        // end mark. A comment that is never closed drops the rest of the text.
        size_t close = text.find("-->", open + 4);
        at = close == std::string::npos ? text.size() : close + 3;
    }
    return out;
}

// The <defs> element of a sheet, or "" when there is none.
std::string SheetDefs(const std::string& text) {
    std::string sheet = WithoutComments(text);
    size_t begin = sheet.find("<defs");
    size_t end = sheet.find("</defs>", begin == std::string::npos ? 0 : begin);
    if (begin == std::string::npos || end == std::string::npos) return "";
    // The 7 is the length of "</defs>", so the closing tag is included.
    return sheet.substr(begin, end + 7 - begin);
}

} // namespace

bool ComposeCut(const std::string& text, const Cut& cut, int width, int height, std::string& svg,
                std::string& error) {
    std::string defs = SheetDefs(text);
    if (defs.empty()) {
        error = "the sheet has no <defs> to cut from";
        return false;
    }
    // Matches only an id written in double quotes.
    if (defs.find("id=\"" + cut.id + "\"") == std::string::npos) {
        error = "the sheet's <defs> hold no element with id \"" + cut.id + "\"";
        return false;
    }
    // The viewBox has the same size as the picture, which gives the 1:1 scale. A cut at (40,-8) of
    // 64 x 48 gives "40 -8 64 48".
    std::string box = std::to_string(cut.x) + " " + std::to_string(cut.y) + " " +
                      std::to_string(width) + " " + std::to_string(height);
    // The sheet's own root is not copied, so the namespaces its <defs> rely on must be declared
    // here.
    svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" "
          "xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"" +
          std::to_string(width) + "\" height=\"" + std::to_string(height) + "\" viewBox=\"" + box +
          "\">\n" + defs + "\n<use xlink:href=\"#" + cut.id + "\"/>\n</svg>\n";
    return true;
}

bool AddSheetDefs(const std::string& sheet, std::string& svg, std::string& error) {
    std::string defs = SheetDefs(sheet);
    if (defs.empty()) {
        error = "the sheet has no <defs> to share";
        return false;
    }
    std::string text = WithoutComments(svg);
    size_t root = text.find("<svg");
    size_t open = root == std::string::npos ? root : text.find('>', root);
    if (open == std::string::npos) {
        error = "no <svg> root to put the sheet's pieces in";
        return false;
    }
    // svg is replaced only on success, and its comments are gone from the result.
    svg = text.substr(0, open + 1) + "\n" + defs + text.substr(open + 1);
    return true;
}

namespace {

// Takes over the caller's reference to handle and drops it on success and failure alike, so
// callers must not use it afterwards. image is left untouched on failure.
bool RenderHandle(RsvgHandle* handle, const std::string& path, int width, int height,
                  RgbaImage& image, std::string& error) {
    GError* gerror = nullptr;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    RsvgRectangle viewport = {0, 0, double(width), double(height)};
    bool ok = rsvg_handle_render_document(handle, cr, &viewport, &gerror);
    if (!ok) {
        error = path + ": " + (gerror ? gerror->message : "cannot render the SVG");
        if (gerror) g_error_free(gerror);
    }
    cairo_destroy(cr);
    // Cairo requires a flush before the pixel memory is read directly.
    cairo_surface_flush(surface);
    if (ok) {
        image.width = width;
        image.height = height;
        image.rgba.assign(size_t(width) * height * 4, 0);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        int stride = cairo_image_surface_get_stride(surface);
        for (int y = 0; y < height; ++y) {
            // Rows are stride bytes apart, which may be more than width * 4.
            const uint32_t* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * stride);
            for (int x = 0; x < width; ++x) {
                uint32_t p = row[x]; // premultiplied 0xAARRGGBB
                unsigned a = p >> 24;
                uint8_t* out = &image.rgba[(size_t(y) * width + x) * 4];
                // Fully transparent pixels keep the zeros from assign, which also avoids dividing
                // by zero.
                if (a != 0) {
                    // Undoes the premultiplication, with a / 2 rounding to nearest: a stored 64 at
                    // alpha 128 gives (16320 + 64) / 128 = 128.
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

} // namespace

} // namespace tools
