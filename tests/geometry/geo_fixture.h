// A real 16-bit 640×480 screen under the dummy video driver, cleared to black, and pixel
// reading helpers for the geometry tests.
#pragma once
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "gfx/screen.h"
#include "harness/harness.h"

class GeoScreenTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        UseHeadlessDrivers();
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    }
    static void TearDownTestSuite() { SDL_Quit(); }

    void SetUp() override {
        theScreen = new TScreen(640, 480, 16, 0);
        s = theScreen;
        ASSERT_EQ(s->surface->format->BitsPerPixel, 16);
        s->ClearScreen(0);
    }
    void TearDown() override {
        delete theScreen;
        theScreen = nullptr;
    }

    Uint32 Colour(int number) const { return s->MapColor(Uint32(number)); }
    bool Is(int x, int y, int number) { return s->GetPixel(x, y) == Colour(number); }
    // Rows of the area: '#' where the pixel has the colour, '.' elsewhere.
    std::vector<std::string> Picture(int x1, int y1, int x2, int y2, int number) {
        std::vector<std::string> rows;
        for (int y = y1; y <= y2; ++y) {
            std::string row;
            for (int x = x1; x <= x2; ++x) row += Is(x, y, number) ? '#' : '.';
            rows.push_back(row);
        }
        return rows;
    }
    int Count(int x1, int y1, int x2, int y2, int number) {
        int n = 0;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) n += Is(x, y, number);
        return n;
    }
    // The smallest rectangle holding every pixel that is not black; empty when none.
    TRect InkBox() {
        TRect box;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x)
                if (s->GetPixel(x, y) != 0) box.Unite(TRect(x, y, x, y));
        return box;
    }

    TScreen* s = nullptr;
};

inline std::ostream& operator<<(std::ostream& os, const TRect& r) {
    if (r.Empty()) return os << "(empty)";
    return os << "(" << r.x1 << "," << r.y1 << ")-(" << r.x2 << "," << r.y2 << ")";
}
