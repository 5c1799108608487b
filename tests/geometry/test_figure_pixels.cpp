// Figures on the screen: the point test agrees with the drawn pixels, turned and scaled
// figures land where they should, the background comes back, dots, edges and angles.
#include <algorithm>
#include <functional>
#include <memory>

#include "geo_fixture.h"
#include "geometry/figura.h"

namespace {

enum { kFill = 8, kOutline = 15 };

struct Sample {
    const char* name;
    std::function<TFiguraGeometrica*()> make;
};

// Every kind of figure, some turned, all at full scale, around the screen's middle.
std::vector<Sample> AllKinds() {
    return {
        {"equilateral", [] { return TTriangolo::Equilateral(320, 240, 130); }},
        {"isosceles", [] { return TTriangolo::Isosceles(320, 240, 200, 80); }},
        {"isosceles apex down", [] { return TTriangolo::Isosceles(320, 240, 80, -100); }},
        {"triangle by offsets",
         [] { return TTriangolo::ByOffsets(320, 240, -100, 50, 80, 50, 20, -60); }},
        {"right triangle",
         [] { return TTriangolo::ByOffsets(320, 240, -80, 50, 80, 50, -80, -50); }},
        {"triangle by points", [] { return TTriangolo::ByPoints(250, 300, 400, 280, 300, 150); }},
        {"square", [] { return TQuadrilatero::Square(320, 240, 120); }},
        {"rectangle", [] { return TQuadrilatero::Rectangle(320, 240, 200, 100); }},
        {"parallelogram", [] { return TQuadrilatero::Parallelogram(320, 240, 160, 100, 40); }},
        {"rhombus", [] { return TQuadrilatero::Rhombus(320, 240, 180, 100); }},
        {"trapezium",
         [] { return TQuadrilatero::ByPoints(220, 290, 420, 290, 340, 190, 240, 190); }},
        {"circle", [] { return new TCerchio(320, 240, 70); }},
        {"pentagon", [] { return new TPoligono(320, 240, 70, 5); }},
        {"hexagon", [] { return new TPoligono(320, 240, 70, 6); }},
        {"perpendicular", [] { return new TPerpendicolari(320, 240, 200, 120); }},
        {"parallel", [] { return new TParallele(320, 240, 200, 80); }},
        {"square turned 10",
         [] {
             auto* f = TQuadrilatero::Square(320, 240, 120);
             f->rotation = 10;
             return f;
         }},
        {"rhombus turned 45",
         [] {
             auto* f = TQuadrilatero::Rhombus(320, 240, 160, 60);
             f->rotation = 45;
             return f;
         }},
        {"rectangle turned 90",
         [] {
             auto* f = TQuadrilatero::Rectangle(320, 240, 200, 60);
             f->rotation = 90;
             return f;
         }},
        {"pentagon turned 200",
         [] {
             auto* f = new TPoligono(320, 240, 80, 5);
             f->rotation = 200;
             return f;
         }},
        {"triangle turned -10",
         [] {
             auto* f = TTriangolo::ByOffsets(320, 240, -50, 25, 30, -40, 70, 25);
             f->rotation = -10;
             return f;
         }},
    };
}

} // namespace

class FigurePixelTest : public GeoScreenTest {
  protected:
    // Draws the figure filled and outlined on a black screen.
    void DrawFilled(TFiguraGeometrica& f, bool thin) {
        s->ClearScreen(0);
        f.filled = true;
        f.thin = thin;
        f.fillColour = kFill;
        f.outlineColour = kOutline;
        f.Render();
    }
    // The screen as a grid of pixel values, and which pixels have something drawn within
    // `d` of them (read once: the samples are many).
    struct Snapshot {
        int x0, y0, w, h;
        std::vector<Uint32> pixel;
        std::vector<char> nearInk;
        Uint32 At(int x, int y) const { return pixel[(y - y0) * w + (x - x0)]; }
        bool NearInk(int x, int y) const { return nearInk[(y - y0) * w + (x - x0)] != 0; }
    };
    Snapshot Snap(const TRect& r, int d) {
        Snapshot snap{r.x1, r.y1, r.Width(), r.Height(), {}, {}};
        snap.pixel.resize(size_t(snap.w) * snap.h);
        snap.nearInk.assign(size_t(snap.w) * snap.h, 0);
        for (int y = r.y1; y <= r.y2; ++y)
            for (int x = r.x1; x <= r.x2; ++x)
                snap.pixel[(y - r.y1) * snap.w + (x - r.x1)] = s->GetPixel(x, y);
        for (int y = r.y1; y <= r.y2; ++y)
            for (int x = r.x1; x <= r.x2; ++x) {
                if (snap.At(x, y) == 0) continue;
                for (int yy = std::max(r.y1, y - d); yy <= std::min(r.y2, y + d); ++yy)
                    for (int xx = std::max(r.x1, x - d); xx <= std::min(r.x2, x + d); ++xx)
                        snap.nearInk[(yy - r.y1) * snap.w + (xx - r.x1)] = 1;
            }
        return snap;
    }
};

// The point test agrees with the screen: a pixel the fill painted is inside, a pixel with
// nothing drawn within 3 pixels of it is outside. Every pixel of the region is a sample.
TEST_F(FigurePixelTest, PointTestAgreesWithTheDrawnPixels) {
    for (const Sample& k : AllKinds()) {
        for (bool thin : {false, true}) {
            SCOPED_TRACE(std::string(k.name) + (thin ? " thin" : " thick"));
            std::unique_ptr<TFiguraGeometrica> f(k.make());
            DrawFilled(*f, thin);
            const TRect ink = InkBox();
            ASSERT_FALSE(ink.Empty());
            const TRect region(ink.x1 - 6, ink.y1 - 6, ink.x2 + 6, ink.y2 + 6);
            const Snapshot snap = Snap(region, 3);
            const Uint32 fill = Colour(kFill);
            int inside = 0, outside = 0, wrong = 0;
            for (int y = region.y1; y <= region.y2; ++y)
                for (int x = region.x1; x <= region.x2; ++x) {
                    const bool hit = f->ContainsPoint(x, y);
                    if (snap.At(x, y) == fill) {
                        ++inside;
                        if (!hit && ++wrong <= 5)
                            ADD_FAILURE() << "filled but outside: " << x << "," << y;
                    } else if (!snap.NearInk(x, y)) {
                        ++outside;
                        if (hit && ++wrong <= 5)
                            ADD_FAILURE() << "blank but inside: " << x << "," << y;
                    }
                }
            EXPECT_EQ(wrong, 0);
            EXPECT_GT(outside, 1000);
            if (f->shape != kShapePerpendicular) {
                EXPECT_GT(inside, 1000);
            }
        }
    }
}

TEST_F(FigurePixelTest, TurnedAndScaledRectangleLandsWhereComputed) {
    // 80 × 40 at half scale is 40 × 20; turned by 90 degrees it stands 20 wide and 40 high:
    // the corners (±20, ±10) become (∓10, ±20).
    std::unique_ptr<TFiguraGeometrica> f(TQuadrilatero::Rectangle(320, 240, 80, 40));
    f->scalePercent = 50;
    f->rotation = 90;
    DrawFilled(*f, true);
    EXPECT_EQ(InkBox(), TRect(310, 220, 330, 260));
    EXPECT_TRUE(Is(310, 220, kOutline) && Is(330, 260, kOutline) && Is(310, 260, kOutline));
    EXPECT_TRUE(Is(320, 240, kFill));
    DrawFilled(*f, false);
    EXPECT_EQ(InkBox(), TRect(309, 219, 331, 261)); // three pixels wide
    // A square turned by 45 degrees is a diamond reaching 28 pixels out (20√2 = 28.3).
    std::unique_ptr<TFiguraGeometrica> d(TQuadrilatero::Square(320, 240, 40));
    d->rotation = 45;
    DrawFilled(*d, true);
    EXPECT_EQ(InkBox(), TRect(292, 212, 348, 268));
    EXPECT_TRUE(Is(320, 212, kOutline) && Is(348, 240, kOutline));
    EXPECT_FALSE(Is(339, 221, kOutline) || Is(339, 221, kFill)); // the unturned corner
    // A circle at 50 percent: radius 35 of 70.
    TCerchio c(320, 240, 70);
    c.scalePercent = 50;
    DrawFilled(c, true);
    EXPECT_EQ(InkBox(), TRect(285, 205, 355, 275));
}

TEST_F(FigurePixelTest, SquaresAreSquareAndCirclesRound) {
    for (int side : {21, 40, 61, 120}) {
        std::unique_ptr<TFiguraGeometrica> f(TQuadrilatero::Square(320, 240, side));
        DrawFilled(*f, true);
        const TRect ink = InkBox();
        EXPECT_EQ(ink.Width(), ink.Height()) << side;
        EXPECT_EQ(ink.Width(), (side / 2) * 2 + 1) << side;
    }
    for (int r : {10, 20, 70}) {
        TCerchio c(320, 240, r);
        DrawFilled(c, false);
        EXPECT_EQ(InkBox(), TRect(320 - r - 1, 240 - r - 1, 320 + r + 1, 240 + r + 1)) << r;
    }
}

TEST_F(FigurePixelTest, BackgroundSavedAndPutBack) {
    // A patterned background, so that a wrong copy shows.
    for (int y = 150; y < 330; ++y)
        for (int x = 230; x < 410; ++x)
            s->PutPixel(x, y, Colour(1 + (x * 7 + y * 3) % 31));
    std::vector<Uint32> before;
    for (int y = 150; y < 330; ++y)
        for (int x = 230; x < 410; ++x)
            before.push_back(s->GetPixel(x, y));
    std::unique_ptr<TFiguraGeometrica> f(new TPoligono(320, 240, 70, 6));
    f->filled = true;
    f->DrawBackground();
    ASSERT_NE(f->saved.Surface(), nullptr);
    EXPECT_EQ(f->saved.X(), 320 - 72);
    EXPECT_EQ(f->saved.Y(), 240 - 63); // hexagon 70: y offsets ±61, + 2
    EXPECT_EQ(f->saved.Surface()->w, 145);
    EXPECT_TRUE(Is(320, 240, 2));
    f->RestoreBackground();
    EXPECT_EQ(f->saved.Surface(), nullptr);
    std::vector<Uint32> after;
    for (int y = 150; y < 330; ++y)
        for (int x = 230; x < 410; ++x)
            after.push_back(s->GetPixel(x, y));
    EXPECT_EQ(after, before);
    f->RestoreBackground(); // nothing saved: nothing happens
}

TEST_F(FigurePixelTest, BackgroundLimitedToTheClipRectangle) {
    std::unique_ptr<TFiguraGeometrica> f(TQuadrilatero::Square(10, 10, 40));
    f->SaveBackground();
    ASSERT_NE(f->saved.Surface(), nullptr);
    EXPECT_EQ(f->saved.X(), 0);
    EXPECT_EQ(f->saved.Y(), 0);
    EXPECT_EQ(f->saved.Surface()->w, 33); // 0 .. 32
    s->SetClip(100, 100, 300, 300);
    f->SaveBackground(); // wholly outside the clip: no copy
    EXPECT_EQ(f->saved.Surface(), nullptr);
    s->ResetClip();
}

TEST_F(FigurePixelTest, HiddenFigureDrawsNothing) {
    std::unique_ptr<TFiguraGeometrica> f(TQuadrilatero::Square(320, 240, 40));
    f->shown = false;
    f->filled = true;
    f->Render();
    EXPECT_TRUE(InkBox().Empty());
}

TEST_F(FigurePixelTest, DrawAddsTheYellowFrameWhenFramed) {
    std::unique_ptr<TFiguraGeometrica> f(TQuadrilatero::Square(320, 240, 40));
    f->thin = true;
    f->Draw();
    EXPECT_TRUE(Is(300, 240, 4)); // framed from the view's initial state: yellow on top
    s->ClearScreen(0);
    f->state &= ~vsFramed;
    f->Draw();
    EXPECT_TRUE(Is(300, 240, 15));
}

TEST_F(FigurePixelTest, ParallelLinesDrawOnlyTopAndBottom) {
    TParallele p(320, 240, 200, 80);
    p.thin = true;
    p.Render();
    EXPECT_EQ(Count(220, 280, 420, 280, 15), 201);
    EXPECT_EQ(Count(220, 200, 420, 200, 15), 201);
    EXPECT_EQ(Count(220, 201, 220, 279, 15), 0); // no sides
}

TEST_F(FigurePixelTest, DotsEdgesRadiusAndAngles) {
    std::unique_ptr<TFiguraGeometrica> f(TQuadrilatero::Square(320, 240, 100));
    f->thin = true;
    f->scalePercent = 50; // dots ignore the scale; edges follow the outline
    f->DrawVertexDot(1, 8);
    EXPECT_TRUE(Is(370, 290, 8) && Is(375, 290, 8) && !Is(376, 290, 8));
    f->DrawVertexDot(4, 8); // no such vertex
    f->DrawCentreDot(22);
    EXPECT_TRUE(Is(320, 235, 22));
    f->DrawEdge(3, 27); // from (−25, −25) to (−25, 25) at half scale
    EXPECT_EQ(Count(295, 215, 295, 265, 27), 51);
    s->ClearScreen(0);
    // The angle at vertex 0 (bottom left) of the full-size square fills the quarter disc
    // that points up and right from it, and nothing outside the square.
    f->scalePercent = 100;
    f->DrawAngle(0, 30, 20);
    EXPECT_TRUE(Is(285, 275, 20));  // inside the sector
    EXPECT_FALSE(Is(265, 275, 20)); // left of the corner
    EXPECT_FALSE(Is(285, 295, 20)); // below it
    EXPECT_FALSE(Is(300, 260, 20)); // beyond the radius: 42.4 from the corner
    EXPECT_TRUE(Is(270, 260, 15));  // the figure drawn again over the sector's edge
    // A circle's radius, three pixels wide, straight up at 0 and right at 90.
    TCerchio c(320, 240, 50);
    s->ClearScreen(0);
    c.DrawRadius(8);
    EXPECT_EQ(Count(319, 190, 321, 240, 8), 3 * 51);
    c.TurnRadius(90);
    c.DrawRadius(22);
    EXPECT_TRUE(Is(370, 240, 22) && Is(345, 241, 22));
}
