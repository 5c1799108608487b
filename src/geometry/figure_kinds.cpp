// The constructors of the six kinds of figure, and what the circle and the parallel lines
// draw differently. All divisions truncate toward zero; −(w/2) is the negated quotient.
#include <cmath>

#include "geometry/figura.h"
#include "geometry/round.h"
#include "geometry/thick.h"
#include "gfx/screen.h"

// --- triangles ---

TTriangolo* TTriangolo::Equilateral(int x, int y, int s) {
    auto* f = new TTriangolo;
    f->shape = kShapeEquilateral;
    f->PlaceAt(x, y);
    // The centre of the triangle sits at the origin: a third of the height below it, two
    // thirds above.
    const int t = RoundNearest(s / (2 * std::sqrt(3.0)));
    // The two distances are rounded separately. A side of 100 gives t = 29 and u = 58, so the base
    // runs from (-50, 29) to (50, 29) and the apex is at (0, -58), above the origin because screen
    // y grows downward.
    const int u = RoundNearest(s / std::sqrt(3.0));
    const TVertex v[3] = {{-(s / 2), t}, {s / 2, t}, {0, -u}};
    f->SetVertices(v, 3);
    return f;
}

TTriangolo* TTriangolo::Isosceles(int x, int y, int w, int h) {
    auto* f = new TTriangolo;
    f->shape = kShapeIsosceles;
    f->PlaceAt(x, y);
    // A negative height turns the triangle over: h = -40 puts the base at y = -20 and the apex at
    // y = 20.
    const TVertex v[3] = {{-(w / 2), h / 2}, {w / 2, h / 2}, {0, -(h / 2)}};
    f->SetVertices(v, 3);
    return f;
}

TTriangolo* TTriangolo::ByOffsets(int x, int y, int dx1, int dy1, int dx2, int dy2, int dx3,
                                  int dy3) {
    auto* f = new TTriangolo;
    f->shape = kShapeTriangle;
    f->PlaceAt(x, y);
    const TVertex v[3] = {{dx1, dy1}, {dx2, dy2}, {dx3, dy3}};
    f->SetVertices(v, 3);
    return f;
}

TTriangolo* TTriangolo::ByPoints(int x1, int y1, int x2, int y2, int x3, int y3) {
    auto* f = new TTriangolo;
    f->shape = kShapeTriangle;
    const TVertex p[3] = {{x1, y1}, {x2, y2}, {x3, y3}};
    // There is no PlaceAt here, because the origin follows from the points themselves.
    f->SetScreenPoints(p, 3);
    return f;
}

// --- quadrilaterals ---

TQuadrilatero* TQuadrilatero::Square(int x, int y, int s) {
    TQuadrilatero* f = Rectangle(x, y, s, s);
    f->shape = kShapeSquare;
    f->family = kFamilySquare;
    return f;
}

TQuadrilatero* TQuadrilatero::Rectangle(int x, int y, int w, int h) {
    auto* f = new TQuadrilatero;
    f->shape = kShapeRectangle;
    f->family = kFamilyRectangle;
    f->PlaceAt(x, y);
    const TVertex v[4] = {
        {-(w / 2), h / 2}, {w / 2, h / 2}, {w / 2, -(h / 2)}, {-(w / 2), -(h / 2)}};
    f->SetVertices(v, 4);
    return f;
}

TQuadrilatero* TQuadrilatero::Parallelogram(int x, int y, int w, int h, int k) {
    auto* f = new TQuadrilatero;
    f->shape = kShapeParallelogram;
    f->family = kFamilyParallelogram;
    f->PlaceAt(x, y);
    // e makes both sides w long and keeps the figure centred on the origin: w = 100 and k = 20
    // give e = 40, a bottom side from -60 to 40 and a top side from -40 to 60. When w - k is odd
    // and positive, the division drops half a pixel at each end and the sides come out one pixel
    // shorter.
    const int e = (w - k) / 2;
    const TVertex v[4] = {{-k - e, h / 2}, {e, h / 2}, {e + k, -(h / 2)}, {-e, -(h / 2)}};
    f->SetVertices(v, 4);
    return f;
}

TQuadrilatero* TQuadrilatero::Rhombus(int x, int y, int w, int h) {
    auto* f = new TQuadrilatero;
    f->shape = kShapeRhombus;
    f->family = kFamilyRhombus;
    f->PlaceAt(x, y);
    const TVertex v[4] = {{0, h / 2}, {w / 2, 0}, {0, -(h / 2)}, {-(w / 2), 0}};
    f->SetVertices(v, 4);
    return f;
}

TQuadrilatero* TQuadrilatero::ByPoints(int x1, int y1, int x2, int y2, int x3, int y3, int x4,
                                       int y4) {
    auto* f = new TQuadrilatero;
    f->shape = kShapeQuadrilateral;
    const TVertex p[4] = {{x1, y1}, {x2, y2}, {x3, y3}, {x4, y4}};
    f->SetScreenPoints(p, 4);
    return f;
}

// --- circle ---

TCerchio::TCerchio(int x, int y, int r) : radius(r) {
    shape = kShapeCircle;
    family = kFamilyCircle;
    PlaceAt(x, y);
    // A circle has no vertices, so its bounds come from the radius, which the initialiser list has
    // already set by the time this runs.
    RecomputeBounds();
}

void TCerchio::RecomputeBounds() {
    SetBounds(TRect(-radius - 2, -radius - 2, radius + 2, radius + 2));
}

void TCerchio::FillShape(int colour) {
    if (!theScreen) return;
    // Multiplying before dividing keeps the precision: 50 percent of 75 gives 3750 / 100 = 37,
    // whereas scalePercent / 100 alone would be 0 below full size.
    const int r = scalePercent * radius / 100;
    theScreen->SetPen(Uint32(colour));
    theScreen->FillEllipse(originX, originY, r, r);
}

void TCerchio::OutlineShape(int colour) {
    if (!theScreen) return;
    const int r = scalePercent * radius / 100;
    theScreen->SetPen(Uint32(colour));
    if (thin)
        theScreen->Ellipse(originX, originY, r, r);
    else
        ThickCircle(originX, originY, r);
}

bool TCerchio::ContainsPoint(int x, int y) {
    if (!shown) return false;
    if (x <= originX + x1 || x >= originX + x2 || y <= originY + y1 || y >= originY + y2)
        return false;
    // The distance test includes the rim: with radius 50, a point 30 across and 40 down is exactly
    // 50 away and counts as inside.
    return std::hypot(double(x - originX), double(y - originY)) <= radius;
}

void TCerchio::TurnRadius(int degrees) {
    radiusAngle = (radiusAngle + degrees) % 360;
    // The remainder keeps the sign of the sum, so turning back past the top needs this step: 10 -
    // 30 gives -20, which becomes 340.
    if (radiusAngle < 0) radiusAngle += 360;
}

void TCerchio::DrawRadius(int colour) {
    if (!theScreen) return;
    const double a = radiusAngle * M_PI / 180;
    // Sine goes with x and cosine is subtracted from y, so angle 0 ends straight above the origin
    // and 90 ends to its right.
    const TVertex end{originX + RoundNearest(radius * std::sin(a)),
                      originY - RoundNearest(radius * std::cos(a))};
    theScreen->SetPen(Uint32(colour));
    StrokeLine(TVertex{originX, originY}, end);
}

// --- regular polygons ---

TPoligono::TPoligono(int x, int y, int r, int n) {
    shape = n == 5 ? kShapePentagon : n == 6 ? kShapeHexagon : 0;
    family = n == 5 ? kFamilyPentagon : n == 6 ? kFamilyHexagon : 0;
    PlaceAt(x, y);
    // This test must come before the code below: n = 0 would divide by zero, and more than
    // kMaxVertices sides would overrun v.
    if (n < 3 || n > kMaxVertices) {
        RecomputeBounds();
        return;
    }
    // An even polygon is turned by half a step so that its top and bottom sides lie flat.
    const double phase = n % 2 == 0 ? M_PI / n : 0;
    TVertex v[kMaxVertices];
    for (int i = 0; i < n; ++i) {
        // Both coordinates are negated, so the vertices run anticlockwise on screen from the top.
        // With r = 100 the pentagon starts at (0, -100) and goes on to (-95, -31); the hexagon
        // starts at (-50, -87), level with its last vertex at (50, -87).
        const double theta = 2 * M_PI * i / n + phase;
        v[i] = {-RoundNearest(r * std::sin(theta)), -RoundNearest(r * std::cos(theta))};
    }
    SetVertices(v, n);
}

// --- lines ---

TPerpendicolari::TPerpendicolari(int x, int y, int w, int h) {
    shape = kShapePerpendicular;
    family = kFamilyLines;
    PlaceAt(x, y);
    // The path returns to the origin after each arm; without those returns the outline would join
    // the arm tips diagonally. The closing edge from vertex 7 to vertex 0 only retraces the upper
    // arm.
    const TVertex v[8] = {{0, -(h / 2)}, {0, 0}, {w / 2, 0},    {0, 0},
                          {0, h / 2},    {0, 0}, {-(w / 2), 0}, {0, 0}};
    SetVertices(v, 8);
}

TParallele::TParallele(int x, int y, int w, int h) {
    shape = kShapeParallel;
    family = kFamilyLines;
    PlaceAt(x, y);
    const TVertex v[4] = {
        {-(w / 2), h / 2}, {w / 2, h / 2}, {w / 2, -(h / 2)}, {-(w / 2), -(h / 2)}};
    SetVertices(v, 4);
}

void TParallele::OutlineShape(int colour) {
    if (!theScreen) return;
    theScreen->SetPen(Uint32(colour));
    // Vertices 0 and 1 are the bottom side, 2 and 3 the top, so this depends on the order set in
    // the constructor. The edges 1 to 2 and 3 to 0 are left out, which leaves two separate lines.
    StrokeLine(DrawnVertex(0), DrawnVertex(1));
    StrokeLine(DrawnVertex(2), DrawnVertex(3));
}
