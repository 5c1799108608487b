// The search scenes against the search tables: every figure the program tests clicks against
// must be where the picture shows it, visible, apart from the other figures and clear of the
// done button. Each table figure is drawn by the program over its scene and compared.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "activities/search/search_tables.h"
#include "data/packimage.h"
#include "geometry/figura.h"
#include "gfx/screen.h"
#include "harness/harness.h"
#include "resources.h"

namespace {

struct Pixels {
    std::vector<bool> on = std::vector<bool>(640 * 480, false);
    bool At(int x, int y) const {
        return x >= 0 && y >= 0 && x < 640 && y < 480 && on[y * 640 + x];
    }
    int Count() const {
        int n = 0;
        for (bool b : on)
            n += b;
        return n;
    }
};

// The pixels of the screen that the drawing left in colour 15 on black.
Pixels Drawn(const std::function<void()>& draw) {
    theScreen->FillRect(0, 0, 639, 479, 0);
    draw();
    Pixels p;
    const Uint32 white = theScreen->MapColor(15);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            p.on[y * 640 + x] = theScreen->GetPixel(x, y) == white;
    return p;
}

// Inside and not on the edge: the pixel and its four neighbours are filled.
bool Interior(const Pixels& p, int x, int y) {
    return p.At(x, y) && p.At(x - 1, y) && p.At(x + 1, y) && p.At(x, y - 1) && p.At(x, y + 1);
}

// Interior pixels at least d pixels away from the edge.
Pixels Eroded(const Pixels& p, int d) {
    Pixels out = p;
    for (int k = 0; k < d; ++k) {
        Pixels next;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x)
                next.on[y * 640 + x] = Interior(out, x, y);
        out = next;
    }
    return out;
}

struct Figure {
    std::string name;
    Pixels outline, fill;
};

class SearchScenes : public ::testing::Test {
  protected:
    void SetUp() override { h = std::make_unique<MeroHarness>(); }

    // The scene's dark pixels: the outlines of the picture.
    std::vector<bool> DarkOf(int offset) {
        SDL_Surface* scene = LoadPackImage(PackId{res::SEARCH_SCENES, offset});
        std::vector<bool> dark(640 * 480, false);
        if (!scene) {
            ADD_FAILURE() << "scene " << offset << " is missing";
            return dark;
        }
        EXPECT_EQ(scene->w, 640);
        EXPECT_EQ(scene->h, 480);
        theScreen->PutImage(0, 0, scene);
        SDL_FreeSurface(scene);
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x) {
                Uint8 r, g, b;
                SDL_GetRGB(theScreen->GetPixel(x, y), theScreen->surface->format, &r, &g, &b);
                dark[y * 640 + x] = r * 3 + g * 6 + b < 900;
            }
        return dark;
    }

    std::vector<Figure> Figures(int firstFamily, int lastFamily) {
        std::vector<Figure> out;
        for (int family = firstFamily; family <= lastFamily; ++family)
            for (int c = 0; c < kSearchColumns; ++c) {
                std::unique_ptr<TFiguraGeometrica> f(NewSearchFigure(family, c));
                Figure fig;
                fig.name = "family " + std::to_string(family) + " column " + std::to_string(c);
                f->thin = true;
                fig.outline = Drawn([&] { f->OutlineShape(15); });
                fig.fill = Drawn([&] {
                    f->FillShape(15);
                    f->OutlineShape(15);
                });
                out.push_back(fig);
            }
        return out;
    }

    void Check(int plainOffset, int firstFamily, int lastFamily) {
        const std::vector<Figure> figures = Figures(firstFamily, lastFamily);
        for (int offset : {plainOffset, plainOffset + 2}) {
            const std::vector<bool> dark = DarkOf(offset);
            for (const Figure& f : figures) {
                // Hidden or misplaced: the table's outline does not follow the picture's.
                int total = 0, seen = 0;
                for (int y = 0; y < 480; ++y)
                    for (int x = 0; x < 640; ++x) {
                        if (!f.outline.At(x, y)) continue;
                        ++total;
                        bool near = false;
                        for (int dy = -1; dy <= 1 && !near; ++dy)
                            for (int dx = -1; dx <= 1 && !near; ++dx) {
                                const int px = x + dx, py = y + dy;
                                near = px >= 0 && py >= 0 && px < 640 && py < 480 &&
                                       dark[py * 640 + px];
                            }
                        seen += near;
                    }
                ASSERT_GT(total, 0) << f.name;
                EXPECT_GE(seen * 100, total * 95)
                    << f.name << " of scene " << offset << ": only " << seen << " of " << total
                    << " outline pixels lie on the picture's outline";
                // Something drawn across the figure hides part of it (plain scenes only: the
                // completed ones fill some figures in dark colours).
                if (offset == plainOffset) {
                    const Pixels inner = Eroded(f.fill, 3);
                    int crossed = 0;
                    for (int i = 0; i < 640 * 480; ++i)
                        crossed += inner.on[i] && dark[i];
                    EXPECT_LE(crossed * 100, inner.Count() * 2)
                        << f.name << " of scene " << offset << ": " << crossed
                        << " dark pixels inside it";
                }
            }
        }
        for (size_t i = 0; i < figures.size(); ++i) {
            const Figure& a = figures[i];
            for (int y = 20; y <= 60; ++y)
                for (int x = 480; x <= 620; ++x)
                    ASSERT_FALSE(a.fill.At(x, y))
                        << a.name << " lies under the done button at " << x << "," << y;
            for (size_t j = i + 1; j < figures.size(); ++j) {
                const Figure& b = figures[j];
                for (int y = 0; y < 480; ++y)
                    for (int x = 0; x < 640; ++x)
                        ASSERT_FALSE(Interior(a.fill, x, y) && Interior(b.fill, x, y))
                            << a.name << " overlaps " << b.name << " at " << x << "," << y;
            }
        }
    }

    std::unique_ptr<MeroHarness> h;
};

TEST_F(SearchScenes, FiguresOfTheFirstSceneLieWhereThePicturesShowThem) {
    Check(0, 1, 4);
}

TEST_F(SearchScenes, FiguresOfTheSecondSceneLieWhereThePicturesShowThem) {
    Check(1, 5, 9);
}

// The figures are filled when found or taught: in a standard colour, which every screen depth
// shows as the same colour (any other number is a raw pixel value on a 16-bit screen), and not
// in one of the greys, which look dull to a child.
TEST(SearchFigureColours, EveryFigureIsFilledInABrightStandardColour) {
    for (int family = 1; family <= kSearchFamilies; ++family)
        for (int c = 0; c < kSearchColumns; ++c) {
            std::unique_ptr<TFiguraGeometrica> f(NewSearchFigure(family, c));
            ASSERT_NE(f, nullptr);
            EXPECT_GE(f->fillColour, 4) << "family " << family << " column " << c;
            EXPECT_LE(f->fillColour, 31) << "family " << family << " column " << c;
        }
}

} // namespace
