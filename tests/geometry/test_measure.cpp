// Feet of perpendiculars, segment lengths on the centimetre grid, angles, parallels and
// snapping, against values computed by hand.
#include <gtest/gtest.h>

#include "geometry/measure.h"
#include "geometry/object_area.h"
#include "geometry/oggetto.h"

TEST(FootOfPerpendicular, VerticalHorizontalAndSlantedLines) {
    struct Case {
        TVertex p, a, b, foot;
    } const cases[] = {
        {{160, 80}, {100, 50}, {100, 200}, {100, 80}},   // vertical: straight beside
        {{90, 30}, {40, 100}, {200, 100}, {90, 100}},    // horizontal: straight below
        {{90, 300}, {200, 100}, {40, 100}, {90, 100}},   // horizontal, from below
        {{100, 0}, {0, 0}, {100, 100}, {50, 50}},        // projection t = 0.5
        {{100, 200}, {20, 40}, {220, 140}, {148, 104}},  // t = 32000 / 50000
        {{10, 50}, {0, 0}, {60, 20}, {24, 8}},           // slope 1/3, t = 1600 / 4000
        {{0, 0}, {0, 100}, {100, 0}, {50, 50}},          // falling line
        {{300, 40}, {100, 100}, {200, 100}, {300, 100}}, // beyond the segment's end
    };
    for (const Case& c : cases) {
        const TVertex f = FootOfPerpendicular(c.p, c.a, c.b);
        EXPECT_EQ(f, c.foot) << "P " << c.p.x << "," << c.p.y << " -> " << f.x << "," << f.y;
    }
}

class MeasureTest : public ::testing::Test {
  protected:
    // A segment between two fresh points; the test owns all three.
    TSegmento* Make(int x1, int y1, int x2, int y2) {
        pa = std::make_unique<TPunto>(nullptr, x1, y1);
        pb = std::make_unique<TPunto>(nullptr, x2, y2);
        seg = std::make_unique<TSegmento>(nullptr, pa.get(), pb.get());
        return seg.get();
    }
    std::unique_ptr<TPunto> pa, pb;
    std::unique_ptr<TSegmento> seg;
};

TEST_F(MeasureTest, LengthsInWholeCentimetresOrTenths) {
    struct Case {
        int x1, y1, x2, y2;
        double pixels;
        int whole, tenths; // decimalMeasures off, on
    } const cases[] = {
        {100, 100, 150, 100, 50, 30, 25},   // 2.5 cm: whole rounds up to 3
        {100, 100, 100, 200, 100, 50, 50},  // 5 cm
        {0, 0, 60, 80, 100, 50, 50},        // 3-4-5 triangle, hypotenuse 5 cm
        {0, 0, 20, 20, 28.2842712, 10, 14}, // diagonal of one square, 1.414 cm
        {0, 0, 29, 0, 29, 10, 15},          // 1.45 cm: 1 whole, 14.5 tenths → 15
        {0, 0, 9, 0, 9, 0, 5},              // 0.45 cm: no whole centimetre
        {200, 40, 40, 160, 200, 100, 100},  // 10 cm drawn right to left
        {0, 0, 40, 60, 72.1110255, 40, 36}, // 3.6 cm
    };
    for (const Case& c : cases) {
        TSegmento* s = Make(c.x1, c.y1, c.x2, c.y2);
        MeasureSegment(s, false);
        EXPECT_NEAR(s->exactLength, c.pixels, 1e-6);
        EXPECT_EQ(s->lengthTenths, c.whole) << c.x2 << "," << c.y2;
        MeasureSegment(s, true);
        EXPECT_EQ(s->lengthTenths, c.tenths) << c.x2 << "," << c.y2;
    }
    MeasureSegment(nullptr, true); // ignored
}

TEST_F(MeasureTest, PeekLengthMeasuresWithoutShowing) {
    EXPECT_EQ(PeekLength(nullptr, true), 0);
    TSegmento* s = Make(0, 0, 50, 0);
    EXPECT_EQ(PeekLength(s, true), 25);
    EXPECT_EQ(s->lengthTenths, 0); // the label stays hidden
    EXPECT_EQ(PeekLength(s, false), 30);
    // A measured segment answers with its label's value.
    MeasureSegment(s, true);
    pb->x = 500;
    EXPECT_EQ(PeekLength(s, false), 25);
}

TEST(AngleAt, WholeDegreesFromZeroTo180) {
    struct Case {
        TVertex p, v, q;
        int degrees;
    } const cases[] = {
        {{10, 0}, {0, 0}, {-10, 0}, 180}, // opposite rays
        {{10, 0}, {0, 0}, {10, 0}, 0},    // one ray with itself
        {{10, 0}, {0, 0}, {0, 10}, 90},
        {{0, 10}, {0, 0}, {10, 0}, 90},   // vertical first ray
        {{0, -10}, {0, 0}, {0, 10}, 180}, // both vertical
        {{0, -10}, {0, 0}, {10, 0}, 90},  // −90 and 0
        {{-10, -1}, {0, 0}, {0, 10}, 96}, // rays 264 degrees apart → 96
        {{-10, 0}, {0, 0}, {0, -10}, 90}, // 180 and −90: 270 apart
        {{10, 0}, {0, 0}, {10, 10}, 45},
        {{100, 0}, {0, 0}, {50, 87}, 60}, // 60.1 degrees
        {{120, 100}, {100, 100}, {100, 80}, 90},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AngleAt(c.p, c.v, c.q), c.degrees)
            << c.p.x << "," << c.p.y << " / " << c.q.x << "," << c.q.y;
}

TEST(AreParallel, SlopesComparedToAThousandth) {
    struct Case {
        int s[4], t[4];
        bool parallel;
    } const cases[] = {
        {{0, 0, 100, 0}, {20, 50, 80, 50}, true},      // both horizontal
        {{0, 0, 100, 0}, {20, 50, 20, 90}, false},     // horizontal and vertical
        {{20, 50, 20, 90}, {0, 0, 100, 0}, false},     // vertical and horizontal
        {{20, 50, 20, 90}, {60, 0, 60, 300}, true},    // both vertical
        {{0, 0, 20, 40}, {100, 100, 110, 120}, true},  // same slope, other length
        {{0, 0, 20, 40}, {110, 120, 100, 100}, true},  // drawn the other way
        {{0, 0, 30, 40}, {0, 0, 31, 40}, false},       // 0.750 against 0.775
        {{0, 0, 1000, 1001}, {0, 0, 999, 1000}, true}, // 0.999 both
        {{0, 0, 20, 40}, {0, 0, -20, 40}, false},      // mirror image
    };
    for (const Case& c : cases) {
        TPunto a(nullptr, c.s[0], c.s[1]), b(nullptr, c.s[2], c.s[3]);
        TPunto p(nullptr, c.t[0], c.t[1]), q(nullptr, c.t[2], c.t[3]);
        TSegmento s(nullptr, &a, &b), t(nullptr, &p, &q);
        EXPECT_EQ(AreParallel(s, t), c.parallel) << c.s[2] << "," << c.s[3];
    }
}

TEST(SnapToGrid, NearestLineHalfStepForward) {
    struct Case {
        int v, origin, snapped;
    } const cases[] = {
        {40, 40, 40}, {49, 40, 40},   {50, 40, 60},   {69, 40, 60},
        {70, 40, 80}, {335, 15, 335}, {344, 15, 335}, {345, 15, 355},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SnapToGrid(c.v, c.origin), c.snapped) << c.v;
}
