#include "geometry/round.h"

#include <climits>
#include <cmath>

int RoundNearest(double v) {
    if (std::isnan(v)) return 0;
    const double whole = std::trunc(v);
    // The first decimal digit of |v|, from v × 10 truncated (not from |v − whole|, which
    // would let later digits decide through the subtraction).
    const int digit = int(std::fmod(std::fabs(std::trunc(v * 10.0)), 10.0));
    double r = whole;
    if (digit >= 5) r = v >= 0 ? whole + 1 : whole - 1;
    if (r >= double(INT_MAX)) return INT_MAX;
    if (r <= double(INT_MIN)) return INT_MIN;
    return int(r);
}
