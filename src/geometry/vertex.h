// A point in screen pixels (or an offset from a figure's origin).
#pragma once

struct TVertex {
    int x = 0, y = 0;
    bool operator==(const TVertex& o) const { return x == o.x && y == o.y; }
    bool operator!=(const TVertex& o) const { return !(*this == o); }
};
