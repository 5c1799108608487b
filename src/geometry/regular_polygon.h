// The vertices of the regular pentagon and hexagon of the designer, standing on a bottom side.
#pragma once

#include <vector>

#include "geometry/vertex.h"

// n = 5 or 6. The bottom side runs from grid column x1 to x2 on grid row y (grid origin
// (gx0, gy0), 20 pixels a step); returns the n vertices in pixels, in the order the figure
// is built (vertex 0 is the top one for the pentagon), every coordinate through RoundNearest.
// Any other n gives no vertices.
std::vector<TVertex> RegularPolygonVertices(int x1, int x2, int y, int n, int gx0, int gy0);
