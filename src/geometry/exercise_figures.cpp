// The figures an exercise puts on the sheet: built from grid points, chosen at random from
// the tables, never the same row twice in a row.
#include "core/clock.h"
#include "geometry/drawing_area.h"
#include "geometry/exercise_tables.h"
#include "geometry/regular_polygon.h"

TPunto* TDrawingArea::AddGridPoint(TVertex grid) {
    // Grid units become pixels here: with a step of 20, node (3, 2) lies at gx0 + 60, gy0 + 40.
    const TVertex px = GridPoint(grid.x, grid.y);
    TPunto* p = new TPunto(this, px.x, px.y);
    points.Append(p);
    return p;
}

TSegmento* TDrawingArea::AddSegment(TPunto* a, TPunto* b) {
    TSegmento* s = new TSegmento(this, a, b);
    segments.Append(s);
    return s;
}

void TDrawingArea::BuildTriangle(TVertex p1, TVertex p2, TVertex p3) {
    TPunto* a = AddGridPoint(p1);
    TPunto* b = AddGridPoint(p2);
    TPunto* c = AddGridPoint(p3);
    // Each side starts at the point of the same index and the last returns to the first, which
    // gives the chain order that OrderChain restores in free drawings.
    AddSegment(a, b);
    AddSegment(b, c);
    AddSegment(c, a);
}

void TDrawingArea::BuildQuadrilateral(TVertex p1, TVertex p2, TVertex p3, TVertex p4) {
    TPunto* a = AddGridPoint(p1);
    TPunto* b = AddGridPoint(p2);
    TPunto* c = AddGridPoint(p3);
    TPunto* d = AddGridPoint(p4);
    AddSegment(a, b);
    AddSegment(b, c);
    AddSegment(c, d);
    AddSegment(d, a);
}

void TDrawingArea::BuildCircle(TVertex centre, TVertex rim) {
    TPunto* c = AddGridPoint(centre);
    TPunto* r = AddGridPoint(rim);
    // The radius is a real segment sharing both points with the circle, so the ruler can measure
    // it.
    AddSegment(c, r);
    circles.Append(new TCirconferenza(this, c, r));
}

void TDrawingArea::BuildRegularPolygon(int px1, int px2, int py, int n) {
    // The vertices are already in pixels, so the points are made directly; AddGridPoint would
    // convert them a second time.
    const std::vector<TVertex> v = RegularPolygonVertices(px1, px2, py, n, gx0, gy0);
    if (v.empty()) return;
    std::vector<TPunto*> p;
    for (const TVertex& pixel : v) {
        p.push_back(new TPunto(this, pixel.x, pixel.y));
        points.Append(p.back());
    }
    // The remainder closes the figure: in a pentagon, i = 4 joins p[4] to p[0].
    for (size_t i = 0; i < p.size(); ++i)
        AddSegment(p[i], p[(i + 1) % p.size()]);
}

void TDrawingArea::AddDiagonals() {
    // Only a four-sided figure has the two diagonals; they join opposite corners.
    if (points.count != 4 || segments.count != 4) return;
    // The diagonals follow the four sides in the list. A second call would find six segments and
    // add nothing.
    TSegmento* d1 = AddSegment(PointAt(0), PointAt(2));
    TSegmento* d2 = AddSegment(PointAt(1), PointAt(3));
    // A rhombus's diagonals cross at their middles, where two labels would collide.
    d1->labelAtThreeQuarters = d2->labelAtThreeQuarters = true;
}

namespace {
// A value in lo..hi that differs from the last one chosen (remembered in `last`).
int ChooseNew(int& last, int lo, int hi) {
    // With a single possible value the loop below would never end once that value had been chosen.
    if (lo >= hi) return last = lo;
    int v;
    do
        v = Random(lo, hi);
    while (v == last);
    return last = v;
}
} // namespace

void TDrawingArea::BuildExerciseFigure() {
    // The number also indexes lastChoice, which has ten entries, so it is checked first.
    if (figureType < 1 || figureType > 9) return;
    int& last = lastChoice[figureType];
    const bool perimeter = designerState.perimeterMode;
    // The numbers of these three figures depend on the school class; the other figures have the
    // same number in both.
    const int triangle = perimeter ? kPerimTriangle : kAreaTriangle;
    const int rectangle = perimeter ? kPerimRectangle : kAreaRectangle;
    const int square = perimeter ? kPerimSquare : kAreaSquare;

    auto quad = [this](const TQuadRow& r) { BuildQuadrilateral(r.p[0], r.p[1], r.p[2], r.p[3]); };

    if (figureType == triangle) {
        const TTriangleRow& r = kTriangles[ChooseNew(last, 0, kTriangleRows - 1)];
        BuildTriangle(r.p[0], r.p[1], r.p[2]);
    } else if (figureType == rectangle) {
        int w, h;
        // A square is refused, and so is the pair used last time. After 8 by 6, another 8 by 6 is
        // drawn again, but 6 by 8 is allowed. One remembered number could not hold both sides,
        // hence the separate fields.
        do {
            w = Random(kRectWidthMin, kRectWidthMax);
            h = Random(kRectHeightMin, kRectHeightMax);
        } while (w == h || (w == lastRectWidth && h == lastRectHeight));
        lastRectWidth = w;
        lastRectHeight = h;
        quad(CentredRectangle(w, h));
    } else if (figureType == square) {
        const int s = ChooseNew(last, kSquareSideMin, kSquareSideMax);
        quad(CentredRectangle(s, s));
    } else if (figureType == kFigParallelogram) {
        quad(kParallelograms[ChooseNew(last, 0, kParallelogramRows - 1)]);
    } else if (figureType == kFigRhombus) {
        quad(kRhombi[ChooseNew(last, 0, kRhombusRows - 1)]);
        if (!perimeter) AddDiagonals();
    } else if (figureType == kFigTrapezium) {
        quad(kTrapezia[ChooseNew(last, 0, kTrapeziumRows - 1)]);
    } else if (figureType == kFigCircle) {
        // Only the variant must differ from the last one; the radius may repeat.
        const int variant = ChooseNew(last, 1, 3);
        const int r = variant == 3 ? Random(2, 3) : Random(2, 5);
        BuildCircle(kCircleCentre, CircleRim(variant, r));
    } else if (figureType == kFigPentagon) {
        const int v = ChooseNew(last, 1, 3);
        // The side grows with v and the figure moves down to leave room above. For v = 2 the
        // bottom side runs from column 7 to 11 on row 9, a side of 4.
        BuildRegularPolygon(7, v + 9, v + 7, 5);
    } else if (figureType == kFigHexagon) {
        const int v = ChooseNew(last, 1, 3);
        // The hexagon's side is v + 1, one less than the pentagon's for the same v: v = 1 gives
        // columns 7 to 9 on row 8.
        BuildRegularPolygon(7, v + 8, v + 7, 6);
    }
}
