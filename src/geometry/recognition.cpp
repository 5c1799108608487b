// Recognising a free drawing: which of the figures the child's points and segments make.
#include <cmath>
#include <vector>

#include "geometry/drawing_area.h"
#include "geometry/measure.h"
#include "geometry/round.h"

namespace {

double Length(const TSegmento* s) {
    return std::hypot(double(s->b->x - s->a->x), double(s->b->y - s->a->y));
}

// Diagonal lengths compared to a thousandth of a pixel.
int DiagonalKey(const TPunto* p, const TPunto* q) {
    return RoundNearest(std::hypot(double(q->x - p->x), double(q->y - p->y)) * 1000);
}

long long Cross(const TPunto* o, const TPunto* a, const TPunto* b) {
    return (long long)(a->x - o->x) * (b->y - o->y) - (long long)(a->y - o->y) * (b->x - o->x);
}

// Whether the open segments pq and rs cross at a point inside both.
bool ProperlyCross(const TPunto* p, const TPunto* q, const TPunto* r, const TPunto* s) {
    const long long d1 = Cross(p, q, r), d2 = Cross(p, q, s);
    const long long d3 = Cross(r, s, p), d4 = Cross(r, s, q);
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

// A closed chain p0..pn-1 that is a true polygon: no corner is a straight angle or a turn
// back (three consecutive points on one line), and for four corners the opposite sides do
// not cross.
bool ProperPolygon(const std::vector<TPunto*>& p) {
    const size_t n = p.size();
    for (size_t i = 0; i < n; ++i)
        if (Cross(p[(i + n - 1) % n], p[i], p[(i + 1) % n]) == 0) return false;
    if (n == 4 && (ProperlyCross(p[0], p[1], p[2], p[3]) || ProperlyCross(p[1], p[2], p[3], p[0])))
        return false;
    return true;
}

} // namespace

void TDrawingArea::OrderChain() {
    const int n = segments.count;
    if (n < 1) return;
    std::vector<TSegmento*> s;
    for (TElement* e = segments.First(); e; e = e->next)
        s.push_back(static_cast<TSegmento*>(e));
    for (TSegmento* seg : s)
        if (!seg->a || !seg->b) return;
    TPunto* end = s[0]->b;
    for (int i = 1; i < n; ++i) {
        int found = -1;
        for (int j = i; j < n && found < 0; ++j)
            if (s[j]->a == end || s[j]->b == end) found = j;
        if (found < 0) return; // not one chain: the lists stay as they are
        std::swap(s[i], s[found]);
        if (s[i]->a != end) std::swap(s[i]->a, s[i]->b);
        end = s[i]->b;
    }
    for (TSegmento* seg : s) {
        if (points.IndexOf(seg->a) >= 0) points.MoveToBack(seg->a);
        segments.MoveToBack(seg);
    }
}

int TDrawingArea::Classify() {
    const int np = points.count, ns = segments.count;
    if (np == 0) return ns == 0 ? kNothingDrawn : kNotClosed;
    if (np != ns || np < 3) return kNotClosed;
    for (TElement* e = points.First(); e; e = e->next)
        for (TElement* f = e->next; f; f = f->next) {
            const TPunto* p = static_cast<TPunto*>(e);
            const TPunto* q = static_cast<TPunto*>(f);
            if (p->x == q->x && p->y == q->y) return kPointsOnOneSpot;
        }
    for (TElement* e = points.First(); e; e = e->next) {
        int ends = 0;
        for (TElement* f = segments.First(); f; f = f->next) {
            const TSegmento* s = static_cast<TSegmento*>(f);
            ends += (s->a == e) + (s->b == e);
        }
        if (ends != 2) return kNotClosed;
    }
    if (ns != 3 && ns != 4) return kNotClosed;

    OrderChain();
    std::vector<TPunto*> p;
    std::vector<TSegmento*> s;
    for (int i = 0; i < ns; ++i) {
        s.push_back(SegmentAt(i));
        p.push_back(PointAt(i));
    }
    // Every point has two segments but they may form no single loop (never with 3 or 4
    // points and no repeated segment, but the chain is checked rather than assumed).
    for (int i = 0; i < ns; ++i)
        if (s[i]->a != p[i] || s[i]->b != p[(i + 1) % ns]) return kNotClosed;
    // Points on one line, or a quadrilateral whose sides cross, make no figure.
    if (!ProperPolygon(p)) return kNotClosed;

    const bool perimeter = designerState.perimeterMode;
    if (ns == 3) return perimeter ? kPerimTriangle : kAreaTriangle;

    const double l0 = Length(s[0]), l1 = Length(s[1]), l2 = Length(s[2]), l3 = Length(s[3]);
    const bool equalDiagonals = DiagonalKey(p[0], p[2]) == DiagonalKey(p[1], p[3]);
    if (l0 == l1 && l1 == l2 && l2 == l3) {
        if (equalDiagonals) return perimeter ? kPerimSquare : kAreaSquare;
        return kFigRhombus;
    }
    const bool par02 = AreParallel(*s[0], *s[2]), par13 = AreParallel(*s[1], *s[3]);
    if (par02 && par13) {
        if (equalDiagonals) return perimeter ? kPerimRectangle : kAreaRectangle;
        return kFigParallelogram;
    }
    // A trapezium: the longer parallel side becomes segment 0.
    auto rotate = [this](int k) {
        for (int i = 0; i < k; ++i) {
            points.MoveToBack(points.First());
            segments.MoveToBack(segments.First());
        }
    };
    if (par02) {
        if (l2 >= l0) rotate(2);
        return kFigTrapezium;
    }
    if (par13) {
        rotate(l1 > l3 ? 1 : 3);
        return kFigTrapezium;
    }
    return kNotClosed;
}
