// The puzzles as tables of 32-bit integers: a puzzle is a run of shape records ended by 0,
// and an empty puzzle ends the table. This file reads the records and builds the index of
// puzzles with their extents in grid units (y pointing up).
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace puzzle {

// One shape record read from a table.
struct Shape {
    int code = 0;   // 3 triangle, 4 or 5 rectangle, 8 quadrilateral, 9 circle
    int colour = 0; // game palette index
    int count = 0;  // points used (3, 4 or 4; 1 for a circle)
    int x[4] = {0, 0, 0, 0};
    int y[4] = {0, 0, 0, 0};
    int r = 0; // radius of a circle
};

struct PuzzleExtent {
    int32_t start = 0;
    int32_t minX = 32000, minY = 32000, maxX = -32000, maxY = -32000;
    int Width() const { return maxX - minX; }
    int Height() const { return maxY - minY; }
};

struct Table {
    const int32_t* data;
    size_t size;
};

// Integers a record with this code takes, or 0 for a code no table may hold.
int ShapeLength(int32_t code);

// Reads the record at `pos`; stops the program with the data error for an unknown code or
// a record running past the end of the table.
Shape ReadShape(const Table& table, size_t pos);

// The shapes of the puzzle that starts at `start`.
std::vector<Shape> ReadPuzzle(const Table& table, size_t start);

// One entry per puzzle, up to the empty puzzle (or the end of the table).
std::vector<PuzzleExtent> BuildPuzzleIndex(const Table& table);

// The shipped tables of the three levels.
Table TableA();
Table TableB();
Table TableC();
// The table of a level: B for 2, C for 3, A for any other value.
Table TableForLevel(int level);

} // namespace puzzle
