// Figures: the vertices every constructor makes, bounds, moves, the radius of a circle, and
// the point test on the inside, on the edges and just outside.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "geometry/figura.h"

namespace {

using Vertices = std::vector<TVertex>;

// Reads no further than vertexCount, so whatever the array holds behind the used entries stays out
// of the comparison; a figure with a count of 0 gives an empty vector.
Vertices VerticesOf(const TFiguraGeometrica& f) {
    return Vertices(f.vertices, f.vertices + f.vertexCount);
}

} // namespace

// Vertices print as (x,y) in failure messages.
std::ostream& operator<<(std::ostream& os, const TVertex& p) {
    // Stands outside the unnamed namespace on purpose: gtest finds a printer by argument-dependent
    // lookup in the namespace of TVertex, and that lookup would miss an operator hidden in the
    // unnamed one.
    return os << "(" << p.x << "," << p.y << ")";
}

// The expected vertices are offsets from the figure's origin, not sheet positions, and y grows
// downwards: a negative y lies above the origin. Their order is part of the check, because the
// vectors are compared element by element.
TEST(FigureShapes, VerticesOfEveryConstructor) {
    // The unique_ptr makes a case movable but not copyable, so the table cannot be filled from one
    // initializer list and grows through the add lambda below.
    struct Case {
        const char* name;
        std::unique_ptr<TFiguraGeometrica> f;
        int shape, family;
        Vertices v;
    };
    std::vector<Case> cases;
    // Takes ownership of f: the raw pointer from a factory or from new goes straight into the
    // case's unique_ptr and is deleted with the table.
    auto add = [&](const char* name, TFiguraGeometrica* f, int shape, int family, Vertices v) {
        cases.push_back({name, std::unique_ptr<TFiguraGeometrica>(f), shape, family, v});
    };
    // Equilateral: t = s / 2√3 and u = s / √3, rounded by their first decimal.
    add("equilateral 60", TTriangolo::Equilateral(300, 200, 60), 1, 1,
        {{-30, 17}, {30, 17}, {0, -35}});
    // Half the side is truncated, 23 / 2 = 11, while the two heights are rounded to the nearest
    // pixel.
    add("equilateral 23", TTriangolo::Equilateral(0, 0, 23), 1, 1,
        {{-11, 7}, {11, 7}, {0, -13}}); // 6.64 → 7, 13.28 → 13
    add("equilateral 80", TTriangolo::Equilateral(0, 0, 80), 1, 1, {{-40, 23}, {40, 23}, {0, -46}});
    add("equilateral 130", TTriangolo::Equilateral(0, 0, 130), 1, 1,
        {{-65, 38}, {65, 38}, {0, -75}}); // 37.53 → 38, 75.06 → 75
    // Both halves are truncated, 65 / 2 = 32 and 85 / 2 = 42, so odd measures give a figure one
    // pixel smaller, here 64 by 84.
    add("isosceles 65x85", TTriangolo::Isosceles(0, 0, 65, 85), 2, 1,
        {{-32, 42}, {32, 42}, {0, -42}});
    // The sign of the height carries through the halving: the base goes to −100 / 2 = −50 and the
    // apex to +50.
    add("isosceles 80x-100", TTriangolo::Isosceles(0, 0, 80, -100), 2, 1,
        {{-40, -50}, {40, -50}, {0, 50}}); // apex down
    add("isosceles 200x80", TTriangolo::Isosceles(0, 0, 200, 80), 2, 1,
        {{-100, 40}, {100, 40}, {0, -40}});
    // The offsets are stored as given; the origin (10, 10) is neither added nor subtracted.
    add("triangle by offsets", TTriangolo::ByOffsets(10, 10, -45, 25, 45, 25, 15, -30), 3, 1,
        {{-45, 25}, {45, 25}, {15, -30}});
    // Sheet points become offsets from the centre of their bounding box: x 10 to 70 and y 20 to 80
    // give the centre (40, 50), so (10, 20) turns into (−30, −30).
    add("triangle by points", TTriangolo::ByPoints(10, 20, 70, 20, 40, 80), 3, 1,
        {{-30, -30}, {30, -30}, {0, 30}});
    add("square 40", TQuadrilatero::Square(0, 0, 40), 4, 2,
        {{-20, 20}, {20, 20}, {20, -20}, {-20, -20}});
    add("square 61", TQuadrilatero::Square(0, 0, 61), 4, 2,
        {{-30, 30}, {30, 30}, {30, -30}, {-30, -30}});
    add("square 21", TQuadrilatero::Square(0, 0, 21), 4, 2,
        {{-10, 10}, {10, 10}, {10, -10}, {-10, -10}});
    add("rectangle 40x80", TQuadrilatero::Rectangle(0, 0, 40, 80), 5, 3,
        {{-20, 40}, {20, 40}, {20, -40}, {-20, -40}});
    add("rectangle 65x35", TQuadrilatero::Rectangle(0, 0, 65, 35), 5, 3,
        {{-32, 17}, {32, 17}, {32, -17}, {-32, -17}});
    // The outer x is (160 + 40) / 2 = 100 and the inner one (160 − 40) / 2 = 60, which shifts the
    // upper side 40 pixels to the right of the lower.
    add("parallelogram 160x100+40", TQuadrilatero::Parallelogram(0, 0, 160, 100, 40), 6, 6,
        {{-100, 50}, {60, 50}, {100, -50}, {-60, -50}});
    // The outer x is 121 / 2 = 60 and the half height 51 / 2 = 25, so the horizontal sides come
    // out 100 long instead of 101.
    add("parallelogram 101x51+20", TQuadrilatero::Parallelogram(0, 0, 101, 51, 20), 6, 6,
        {{-60, 25}, {40, 25}, {60, -25}, {-40, -25}}); // e = 81 / 2 = 40
    add("rhombus 180x100", TQuadrilatero::Rhombus(0, 0, 180, 100), 7, 5,
        {{0, 50}, {90, 0}, {0, -50}, {-90, 0}});
    add("quadrilateral by points", TQuadrilatero::ByPoints(315, 420, 515, 420, 435, 320, 335, 320),
        8, 0, {{-100, 50}, {100, 50}, {20, -50}, {-80, -50}});
    // Regular polygons: vertex i at θ = 2πi/n (+ π/n when n is even), (−r sin θ, −r cos θ).
    add("pentagon 50", new TPoligono(0, 0, 50, 5), 10, 8,
        {{0, -50}, {-48, -15}, {-29, 40}, {29, 40}, {48, -15}});
    add("pentagon 70", new TPoligono(0, 0, 70, 5), 10, 8,
        {{0, -70}, {-67, -22}, {-41, 57}, {41, 57}, {67, -22}});
    // With an even n the extra half step starts at 30 degrees, which puts a horizontal side at the
    // top instead of a vertex.
    add("hexagon 50", new TPoligono(0, 0, 50, 6), 11, 9,
        {{-25, -43}, {-50, 0}, {-25, 43}, {25, 43}, {50, 0}, {25, -43}});
    add("hexagon 70", new TPoligono(0, 0, 70, 6), 11, 9,
        {{-35, -61}, {-70, 0}, {-35, 61}, {35, 61}, {70, 0}, {35, -61}});
    // Four equal sides made this way do not count as the square of TQuadrilatero: shape and family
    // stay 0.
    add("square as polygon", new TPoligono(0, 0, 10, 4), 0, 0,
        {{-7, -7}, {-7, 7}, {7, 7}, {7, -7}}); // 7.07
    // For 21 sides the expected list is empty: the figure exists but has no vertices.
    add("polygon of 21 sides", new TPoligono(0, 0, 10, 21), 0, 0, {});
    // The path returns to the centre after each arm, so joining neighbouring vertices, the last
    // with the first, draws just the two crossing lines.
    add("perpendicular 200x120", new TPerpendicolari(0, 0, 200, 120), 12, 10,
        {{0, -60}, {0, 0}, {100, 0}, {0, 0}, {0, 60}, {0, 0}, {-100, 0}, {0, 0}});
    add("parallel 200x80", new TParallele(0, 0, 200, 80), 13, 10,
        {{-100, 40}, {100, 40}, {100, -40}, {-100, -40}});
    add("circle 20", new TCerchio(0, 0, 20), 9, 4, {});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.f->shape, c.shape);
        EXPECT_EQ(c.f->family, c.family);
        EXPECT_EQ(VerticesOf(*c.f), c.v);
    }
}

TEST(FigureShapes, OriginHomeAndBounds) {
    std::unique_ptr<TFiguraGeometrica> t(TTriangolo::Equilateral(300, 200, 60));
    // Bounds are relative to the origin and reach 2 pixels past the outermost vertices: x ±30
    // gives ±32, y −35 to 17 gives −37 to 19.
    EXPECT_EQ(t->Bounds(), TRect(-32, -37, 32, 19));
    EXPECT_EQ(t->originX, 300);
    EXPECT_EQ(t->homeY, 200);
    std::unique_ptr<TFiguraGeometrica> p(TTriangolo::ByPoints(0, 0, 5, 0, 0, 5));
    EXPECT_EQ(p->originX, 2); // centre of the bounding box, truncated
    EXPECT_EQ(p->homeY, 2);
    // With the origin at 2, the points 0 and 5 become −2 and 3, and the margin of 2 widens them to
    // −4 and 5.
    EXPECT_EQ(p->Bounds(), TRect(-4, -4, 5, 5));
    std::unique_ptr<TFiguraGeometrica> c(new TCerchio(50, 60, 20));
    EXPECT_EQ(c->Bounds(), TRect(-22, -22, 22, 22));
    TFiguraGeometrica plain;
    EXPECT_EQ(plain.Bounds(), TRect(100, 100, 200, 200));
    EXPECT_EQ(plain.outlineColour, 15);
    EXPECT_EQ(plain.fillColour, 2);
    EXPECT_TRUE(plain.shown);
    EXPECT_EQ(plain.scalePercent, 100);
    // A square view rectangle that holds every rotation: hypot(32, 37) = 48.9 → 49, + 2.
    t->MakeRotationBounds();
    EXPECT_EQ(t->Bounds(), TRect(-51, -51, 51, 51));
    // Recomputing starts from the vertices again, so the enlarged square is dropped and the
    // margins do not add up.
    t->RecomputeBounds();
    EXPECT_EQ(t->Bounds(), TRect(-32, -37, 32, 19));
}

TEST(FigureMove, TwentyStepsEndExactlyAtTheTarget) {
    std::unique_ptr<TFiguraGeometrica> f(TQuadrilatero::Square(100, 50, 40));
    f->StartMove(100, 0, 90);
    // The angle at step s is the whole turn scaled and truncated, 90 · s / 20. Adding a truncated
    // step of 90 / 20 = 4 twenty times would end at 80.
    const int rotations[] = {4,  9,  13, 18, 22, 27, 31, 36, 40, 45,
                             49, 54, 58, 63, 67, 72, 76, 81, 85, 90};
    for (int s = 1; s <= 20; ++s) {
        f->Idle();
        EXPECT_EQ(f->originX, 100 + 5 * s);
        EXPECT_EQ(f->originY, 50);
        EXPECT_EQ(f->rotation, rotations[s - 1]);
    }
    // A step counter of 0 means that no move is running; the twentieth Idle must reset it, or the
    // next call would go on moving.
    EXPECT_EQ(f->moveStep, 0);
    f->Idle(); // no move running: nothing changes
    EXPECT_EQ(f->originX, 200);
    EXPECT_EQ(f->rotation, 90);
    // A move back with a negative distance truncates toward zero as well.
    f->StartMove(-30, 7, 0);
    f->Idle();
    // Truncation gives −1 and so 199; rounding down would give −2 and 198.
    EXPECT_EQ(f->originX, 200 - 1); // −30 / 20
    EXPECT_EQ(f->originY, 50);      // 7 / 20
    // The turn is counted from 0, not from the 90 degrees reached before: 0 · 1 / 20 = 0, so the
    // first step already drops the old angle.
    EXPECT_EQ(f->rotation, 0);
    // Home keeps the position given at construction, while the origin has moved on.
    EXPECT_EQ(f->homeX, 100);
}

// Each call starts from the angle the previous one left. A plain remainder is not enough for the
// first: 5 − 10 = −5 must become 355. The last, 725, passes two full turns and leaves 5.
TEST(CircleRadius, TurnsWithinZeroTo359) {
    TCerchio c(0, 0, 30);
    c.radiusAngle = 5;
    c.TurnRadius(-10);
    EXPECT_EQ(c.radiusAngle, 355);
    c.TurnRadius(10);
    EXPECT_EQ(c.radiusAngle, 5);
    c.TurnRadius(355);
    EXPECT_EQ(c.radiusAngle, 0);
    c.TurnRadius(725);
    EXPECT_EQ(c.radiusAngle, 5);
}

TEST(FigureRotation, ClockwiseOnScreenAboutTheOrigin) {
    std::unique_ptr<TFiguraGeometrica> f(TQuadrilatero::Square(100, 100, 40));
    struct Case {
        TVertex from;
        int degrees;
        TVertex to;
    } const cases[] = {
        {{110, 100}, 90, {100, 110}}, // right → down
        {{100, 80}, 90, {120, 100}},  // up → right
        {{100, 120}, 90, {80, 100}},  // down (dx 0) → left
        {{110, 100}, 45, {107, 107}}, // 7.07
        {{110, 100}, -90, {100, 90}}, {{80, 120}, 180, {120, 80}},
        {{100, 100}, 30, {100, 100}}, // the origin stays
    };
    for (const Case& c : cases) {
        // RotatePoint changes its argument in place, so the constant table entry is copied first.
        TVertex p = c.from;
        f->RotatePoint(p, c.degrees);
        EXPECT_EQ(p, c.to) << c.from.x << "," << c.from.y << " by " << c.degrees;
    }
    // Drawn positions: scaled first (integer division), then turned.
    f->scalePercent = 50;
    f->rotation = 90;
    // DrawnVertex returns sheet coordinates: the scaled and turned offset is added to the origin
    // (100, 100), giving (90, 90).
    EXPECT_EQ(f->DrawnVertex(0), (TVertex{90, 90})); // (−20, 20) → (−10, 10) → (−10, −10)
    EXPECT_EQ(f->DrawnVertex(1), (TVertex{90, 110})); // (20, 20) → (10, 10) → (−10, 10)
    f->scalePercent = 33;
    f->rotation = 0;
    EXPECT_EQ(f->DrawnVertex(0), (TVertex{94, 106})); // 33·(−20)/100 = −6
}

// --- the point test ---

TEST(FigurePointTest, InsideOnTheEdgesAndJustOutside) {
    struct Case {
        const char* where;
        int x, y;
        bool inside;
    };
    // Square of side 40 at (100, 100): edges at x 80 and 120, y 80 and 120; a point within
    // one pixel of an edge still counts.
    std::unique_ptr<TFiguraGeometrica> sq(TQuadrilatero::Square(100, 100, 40));
    const Case square[] = {
        {"centre", 100, 100, true},
        {"left edge", 80, 100, true},
        {"left +1", 79, 100, true},
        {"left +2", 78, 100, false},
        {"right edge", 120, 100, true},
        {"right +1", 121, 100, true},
        {"right +2", 122, 100, false},
        {"bottom +2", 100, 122, false},
        {"top edge", 100, 80, true},
        {"top +1", 100, 79, true},
        {"top +2", 100, 78, false},
        {"bottom edge", 100, 120, true},
        {"bottom +1", 100, 121, true},
        {"corner", 120, 120, true},
        {"beyond the corner", 122, 121, false},
        {"far", 300, 300, false},
    };
    for (const Case& c : square)
        EXPECT_EQ(sq->ContainsPoint(c.x, c.y), c.inside) << c.where;

    // Equilateral triangle of side 60 at (100, 100): (70, 117), (130, 117), (100, 65).
    std::unique_ptr<TFiguraGeometrica> tr(TTriangolo::Equilateral(100, 100, 60));
    // The left side runs from (70, 117) to (100, 65). At y 91 it passes x 85, so 84 is one pixel
    // out and still counts; at y 89 it passes about x 86.2, so 84 is too far.
    const Case triangle[] = {
        {"centre", 100, 100, true},
        {"base", 100, 117, true},
        {"base +1", 100, 118, true},
        {"below the base", 100, 119, false},
        {"apex", 100, 65, true},
        {"above the apex", 100, 62, false},
        {"beside the left side", 80, 90, false},
        {"one pixel out of it", 84, 91, true},
        {"two pixels out of it", 84, 89, false},
        {"inside the left side", 86, 95, true},
        {"left corner", 71, 116, true},
        {"beyond the left corner", 66, 117, false},
    };
    for (const Case& c : triangle)
        EXPECT_EQ(tr->ContainsPoint(c.x, c.y), c.inside) << c.where;

    // Circle of radius 20 at (100, 100): within the radius, the view rectangle's edge is out.
    std::unique_ptr<TFiguraGeometrica> ci(new TCerchio(100, 100, 20));
    // A circle has no one-pixel tolerance: (121, 100) is 21 from the centre and out, although it
    // lies within the view rectangle, which reaches to 122.
    const Case circle[] = {
        {"centre", 100, 100, true},          {"rim", 120, 100, true},
        {"past the rim", 121, 100, false},   {"rim up", 100, 80, true},
        {"diagonal in", 114, 114, true},   // 19.8
        {"diagonal out", 115, 115, false}, // 21.2
        {"rectangle edge", 122, 100, false},
    };
    for (const Case& c : circle)
        EXPECT_EQ(ci->ContainsPoint(c.x, c.y), c.inside) << c.where;

    // Rhombus 80 × 40 at (200, 100): the slanted sides are exact lines, no view-box shortcut.
    std::unique_ptr<TFiguraGeometrica> rh(TQuadrilatero::Rhombus(200, 100, 80, 40));
    // A point is inside while |dx| / 40 + |dy| / 20 is at most 1: (220, 90) gives 0.5 + 0.5 = 1
    // and lies on the side, (224, 88) gives 0.6 + 0.6 = 1.2 and is out.
    const Case rhombus[] = {
        {"centre", 200, 100, true},        {"right corner", 240, 100, true},
        {"box corner", 238, 82, false},    {"on the upper right side", 220, 90, true},
        {"outside it", 224, 88, false},    {"on the lower left side", 180, 110, true},
        {"outside that", 176, 112, false},
    };
    for (const Case& c : rhombus)
        EXPECT_EQ(rh->ContainsPoint(c.x, c.y), c.inside) << c.where;
}

TEST(FigurePointTest, HiddenScaledAndTurnedFigures) {
    std::unique_ptr<TFiguraGeometrica> sq(TQuadrilatero::Square(100, 100, 40));
    sq->shown = false;
    EXPECT_FALSE(sq->ContainsPoint(100, 100));
    std::unique_ptr<TFiguraGeometrica> ci(new TCerchio(100, 100, 20));
    ci->shown = false;
    EXPECT_FALSE(ci->ContainsPoint(100, 100));
    // Drawn at half size, a figure keeps its full-size hit area.
    sq->shown = true;
    sq->scalePercent = 50;
    // At half size the drawn corner is at (110, 110), yet (118, 118) still hits, since the
    // full-size corner is at (120, 120).
    EXPECT_TRUE(sq->ContainsPoint(118, 118));
    // A rectangle 80 × 20 turned by 90 degrees stands upright: it is hit where it is drawn.
    std::unique_ptr<TFiguraGeometrica> re(TQuadrilatero::Rectangle(200, 200, 80, 20));
    EXPECT_TRUE(re->ContainsPoint(235, 200));
    EXPECT_FALSE(re->ContainsPoint(200, 235));
    // Assigning the angle is enough: no call recomputes the bounds, so the point test itself has
    // to take the rotation into account, unlike the scale.
    re->rotation = 90;
    EXPECT_FALSE(re->ContainsPoint(235, 200));
    EXPECT_TRUE(re->ContainsPoint(200, 235));
    EXPECT_TRUE(re->ContainsPoint(200, 165));
    // Turned by 45 degrees, a square is hit in its corners that reach past its own box.
    std::unique_ptr<TFiguraGeometrica> d(TQuadrilatero::Square(300, 300, 40));
    d->rotation = 45;
    EXPECT_TRUE(d->ContainsPoint(300, 273));  // the top corner is at (300, 272)
    // Turned by 45 degrees, the square holds the points with |dx| + |dy| up to about 28.3; here 18
    // + 18 = 36.
    EXPECT_FALSE(d->ContainsPoint(318, 282)); // the unturned corner is now outside
}

TEST(FigurePointTest, ParallelLinesHoldTheBandBetweenThem) {
    // The lines lie at y 60 and 140 and run from x 0 to 200; y 142 is two pixels past the lower
    // one.
    TParallele p(100, 100, 200, 80);
    EXPECT_TRUE(p.ContainsPoint(100, 100));
    EXPECT_TRUE(p.ContainsPoint(10, 61));
    EXPECT_FALSE(p.ContainsPoint(100, 142));
}
