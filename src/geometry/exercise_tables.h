// The exercise figures of the drawing area, in grid coordinates (one unit is one centimetre,
// column 0 and row 0 at the sheet's top-left corner): the triangles and the quadrilaterals the
// exercises choose a row of, listed in order round the figure.
#pragma once

#include "geometry/vertex.h"

struct TTriangleRow {
    TVertex p[3];
};
struct TQuadRow {
    TVertex p[4];
};

constexpr int kTriangleRows = 22;
constexpr int kParallelogramRows = 20;
constexpr int kRhombusRows = 11;
// In every trapezium the first side (points 1 to 2) is the longer of the two parallel sides.
constexpr int kTrapeziumRows = 15;

extern const TTriangleRow kTriangles[kTriangleRows];
extern const TQuadRow kParallelograms[kParallelogramRows];
extern const TQuadRow kRhombi[kRhombusRows];
extern const TQuadRow kTrapezia[kTrapeziumRows];

// Rules of the other figures.
constexpr int kRectWidthMin = 4, kRectWidthMax = 14;
constexpr int kRectHeightMin = 4, kRectHeightMax = 8;
constexpr int kSquareSideMin = 4, kSquareSideMax = 8;
constexpr TVertex kCircleCentre{9, 6};

// Corners of the w × h rectangle centred on the sheet's figure place: (L, B), (R, B), (R, T),
// (L, T).
TQuadRow CentredRectangle(int w, int h);
// Rim of circle variant 1..3 for radius r: right of the centre, above it, or up to the right.
TVertex CircleRim(int variant, int r);
