// The figures hidden in the search scenes: six a family, in the columns of the exercise's
// grid. Their geometry is the geometry of the scene pictures, pixel for pixel.
#pragma once

class TFiguraGeometrica;

constexpr int kSearchColumns = 6;
constexpr int kSearchFamilies = 9;

struct TSearchTriangle {
    int x1, y1, x2, y2, x3, y3, fill;
};
struct TSearchQuad {
    int x1, y1, x2, y2, x3, y3, x4, y4, fill;
};
struct TSearchRect {
    int x1, y1, x2, y2, fill;
};
struct TSearchCircle {
    int x, y, radius, fill;
};
struct TSearchRhombus {
    int x, y, across, up, rotation, fill;
};
struct TSearchPolygon {
    int x, y, radius, rotation, fill;
};

extern const TSearchTriangle kSearchTriangles[kSearchColumns];
extern const TSearchQuad kSearchSquares[kSearchColumns];
extern const TSearchRect kSearchRectangles[kSearchColumns];
extern const TSearchCircle kSearchCircles[kSearchColumns];
extern const TSearchRhombus kSearchRhombi[kSearchColumns];
extern const TSearchQuad kSearchParallelograms[kSearchColumns];
extern const TSearchQuad kSearchTrapezia[kSearchColumns];
extern const TSearchPolygon kSearchPentagons[kSearchColumns];
extern const TSearchPolygon kSearchHexagons[kSearchColumns];

// A new figure of family 1 to 9, column 0 to 5, as its table gives it (fill colour set, not
// filled, shown); null for indices out of range.
TFiguraGeometrica* NewSearchFigure(int family, int column);
