#include "geometry/figura.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "geometry/round.h"
#include "geometry/thick.h"
#include "gfx/screen.h"

namespace {
constexpr int kYellow = 4;
constexpr int kDotRadius = 5;
constexpr int kMoveSteps = 20;
} // namespace

TFiguraGeometrica::TFiguraGeometrica() : TView(100, 100, 200, 200, 0) {}

TFiguraGeometrica::~TFiguraGeometrica() = default; // the saved area frees itself

void TFiguraGeometrica::PlaceAt(int x, int y) {
    originX = homeX = x;
    originY = homeY = y;
}

void TFiguraGeometrica::SetVertices(const TVertex* offsets, int count) {
    vertexCount = std::clamp(count, 0, kMaxVertices);
    for (int i = 0; i < vertexCount; ++i)
        vertices[i] = offsets[i];
    RecomputeBounds();
}

void TFiguraGeometrica::SetScreenPoints(const TVertex* points, int count) {
    count = std::clamp(count, 0, kMaxVertices);
    int lx = INT_MAX, ly = INT_MAX, hx = INT_MIN, hy = INT_MIN;
    for (int i = 0; i < count; ++i) {
        lx = std::min(lx, points[i].x);
        hx = std::max(hx, points[i].x);
        ly = std::min(ly, points[i].y);
        hy = std::max(hy, points[i].y);
    }
    if (count > 0) PlaceAt((lx + hx) / 2, (ly + hy) / 2);
    TVertex offsets[kMaxVertices];
    for (int i = 0; i < count; ++i)
        offsets[i] = {points[i].x - originX, points[i].y - originY};
    SetVertices(offsets, count);
}

void TFiguraGeometrica::RecomputeBounds() {
    if (vertexCount == 0) {
        SetBounds(TRect(-2, -2, 2, 2));
        return;
    }
    int lx = INT_MAX, ly = INT_MAX, hx = INT_MIN, hy = INT_MIN;
    for (int i = 0; i < vertexCount; ++i) {
        lx = std::min(lx, vertices[i].x);
        hx = std::max(hx, vertices[i].x);
        ly = std::min(ly, vertices[i].y);
        hy = std::max(hy, vertices[i].y);
    }
    SetBounds(TRect(lx - 2, ly - 2, hx + 2, hy + 2));
}

void TFiguraGeometrica::MakeRotationBounds() {
    const int half =
        RoundNearest(std::hypot(double(std::max(-x1, x2)), double(std::max(-y1, y2)))) + 2;
    SetBounds(TRect(-half, -half, half, half));
}

// --- drawing ---

void TFiguraGeometrica::RotatePoint(TVertex& p, int degrees) const {
    const int dx = p.x - originX, dy = p.y - originY;
    double angle;
    if (dx == 0)
        angle = dy >= 0 ? M_PI / 2 : -M_PI / 2;
    else
        angle = std::atan2(double(dy), double(dx));
    const double a = angle + degrees * M_PI / 180;
    const double length = std::hypot(double(dx), double(dy));
    p.x = originX + RoundNearest(length * std::cos(a));
    p.y = originY + RoundNearest(length * std::sin(a));
}

TVertex TFiguraGeometrica::DrawnVertex(int i) const {
    TVertex p{originX + scalePercent * vertices[i].x / 100,
              originY + scalePercent * vertices[i].y / 100};
    if (rotation != 0) RotatePoint(p, rotation);
    return p;
}

void TFiguraGeometrica::StrokeLine(TVertex from, TVertex to) const {
    if (thin)
        theScreen->Line(from.x, from.y, to.x, to.y);
    else
        ThickLine(from.x, from.y, to.x, to.y);
}

void TFiguraGeometrica::FillShape(int colour) {
    if (!theScreen || vertexCount < 3) return;
    int xs[kMaxVertices], ys[kMaxVertices];
    for (int i = 0; i < vertexCount; ++i) {
        const TVertex p = DrawnVertex(i);
        xs[i] = p.x;
        ys[i] = p.y;
    }
    theScreen->SetPen(Uint32(colour));
    theScreen->FillPolygon(vertexCount, xs, ys);
}

void TFiguraGeometrica::OutlineShape(int colour) {
    if (!theScreen || vertexCount == 0) return;
    theScreen->SetPen(Uint32(colour));
    TVertex drawn[kMaxVertices];
    for (int i = 0; i < vertexCount; ++i)
        drawn[i] = DrawnVertex(i);
    for (int i = 0; i < vertexCount; ++i)
        StrokeLine(drawn[i], drawn[(i + 1) % vertexCount]);
}

void TFiguraGeometrica::Render() {
    if (!shown) return;
    if (filled) FillShape(fillColour);
    OutlineShape(outlineColour);
}

void TFiguraGeometrica::DrawBackground() {
    SaveBackground();
    Render();
}

void TFiguraGeometrica::DrawFrame() {
    OutlineShape(kYellow);
}

void TFiguraGeometrica::DrawCentreDot(int colour) {
    if (!theScreen) return;
    theScreen->SetPen(Uint32(colour));
    theScreen->FillEllipse(originX, originY, kDotRadius, kDotRadius);
}

void TFiguraGeometrica::DrawVertexDot(int i, int colour) {
    if (!theScreen || i < 0 || i >= vertexCount) return;
    theScreen->SetPen(Uint32(colour));
    theScreen->FillEllipse(originX + vertices[i].x, originY + vertices[i].y, kDotRadius,
                           kDotRadius);
}

void TFiguraGeometrica::DrawEdge(int i, int colour) {
    if (!theScreen || i < 0 || i >= vertexCount) return;
    theScreen->SetPen(Uint32(colour));
    StrokeLine(DrawnVertex(i), DrawnVertex((i + 1) % vertexCount));
}

namespace {
// Direction with x as the sine and y as the cosine component.
double SineCosineAngle(int sx, int cy) {
    if (cy == 0) return sx >= 0 ? M_PI / 2 : -M_PI / 2;
    return std::atan2(double(sx), double(cy));
}
} // namespace

void TFiguraGeometrica::DrawAngle(int i, int r, int colour) {
    if (!theScreen || i < 0 || i >= vertexCount) return;
    const TVertex v = vertices[i];
    const TVertex n = vertices[(i + 1) % vertexCount];
    const TVertex p = vertices[(i + vertexCount - 1) % vertexCount];
    double aN = SineCosineAngle(n.x - v.x, n.y - v.y);
    const double aP = SineCosineAngle(p.x - v.x, p.y - v.y);
    if (aP < aN) aN -= 2 * M_PI;
    const int X = originX + v.x, Y = originY + v.y;
    theScreen->SetPen(Uint32(colour));
    for (double a = aN; a < aP; a += 0.01) {
        const int ex = X + RoundNearest(r * std::sin(a)), ey = Y + RoundNearest(r * std::cos(a));
        theScreen->Line(X, Y, ex, ey);
        theScreen->Line(X + 1, Y, ex + 1, ey);
    }
    // The figure again over the sector's edge. Render, not DrawBackground: the saved copy
    // must stay what lies under the figure, or putting it back would leave the sector.
    Render();
}

// --- saving the background ---

void TFiguraGeometrica::SaveBackground() {
    saved.Save(TRect(originX + x1, originY + y1, originX + x2, originY + y2));
}

void TFiguraGeometrica::RestoreBackground() {
    saved.Restore();
}

// --- moving ---

void TFiguraGeometrica::MoveTo(int x, int y) {
    originX = x;
    originY = y;
}

void TFiguraGeometrica::StartMove(int dx, int dy, int angle) {
    moveFromX = originX;
    moveFromY = originY;
    moveToX = originX + dx;
    moveToY = originY + dy;
    moveRotation = angle;
    moveStep = 1;
}

void TFiguraGeometrica::Idle() {
    if (moveStep == 0) return;
    const int s = moveStep;
    rotation = s * moveRotation / kMoveSteps;
    originY = moveFromY + (moveToY - moveFromY) * s / kMoveSteps;
    originX = moveFromX + (moveToX - moveFromX) * s / kMoveSteps;
    moveStep = s + 1 > kMoveSteps ? 0 : s + 1;
}

// --- the point test ---

namespace {

// Which side of the edge from a to b the point lies on: +1 above the line (a smaller y than
// the line has at that x) or, for a vertical edge, left of it; −1 below or right; 0 on the
// line. Counted exactly in integers.
int SideOf(TVertex a, TVertex b, long long x, long long y) {
    if (a.x == b.x) return x < a.x ? 1 : x > a.x ? -1 : 0;
    const long long dx = b.x - a.x, dy = b.y - a.y;
    // y < a.y + dy/dx·(x − a.x), multiplied through by dx with its sign.
    const long long lhs = (y - a.y) * dx, rhs = dy * (x - a.x);
    const int sign = lhs < rhs ? 1 : lhs > rhs ? -1 : 0;
    return dx > 0 ? sign : -sign;
}

} // namespace

bool TFiguraGeometrica::ContainsPoint(int x, int y) {
    if (!shown || vertexCount == 0) return false;
    // The vertices where the figure stands: at the origin, turned as drawn. The scale is
    // not applied (a shrinking figure keeps its full-size hit area).
    TVertex at[kMaxVertices];
    for (int i = 0; i < vertexCount; ++i) {
        at[i] = {originX + vertices[i].x, originY + vertices[i].y};
        if (rotation != 0) RotatePoint(at[i], rotation);
    }
    TRect box(originX + x1, originY + y1, originX + x2, originY + y2);
    if (rotation != 0) {
        // A turned figure leaves its unturned rectangle: test against the turned vertices'
        // box, widened by 2 as the view rectangle is.
        box = TRect(at[0].x, at[0].y, at[0].x, at[0].y);
        for (int i = 1; i < vertexCount; ++i)
            box.Unite(TRect(at[i].x, at[i].y, at[i].x, at[i].y));
        box = TRect(box.x1 - 2, box.y1 - 2, box.x2 + 2, box.y2 + 2);
    }
    if (x < box.x1 || y < box.y1 || x > box.x2 || y > box.y2) return false;
    // Every edge keeps the points on the side of the vertex before it (exact for convex
    // figures). A point within one pixel of an edge counts as inside: it fails the edge only
    // when it and its eight neighbours all lie strictly across it.
    for (int i = 0; i < vertexCount; ++i) {
        const TVertex a = at[i], b = at[(i + 1) % vertexCount];
        int inner = SideOf(a, b, at[(i + vertexCount - 1) % vertexCount].x,
                           at[(i + vertexCount - 1) % vertexCount].y);
        if (inner == 0) inner = -1; // a vertex on the edge's line: below it, or right of it
        bool fails = true;
        for (int dy = -1; dy <= 1 && fails; ++dy)
            for (int dx = -1; dx <= 1 && fails; ++dx) {
                const int side = SideOf(a, b, x + dx, y + dy);
                if (side == 0 || side == inner) fails = false;
            }
        if (fails) return false;
    }
    return true;
}
