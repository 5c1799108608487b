#include "geometry/measure_text.h"

#include <cstdio>

namespace {

constexpr int kTextSize = 20;
constexpr int kRing = 8;

// A formula line writes several measures in one call of printf; each call takes the next
// buffer of a small ring so that earlier results are still intact there.
char* NextBuffer() {
    static char ring[kRing][kTextSize];
    static int next = 0;
    char* b = ring[next];
    next = (next + 1) % kRing;
    return b;
}

// The sign goes in front of the whole number; the decimals are written from the magnitude
// (the remainder of a negative number is negative and would print as "-3,-5").
const char* Format(long long value, long long unit, int digits) {
    char* buf = NextBuffer();
    const char* sign = value < 0 ? "-" : "";
    const long long magnitude = value < 0 ? -value : value;
    const long long whole = magnitude / unit, rest = magnitude % unit;
    if (rest == 0)
        std::snprintf(buf, kTextSize, "%s%lld", sign, whole);
    else if (digits == 2 && rest % 10 == 0)
        std::snprintf(buf, kTextSize, "%s%lld,%lld", sign, whole, rest / 10);
    else if (digits == 2)
        std::snprintf(buf, kTextSize, "%s%lld,%02lld", sign, whole, rest);
    else
        std::snprintf(buf, kTextSize, "%s%lld,%lld", sign, whole, rest);
    return buf;
}

} // namespace

const char* FormatTenths(int tenths) {
    return Format(tenths, 10, 1);
}

const char* FormatHundredths(int hundredths) {
    return Format(hundredths, 100, 2);
}
