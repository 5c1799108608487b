/*
 * Works out lengths, angles, feet of perpendiculars and grid positions from pixel coordinates,
 * with y growing downwards. Results are rounded to whole pixels, degrees or tenths. The only state
 * written is a segment's two length fields, where a lengthTenths of 0 stands for "not measured".
 */
#include "geometry/measure.h"

#include <cmath>

#include "geometry/object_area.h"
#include "geometry/oggetto.h"
#include "geometry/round.h"

TVertex FootOfPerpendicular(TVertex p, TVertex a, TVertex b) {
    if (a.x == b.x) return {a.x, p.y};
    if (a.y == b.y) return {p.x, a.y};
    const float m = float(b.y - a.y) / float(b.x - a.x);
    const float q = float(a.y) - float(a.x) * m;
    // Both early returns are needed here: m is neither infinite nor 0, so dividing by m and m * m
    // + 1 is fine. For P (0, 100) and the line (0, 0)-(100, 100), m = 1, q = 0 and the foot is
    // (50, 50).
    const int fx = RoundNearest(((float(p.x) / m + float(p.y) - q) * m) / (m * m + 1.0f));
    const int fy = RoundNearest(q + float(fx) * m);
    return {fx, fy};
}

TVertex FootOfPerpendicular(const TPunto& p, const TPunto& a, const TPunto& b) {
    return FootOfPerpendicular(TVertex{p.x, p.y}, TVertex{a.x, a.y}, TVertex{b.x, b.y});
}

void MeasureSegment(TSegmento* s, bool decimalMeasures) {
    if (!s || !s->a || !s->b) return;
    s->exactLength = std::hypot(double(s->b->x - s->a->x), double(s->b->y - s->a->y));
    // A segment of 66 pixels gives 33 tenths, or 30 in whole centimetres.
    if (decimalMeasures)
        s->lengthTenths = RoundNearest(s->exactLength * 10 / kGridStep);
    else
        s->lengthTenths = RoundNearest(s->exactLength / kGridStep) * 10;
}

int PeekLength(TSegmento* s, bool decimalMeasures) {
    if (!s) return 0;
    if (s->lengthTenths != 0) return s->lengthTenths;
    MeasureSegment(s, decimalMeasures);
    const int tenths = s->lengthTenths;
    // Back to 0 so that no label appears; exactLength keeps the new value.
    s->lengthTenths = 0;
    return tenths;
}

namespace {
// Direction of (dx, dy); straight up or down when dx is 0.
double Direction(int dx, int dy) {
    if (dx == 0) return dy >= 0 ? M_PI / 2 : -M_PI / 2;
    return std::atan2(double(dy), double(dx));
}
} // namespace

int AngleAt(TVertex p, TVertex v, TVertex q) {
    const double alpha = Direction(p.x - v.x, p.y - v.y);
    const double beta = Direction(q.x - v.x, q.y - v.y);
    int degrees = std::abs(RoundNearest((alpha - beta) * 180 / M_PI));
    // Directions of 170 and -170 degrees differ by 340, which is an angle of 20.
    if (degrees > 180) degrees = 360 - degrees;
    return degrees;
}

int AngleAt(const TPunto& p, const TPunto& v, const TPunto& q) {
    return AngleAt(TVertex{p.x, p.y}, TVertex{v.x, v.y}, TVertex{q.x, q.y});
}

bool AreParallel(const TSegmento& s, const TSegmento& t) {
    if (!s.a || !s.b || !t.a || !t.b) return false;
    const bool sFlat = s.a->y == s.b->y, tFlat = t.a->y == t.b->y;
    if (sFlat) return tFlat;
    if (tFlat) return false;
    // Flat segments have returned already, so dy is not 0. Swapping a segment's ends changes both
    // signs and leaves the quotient alone.
    const float ks = float(s.a->x - s.b->x) / float(s.a->y - s.b->y) * 1000.0f;
    const float kt = float(t.a->x - t.b->x) / float(t.a->y - t.b->y) * 1000.0f;
    return RoundNearest(ks) == RoundNearest(kt);
}

int SnapToGrid(int coordinate, int gridOrigin) {
    // With origin 5, coordinate 34 gives 39 / 20 = 1 and so 25, while 35 gives 40 / 20 = 2 and so
    // 45.
    return ((kGridStep / 2 - gridOrigin + coordinate) / kGridStep) * kGridStep + gridOrigin;
}
