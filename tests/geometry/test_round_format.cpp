// The rounding rule and the decimal-comma formats, against values worked out by hand.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <string>

#include "geometry/measure_text.h"
#include "geometry/round.h"

// Halves go away from zero, as 2.5 and -2.5 show, and rounding happens in one stage. Going through
// tenths first would turn 1.45 into 1.5 and then 2, where 1 is expected.
TEST(RoundNearest, OnlyTheFirstDecimalDecides) {
    struct Case {
        double v;
        int expected;
    } const cases[] = {
        {0.0, 0},
        {2.46, 2},
        {2.5, 3},
        {-2.5, -3},
        {2.96, 3},
        {-0.4, 0},
        {-0.5, -1},
        {0.49999, 0},
        {0.5, 1},
        {1.45, 1},
        {1.4999, 1},
        {-1.45, -1},
        {-1.55, -2},
        {3.0, 3},
        {-3.0, -3},
        {99.95, 100},
        {17.32, 17},
        {34.64, 35},
        // The digits after the first never carry into it.
        {2.49, 2},
        {7.449, 7},
        {7.45, 7},
        {7.5, 8},
        {-7.59, -8},
        {0.05, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RoundNearest(c.v), c.expected) << c.v;
}

// Converting a double beyond the int range is undefined in C++, so the limits must be applied
// before the cast. NaN compares false with either limit and needs its own answer, 0.
TEST(RoundNearest, ValuesOutsideTheIntRangeSaturate) {
    EXPECT_EQ(RoundNearest(1e12), INT_MAX);
    EXPECT_EQ(RoundNearest(-1e12), INT_MIN);
    EXPECT_EQ(RoundNearest(std::nan("")), 0);
}

// The sign cannot come from the whole part: -5 has whole part 0 yet must give "-0,5". INT_MIN has
// no positive counterpart in int.
TEST(FormatTenths, CommaAndNoTrailingZero) {
    struct Case {
        int v;
        const char* text;
    } const cases[] = {
        {0, "0"},
        {5, "0,5"},
        {35, "3,5"},
        {40, "4"},
        {10, "1"},
        {123, "12,3"},
        {1000, "100"},
        {-35, "-3,5"},
        {-5, "-0,5"},
        {-40, "-4"},
        {INT_MAX, "214748364,7"},
        {INT_MIN, "-214748364,8"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(FormatTenths(c.v), c.text) << c.v;
}

// A zero right after the comma is kept and a last one dropped: 1205 gives "12,05", 1250 gives
// "12,5".
TEST(FormatHundredths, OneOrTwoDecimalsOrNone) {
    struct Case {
        int v;
        const char* text;
    } const cases[] = {
        {0, "0"},
        {5, "0,05"},
        {50, "0,5"},
        {100, "1"},
        {1235, "12,35"},
        {1205, "12,05"},
        {1250, "12,5"},
        {1200, "12"},
        {99, "0,99"},
        {7, "0,07"},
        {-5, "-0,05"},
        {-1235, "-12,35"},
        {-1250, "-12,5"},
        {-100, "-1"},
        {INT_MAX, "21474836,47"},
        {INT_MIN, "-21474836,48"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(FormatHundredths(c.v), c.text) << c.v;
}

TEST(FormatTenths, SeveralMeasuresInOneLine) {
    // A perimeter line formats every side in one call: each text must still be its own.
    char line[80];
    // All four calls return before snprintf reads any text, so a single shared static buffer would
    // print the last result four times.
    std::snprintf(line, sizeof line, "%s + %s + %s = %s", FormatTenths(30), FormatTenths(45),
                  FormatTenths(50), FormatHundredths(1250));
    EXPECT_STREQ(line, "3 + 4,5 + 5 = 12,5");
}
