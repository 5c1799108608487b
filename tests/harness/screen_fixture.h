// A real 16-bit screen under the dummy video driver, and ways to read drawings back.
#pragma once
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "gfx/screen.h"
#include "harness/harness.h"

class ScreenTest : public ::testing::Test {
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
        s->dirty.MakeEmpty();
        s->SetPushObserver([this](const TRect& r) { pushes.push_back(r); });
    }
    void TearDown() override {
        delete theScreen;
        theScreen = nullptr;
    }

    // The pixels of the area as text rows: '#' where the pixel equals `ink`, '.' elsewhere.
    std::vector<std::string> Picture(int x1, int y1, int x2, int y2, Uint32 ink) {
        std::vector<std::string> rows;
        for (int y = y1; y <= y2; ++y) {
            std::string row;
            for (int x = x1; x <= x2; ++x)
                row += s->GetPixel(x, y) == ink ? '#' : '.';
            rows.push_back(row);
        }
        return rows;
    }
    int CountPixels(int x1, int y1, int x2, int y2, Uint32 ink) {
        int n = 0;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x)
                n += s->GetPixel(x, y) == ink;
        return n;
    }
    // The colour of a screen pixel, as 8-bit channels (the screen keeps 5-6-5 bits).
    SDL_Color Rgb(int x, int y) {
        SDL_Color c = {0, 0, 0, 0};
        SDL_GetRGB(s->GetPixel(x, y), s->surface->format, &c.r, &c.g, &c.b);
        return c;
    }
    // Equal within what a 16-bit pixel keeps of each channel.
    static bool Near(SDL_Color c, int r, int g, int b) {
        return std::abs(c.r - r) <= 8 && std::abs(c.g - g) <= 4 && std::abs(c.b - b) <= 8;
    }

    TScreen* s = nullptr;
    std::vector<TRect> pushes;
};

inline std::ostream& operator<<(std::ostream& os, const TRect& r) {
    if (r.Empty()) return os << "(empty)";
    return os << "(" << r.x1 << "," << r.y1 << ")-(" << r.x2 << "," << r.y2 << ")";
}
