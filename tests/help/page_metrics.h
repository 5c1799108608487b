// Fixed font measures for page tests: every character is 6 pixels wide, a line is the size
// plus 4 pixels high (12 for the default font), so positions can be worked out by hand.
#pragma once
#include <cstring>
#include <deque>
#include <string>

#include "help/html_page.h"

struct FakeFace {
    std::string face;
    int size;
};

class FakeMetrics : public THTMLMetrics {
  public:
    static constexpr int kChar = 6;
    TFont* GetFont(const char* face, int size) override {
        for (FakeFace& f : faces)
            if (f.face == face && f.size == size) return reinterpret_cast<TFont*>(&f);
        faces.push_back({face, size});
        return reinterpret_cast<TFont*>(&faces.back());
    }
    int Width(TFont* font, const char* text) override {
        return font ? kChar * int(strlen(text)) : 0;
    }
    int Height(TFont* font) override {
        if (!font) return 0;
        const FakeFace* f = Face(font);
        return f->face.empty() ? 12 : f->size + 4;
    }
    // Pixels as a 5-6-5 screen would make them.
    Uint32 MapRGB(int r, int g, int b) override {
        return Uint32(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
    }
    static const FakeFace* Face(TFont* font) { return reinterpret_cast<const FakeFace*>(font); }
    std::deque<FakeFace> faces;
};
