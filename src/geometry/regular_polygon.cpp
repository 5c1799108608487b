/*
 * Places the corners on a circle around a centre one apothem above the bottom side, going
 * counter-clockwise on the screen.
 */
#include "geometry/regular_polygon.h"

#include <cmath>
#include <cstdlib>

#include "geometry/object_area.h"
#include "geometry/round.h"

std::vector<TVertex> RegularPolygonVertices(int x1, int x2, int y, int n, int gx0, int gy0) {
    std::vector<TVertex> v;
    if (n != 5 && n != 6) return v;
    const int side = std::abs(x2 - x1) * kGridStep;
    // The apothem: the side times 0,688 (pentagon) or 0,866 (hexagon).
    const int apothem = RoundNearest(side * (n == 5 ? 0.688 : 0.866));
    const int px1 = gx0 + kGridStep * x1, px2 = gx0 + kGridStep * x2, py = gy0 + kGridStep * y;
    const int cx = (px1 + px2) / 2, cy = py - apothem;
    const double r = std::hypot(side / 2.0, double(apothem));
    // Turned by 30 degrees, the hexagon rests on a flat side; unturned it would stand on a corner.
    // The pentagon needs no turn.
    const double phi = n == 5 ? 0 : M_PI / 6;
    for (int i = 0; i < n; ++i) {
        const double theta = 2 * M_PI * i / n + phi;
        v.push_back(
            {cx - RoundNearest(r * std::sin(theta)), cy - RoundNearest(r * std::cos(theta))});
    }
    return v;
}
