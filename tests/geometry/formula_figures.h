// Figures of the designer built on a bare object area, as the drawing area builds them: points
// in pixels, segments round the figure in order, the circle's radius as segment 0, optional
// rhombus diagonals and a height.
#pragma once

#include <memory>
#include <vector>

#include "geometry/formula.h"
#include "geometry/measure.h"
#include "geometry/object_area.h"
#include "geometry/oggetto.h"
#include "geometry/regular_polygon.h"
#include "geometry/vertex.h"

constexpr int kOrigin = 100; // grid origin of the test sheet, on both axes

// A grid node, or a point between nodes given in tenths of a centimetre (2 pixels each).
inline TVertex G(int gx, int gy) {
    return {kOrigin + 20 * gx, kOrigin + 20 * gy};
}
inline TVertex Tenths(int tx, int ty) {
    return {kOrigin + 2 * tx, kOrigin + 2 * ty};
}

enum class Shape { Polygon, Circle, Segments };

struct FigureSpec {
    Shape shape = Shape::Polygon;
    std::vector<TVertex> points; // polygon vertices in order; circle: centre, rim; segments:
                                 // the two ends of each
    bool diagonals = false;      // rhombus of the area lessons: segments 4 and 5
    int heightApex = -1;         // point index, or −1 for no height
    int heightBase = -1;         // segment index
};

class FormulaSheet {
  public:
    // The sheet's grid: the test sheet's, or the designer's (95, 85)-(615, 325).
    explicit FormulaSheet(const FigureSpec& spec,
                          const TRect& sheet = TRect(kOrigin, kOrigin, kOrigin + 500,
                                                     kOrigin + 300)) {
        area.PublishGrid(sheet);
        std::vector<TPunto*> p;
        for (const TVertex& v : spec.points) {
            p.push_back(new TPunto(&area, v.x, v.y));
            area.points.Append(p.back());
        }
        auto segment = [&](TPunto* a, TPunto* b) {
            auto* s = new TSegmento(&area, a, b);
            area.segments.Append(s);
            return s;
        };
        if (spec.shape == Shape::Segments) {
            for (size_t i = 0; i + 1 < p.size(); i += 2)
                segment(p[i], p[i + 1]);
        } else if (spec.shape == Shape::Circle) {
            segment(p[0], p[1]);
            area.circles.Append(new TCirconferenza(&area, p[0], p[1]));
        } else {
            for (size_t i = 0; i < p.size(); ++i)
                segment(p[i], p[(i + 1) % p.size()]);
            if (spec.diagonals) {
                segment(p[0], p[2])->labelAtThreeQuarters = true;
                segment(p[1], p[3])->labelAtThreeQuarters = true;
            }
        }
        if (spec.heightApex >= 0)
            height.reset(new TAltezza(&area, p[size_t(spec.heightApex)],
                                      static_cast<TSegmento*>(area.segments.At(spec.heightBase))));
    }

    TFormulaFigure Figure(int type, bool perimeterMode, bool decimal) {
        TFormulaFigure f;
        f.area = &area;
        f.height = height.get();
        f.figureType = type;
        f.perimeterMode = perimeterMode;
        f.decimalMeasures = decimal;
        f.circleExercise = type == kFigCircle;
        return f;
    }

    // The child measures every side and the height with the ruler: the labels show.
    void MeasureAll(bool decimal) {
        for (TElement* e = area.segments.First(); e; e = e->next)
            MeasureSegment(static_cast<TSegmento*>(e), decimal);
        if (height) MeasureSegment(height.get(), decimal);
    }

    TSegmento* Segment(int i) { return static_cast<TSegmento*>(area.segments.At(i)); }

    TObjectArea area;
    std::unique_ptr<TAltezza> height;
};

inline FigureSpec Poly(std::vector<TVertex> pts, int apex = -1, int base = -1) {
    FigureSpec s;
    s.points = std::move(pts);
    s.heightApex = apex;
    s.heightBase = base;
    return s;
}
inline FigureSpec Rhombus(std::vector<TVertex> pts) {
    FigureSpec s = Poly(std::move(pts));
    s.diagonals = true;
    return s;
}
inline FigureSpec Circle(TVertex centre, TVertex rim) {
    FigureSpec s;
    s.shape = Shape::Circle;
    s.points = {centre, rim};
    return s;
}
// Pentagon (n 5) or hexagon (n 6) on the bottom side from column x1 to x2 on row y.
inline FigureSpec Regular(int x1, int x2, int y, int n) {
    return Poly(RegularPolygonVertices(x1, x2, y, n, kOrigin, kOrigin));
}

// Loose segments of the given lengths in tenths, one under the other.
inline FigureSpec Lengths(std::vector<int> tenths) {
    FigureSpec s;
    s.shape = Shape::Segments;
    int row = 0;
    for (int t : tenths) {
        s.points.push_back(Tenths(0, row));
        s.points.push_back(Tenths(t, row));
        row += 10;
    }
    return s;
}
