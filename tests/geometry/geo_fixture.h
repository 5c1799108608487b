// A real 16-bit 640×480 screen under the dummy video driver, cleared to black, and pixel
// reading helpers for the geometry tests.
#pragma once
#include <gtest/gtest.h>

#include "harness/screen_fixture.h"

// Geometry tests name colours by their numbers (1-31 standard colours).
class GeoScreenTest : public ScreenTest {
  protected:
    Uint32 Colour(int number) const { return s->MapColor(Uint32(number)); }
    bool Is(int x, int y, int number) { return s->GetPixel(x, y) == Colour(number); }
    // Rows of the area: '#' where the pixel has the colour, '.' elsewhere.
    std::vector<std::string> Picture(int x1, int y1, int x2, int y2, int number) {
        return ScreenTest::Picture(x1, y1, x2, y2, Colour(number));
    }
    int Count(int x1, int y1, int x2, int y2, int number) {
        return CountPixels(x1, y1, x2, y2, Colour(number));
    }
    // The smallest rectangle holding every pixel that is not black; empty when none.
    TRect InkBox() {
        TRect box;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x)
                if (s->GetPixel(x, y) != 0) box.Unite(TRect(x, y, x, y));
        return box;
    }
};
