// The figures of the search tables, built as the geometry layer builds every figure.
#include "activities/search/search_tables.h"
#include "geometry/figura.h"

namespace {

// Serves the squares, rectangles, parallelograms and trapezia, which differ here only in family:
// the caller's value replaces whatever ByPoints left, so it must match the table q came from.
TFiguraGeometrica* FromQuad(const TSearchQuad& q, int family) {
    TQuadrilatero* f = TQuadrilatero::ByPoints(q.x1, q.y1, q.x2, q.y2, q.x3, q.y3, q.x4, q.y4);
    f->family = family;
    f->fillColour = q.fill;
    return f;
}

// Builds the pentagons and hexagons, told apart by sides alone; unlike FromQuad it sets no family
// itself.
TFiguraGeometrica* FromPolygon(const TSearchPolygon& p, int sides) {
    auto* f = new TPoligono(p.x, p.y, p.radius, sides);
    f->rotation = p.rotation;
    f->fillColour = p.fill;
    return f;
}

} // namespace

// The column is checked once, before the switch, because each figure case indexes a table of
// kSearchColumns entries with it; a family without a case falls to the default and gives null.
TFiguraGeometrica* NewSearchFigure(int family, int column) {
    if (column < 0 || column >= kSearchColumns) return nullptr;
    switch (family) {
    case kFamilyTriangle: {
        const TSearchTriangle& t = kSearchTriangles[column];
        TTriangolo* f = TTriangolo::ByPoints(t.x1, t.y1, t.x2, t.y2, t.x3, t.y3);
        f->fillColour = t.fill;
        return f;
    }
    case kFamilySquare:
        return FromQuad(kSearchSquares[column], kFamilySquare);
    case kFamilyRectangle: {
        const TSearchRect& r = kSearchRectangles[column];
        // Two opposite corners become four, listed round the outline so that neighbours share a
        // side: (10, 20) and (50, 40) give (10, 40), (50, 40), (50, 20), (10, 20).
        const TSearchQuad q{r.x1, r.y2, r.x2, r.y2, r.x2, r.y1, r.x1, r.y1, r.fill};
        return FromQuad(q, kFamilyRectangle);
    }
    case kFamilyCircle: {
        const TSearchCircle& c = kSearchCircles[column];
        auto* f = new TCerchio(c.x, c.y, c.radius);
        f->fillColour = c.fill;
        return f;
    }
    case kFamilyRhombus: {
        const TSearchRhombus& r = kSearchRhombi[column];
        TQuadrilatero* f = TQuadrilatero::Rhombus(r.x, r.y, r.across, r.up);
        f->rotation = r.rotation;
        f->fillColour = r.fill;
        return f;
    }
    case kFamilyParallelogram:
        return FromQuad(kSearchParallelograms[column], kFamilyParallelogram);
    case kFamilyTrapezium:
        return FromQuad(kSearchTrapezia[column], kFamilyTrapezium);
    case kFamilyPentagon:
        return FromPolygon(kSearchPentagons[column], 5);
    case kFamilyHexagon:
        return FromPolygon(kSearchHexagons[column], 6);
    default:
        return nullptr;
    }
}
