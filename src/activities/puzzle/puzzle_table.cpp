/*
 * Walks the flat integer table record by record, each record's code telling how far the next one
 * is. BuildPuzzleIndex makes one pass to find where each puzzle starts and how far it extends;
 * ReadPuzzle can then read a single puzzle from such a start.
 */
#include "activities/puzzle/puzzle_table.h"

#include "base/fatal.h"

namespace puzzle {

// The length includes the code and the colour: a triangle takes 2 + 3 * 2 = 8.
int ShapeLength(int32_t code) {
    switch (code) {
    case 3:
        return 8;
    case 4:
    case 5:
        return 6;
    case 8:
        return 10;
    case 9:
        return 5;
    default:
        return 0;
    }
}

static void DataError() {
    FatalError("Meridanem", "Data error");
}

Shape ReadShape(const Table& table, size_t pos) {
    // Read before any check, so the caller must pass a pos below table.size.
    const int32_t code = table.data[pos];
    const int len = ShapeLength(code);
    if (len == 0 || pos + static_cast<size_t>(len) > table.size) DataError();
    const int32_t* v = table.data + pos;
    Shape s;
    s.code = code;
    s.colour = v[1];
    switch (code) {
    case 3:
        s.count = 3;
        for (int i = 0; i < 3; ++i)
            s.x[i] = v[2 + 2 * i], s.y[i] = v[3 + 2 * i];
        break;
    case 4:
    case 5:
        // Corners (x1, y1), (x1, y2), (x2, y2), (x2, y1).
        s.count = 4;
        // The record holds two opposite corners. They are listed round the outline; another order
        // would make the sides cross.
        s.x[0] = v[2], s.y[0] = v[3];
        s.x[1] = v[2], s.y[1] = v[5];
        s.x[2] = v[4], s.y[2] = v[5];
        s.x[3] = v[4], s.y[3] = v[3];
        break;
    case 8:
        s.count = 4;
        for (int i = 0; i < 4; ++i)
            s.x[i] = v[2 + 2 * i], s.y[i] = v[3 + 2 * i];
        break;
    case 9:
        s.count = 1;
        s.x[0] = v[2], s.y[0] = v[3], s.r = v[4];
        break;
    }
    return s;
}

std::vector<Shape> ReadPuzzle(const Table& table, size_t start) {
    std::vector<Shape> shapes;
    size_t pos = start;
    while (pos < table.size && table.data[pos] != 0) {
        shapes.push_back(ReadShape(table, pos));
        pos += static_cast<size_t>(ShapeLength(table.data[pos]));
    }
    return shapes;
}

// The tests are independent because the first point must set both minimum and maximum.
static void Widen(PuzzleExtent& e, int x, int y) {
    if (x < e.minX) e.minX = x;
    if (y < e.minY) e.minY = y;
    if (x > e.maxX) e.maxX = x;
    if (y > e.maxY) e.maxY = y;
}

std::vector<PuzzleExtent> BuildPuzzleIndex(const Table& table) {
    std::vector<PuzzleExtent> index;
    size_t pos = 0;
    // A 0 where a puzzle should start is the empty puzzle that ends the table. In the first table
    // the first puzzle takes 6 + 10 + 6 integers, so its end mark is at 22 and the second starts
    // at 23.
    while (pos < table.size && table.data[pos] != 0) {
        PuzzleExtent e;
        e.start = static_cast<int32_t>(pos);
        while (pos < table.size && table.data[pos] != 0) {
            const Shape s = ReadShape(table, pos);
            if (s.code == 9) {
                Widen(e, s.x[0] - s.r, s.y[0] - s.r);
                Widen(e, s.x[0] + s.r, s.y[0] + s.r);
            } else {
                for (int i = 0; i < s.count; ++i)
                    Widen(e, s.x[i], s.y[i]);
            }
            pos += static_cast<size_t>(ShapeLength(s.code));
        }
        ++pos; // the puzzle's end mark
        index.push_back(e);
    }
    return index;
}

} // namespace puzzle
