// The shipped puzzle table of the first level. Coordinates are grid units with y up.
#include "activities/puzzle/puzzle_table.h"

namespace puzzle {

namespace {

// clang-format off
const int32_t kTableA[] = {
    // 1: lighthouse
    5, 11, 6, 0, 4, 12,   8, 31, 0, 12, 8, 12, 8, 14, 3, 14,   5, 11, 6, 14, 4, 15,   0,
    // 2: box
    5, 5, 5, 0, 0, 5,   8, 7, 5, 0, 7, 2, 7, 7, 5, 5,   8, 6, 0, 5, 2, 7, 7, 7, 5, 5,   0,
    // 3: sailing boat
    8, 6, 0, 2, 10, 2, 8, 0, 2, 0,   4, 31, 5, 2, 6, 9,   3, 11, 1, 3, 5, 3, 5, 9,
    3, 12, 6, 3, 9, 3, 6, 8,   0,
    // 4: fir tree
    4, 6, 3, 0, 5, 3,   3, 7, 0, 3, 8, 3, 4, 6,   3, 7, 1, 6, 7, 6, 4, 9,
    3, 5, 2, 9, 6, 9, 4, 11,   0,
    // 5: house
    4, 9, 0, 0, 3, 4,   4, 6, 3, 0, 5, 2,   4, 10, 3, 2, 5, 4,   4, 9, 5, 0, 8, 4,
    3, 12, 0, 4, 8, 4, 4, 8,   4, 31, 6, 6, 7, 8,   0,
    // 6: rocket
    4, 11, 2, 2, 6, 9,   3, 12, 2, 9, 6, 9, 4, 12,   3, 5, 0, 2, 2, 2, 2, 5,
    3, 5, 6, 2, 8, 2, 6, 5,   0,
    // 7: snowman
    4, 7, 0, 0, 8, 1,   9, 10, 4, 4, 3,   9, 9, 4, 9, 2,   4, 31, 2, 11, 6, 12,
    4, 6, 3, 12, 5, 14,   0,
    // 8: locomotive
    4, 12, 0, 2, 3, 6,   4, 11, 3, 2, 8, 5,   4, 31, 6, 5, 7, 7,   9, 6, 1, 1, 1,
    9, 6, 4, 1, 1,   9, 6, 7, 1, 1,   0,
    // 9: fish
    3, 11, 2, 3, 6, 6, 6, 3,   3, 12, 6, 6, 10, 3, 6, 3,   3, 10, 2, 3, 6, 3, 6, 0,
    3, 9, 6, 3, 10, 3, 6, 0,   3, 5, 0, 0, 2, 3, 0, 6,   3, 7, 4, 6, 6, 6, 4, 8,   0,
    // 10: lorry
    4, 11, 0, 2, 7, 7,   4, 12, 7, 2, 10, 5,   8, 9, 7, 5, 10, 5, 9, 7, 7, 7,
    9, 6, 2, 1, 1,   9, 6, 5, 1, 1,   9, 6, 8, 1, 1,   4, 31, 10, 2, 11, 3,   0,
    0,
};
// clang-format on

} // namespace

Table TableA() {
    return Table{kTableA, sizeof kTableA / sizeof kTableA[0]};
}

Table TableForLevel(int level) {
    (void)level;
    return TableA();
}

} // namespace puzzle
