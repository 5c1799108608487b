// The page reader of the help viewer: any bytes, read as an HTML page or as plain text and
// laid out in a narrow or wide area, must give runs inside the page without a crash, a hang
// or a read outside the input. The fonts are stand-ins with widths that vary by character.
#include <cstdint>
#include <cstring>
#include <deque>
#include <string>

#include "base/dstring.h"
#include "help/html_page.h"
#include "help/page_text.h"

namespace {

struct Face {
    std::string name;
    int size;
};

class Metrics : public THTMLMetrics {
  public:
    TFont* GetFont(const char* face, int size) override {
        // The names reaching the fonts folder are plain names, whatever the page said.
        for (const char* p = face; *p; ++p)
            if (*p == '/' || *p == '.' || *p == '\\') __builtin_trap();
        if (strlen(face) > size_t(kMaxFaceFileName)) __builtin_trap();
        for (Face& f : faces)
            if (f.name == face && f.size == size) return reinterpret_cast<TFont*>(&f);
        if (!strcmp(face, "missing")) return nullptr; // a face the folder lacks
        faces.push_back({face, size});
        return reinterpret_cast<TFont*>(&faces.back());
    }
    int Width(TFont* font, const char* text) override {
        if (!font) return 0;
        int w = 0;
        for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p)
            w += 3 + *p % 7;
        return w;
    }
    int Height(TFont* font) override {
        if (!font) return 0;
        const Face* f = reinterpret_cast<const Face*>(font);
        return f->name.empty() ? 12 : f->size + 4;
    }
    Uint32 MapRGB(int r, int g, int b) override {
        return Uint32(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
    }
    std::deque<Face> faces;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const uint8_t mode = data[0];
    TStringList lines;
    SplitPageLines(std::string(reinterpret_cast<const char*>(data + 1), size - 1), lines,
                   (mode & 0x80) != 0);
    Metrics metrics;
    THTMLLayout layout;
    layout.areaWidth = (mode & 0x40) ? 40 : 540; // a narrow area wraps almost every word
    THTMLPage page;
    if (mode & 1) {
        page.LayoutPlainText(lines, metrics.GetFont("", 0), metrics, layout);
    } else {
        page.ParseHTML(lines, metrics, layout);
        page.LayoutRuns(metrics, layout);
    }
    // Every run lies below the top margin and above the page's end.
    for (dHTMLstring* r = page.First(); r; r = THTMLPage::Next(r))
        if (r->y < 0 || r->y + r->height > page.height) __builtin_trap();
    return 0;
}
