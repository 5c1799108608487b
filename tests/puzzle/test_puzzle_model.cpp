// The puzzle table, its index, the layout rules, snapping and scattering.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "activities/puzzle/puzzle_layout.h"
#include "activities/puzzle/puzzle_piece.h"
#include "activities/puzzle/puzzle_scatter.h"
#include "activities/puzzle/puzzle_table.h"

using namespace puzzle;

namespace {

// The shipped tables with the number of shapes of each of their puzzles.
struct Shipped {
    char name;
    Table table;
    int shapes[10];
};
const Shipped kShipped[] = {
    {'A', TableA(), {3, 3, 4, 4, 6, 4, 5, 6, 6, 7}},
    {'B', TableB(), {8, 9, 9, 6, 9, 9, 9, 10, 8, 10}},
    {'C', TableC(), {11, 11, 12, 13, 14, 16, 15, 17, 15, 24}},
};

PuzzleExtent Extent(int minX, int minY, int maxX, int maxY) {
    PuzzleExtent e;
    e.minX = minX, e.minY = minY, e.maxX = maxX, e.maxY = maxY;
    return e;
}

std::vector<Piece> PlayPieces(const Table& t, const PuzzleExtent& e, const Layout& l) {
    std::vector<Piece> pieces;
    for (const Shape& s : ReadPuzzle(t, e.start))
        pieces.push_back(MakePiece(s, l, l.PieceShiftX(), l.PieceShiftY()));
    return pieces;
}

} // namespace

TEST(PuzzleTable, FirstTwoPuzzlesAndTheirExtents) {
    const Table t = TableA();
    const std::vector<PuzzleExtent> index = BuildPuzzleIndex(t);
    ASSERT_EQ(index.size(), 10u);
    EXPECT_EQ(index[0].start, 0);
    EXPECT_EQ(index[1].start, 23); // three records of 6, 10 and 6 integers and the end mark
    const int first[] = {0, 0, 8, 15}, second[] = {0, 0, 7, 7};
    const int* want[] = {first, second};
    for (int p = 0; p < 2; ++p) {
        EXPECT_EQ(index[p].minX, want[p][0]) << p;
        EXPECT_EQ(index[p].minY, want[p][1]) << p;
        EXPECT_EQ(index[p].maxX, want[p][2]) << p;
        EXPECT_EQ(index[p].maxY, want[p][3]) << p;
    }
    // A rectangle record gives its corners in the order (x1,y1), (x1,y2), (x2,y2), (x2,y1).
    const Shape s = ReadShape(t, 0);
    EXPECT_EQ(s.code, 5);
    EXPECT_EQ(s.colour, 11);
    EXPECT_EQ(s.x[1], 6);
    EXPECT_EQ(s.y[1], 12);
    EXPECT_EQ(s.x[3], 4);
    EXPECT_EQ(s.y[3], 0);
}

TEST(PuzzleTable, ShapeCountsAndColoursOfEveryPuzzle) {
    for (const Shipped& s : kShipped) {
        const std::vector<PuzzleExtent> index = BuildPuzzleIndex(s.table);
        ASSERT_EQ(index.size(), 10u) << s.name;
        // The table ends right after its empty puzzle.
        EXPECT_EQ(s.table.data[s.table.size - 1], 0) << s.name;
        EXPECT_EQ(s.table.data[s.table.size - 2], 0) << s.name;
        for (size_t p = 0; p < index.size(); ++p) {
            const std::vector<Shape> shapes = ReadPuzzle(s.table, index[p].start);
            EXPECT_EQ(shapes.size(), static_cast<size_t>(s.shapes[p])) << s.name << p + 1;
            // Standard colours that stand out from the paper (15), the grid (3) and the
            // silhouette.
            for (const Shape& sh : shapes)
                EXPECT_TRUE(sh.colour >= 1 && sh.colour <= 31 && sh.colour != 3 && sh.colour != 15)
                    << s.name << p + 1 << " colour " << sh.colour;
        }
    }
    EXPECT_EQ(TableForLevel(2).data, TableB().data);
    EXPECT_EQ(TableForLevel(3).data, TableC().data);
    for (int level : {0, 1, 4, -1})
        EXPECT_EQ(TableForLevel(level).data, TableA().data) << level;
}

TEST(PuzzleTable, CircleWidensExtentsByItsRadius) {
    const int32_t data[] = {9, 6, 5, 5, 2, 0, 3, 1, 0, 0, 1, 0, 0, 1, 0, 0};
    const std::vector<PuzzleExtent> index = BuildPuzzleIndex(Table{data, 16});
    ASSERT_EQ(index.size(), 2u);
    EXPECT_EQ(index[0].minX, 3);
    EXPECT_EQ(index[0].maxY, 7);
    EXPECT_EQ(index[1].start, 6);
    EXPECT_EQ(index[1].maxX, 1);
}

TEST(PuzzleTableDeathTest, UnknownShapeCodeIsADataError) {
    const int32_t bad[] = {7, 1, 0, 0, 0};
    EXPECT_DEATH(BuildPuzzleIndex(Table{bad, 5}), "Data error");
    const int32_t cut[] = {3, 1, 0, 0}; // a triangle record cut short
    EXPECT_DEATH(BuildPuzzleIndex(Table{cut, 4}), "Data error");
}

TEST(PuzzleLayout, WidePuzzleAt640x480) {
    const Layout l = PlayLayout(Extent(0, 0, 8, 2), 640, 480);
    EXPECT_TRUE(l.wide);
    EXPECT_EQ(l.cell, 40);
    EXPECT_EQ(l.originY, 4);
    EXPECT_EQ(l.originX, 4);
    EXPECT_EQ(l.y0, 6);
    EXPECT_EQ(l.y1, 12);
    EXPECT_EQ(l.x0, 0);
    EXPECT_EQ(l.x1, 16);
    // The grid lines 640 and 480 lie just past the screen: pieces stay on its last pixels.
    EXPECT_EQ(l.AreaRight(), 639);
    EXPECT_EQ(l.AreaBottom(), 479);
    EXPECT_EQ(l.PieceShiftY(), 160);
    EXPECT_EQ(l.PieceShiftX(), 0);
}

TEST(PuzzleLayout, WidePuzzleTooLongForTheFirstCell) {
    // cell 480/2/5 = 48; 48 * 22 > 640, so the cell follows the width: 640 / 24 = 26.
    const Layout l = PlayLayout(Extent(0, 0, 20, 1), 640, 480);
    EXPECT_EQ(l.cell, 26);
    EXPECT_EQ(l.originX, 2);
    EXPECT_EQ(l.originY, (480 / 26) / 4 + 0);
    EXPECT_EQ(l.y0, (480 / 26) / 2);
}

TEST(PuzzleLayout, TallPuzzlesBothWays) {
    // The first puzzle: width 8, height 15. cell 320 / 12 = 26, 26 * 19 > 480, so
    // cell 480 / 19 = 25, originY 17, originX (640 / 25) / 4 - 4 = 2.
    Layout l = PlayLayout(Extent(0, 0, 8, 15), 640, 480);
    EXPECT_FALSE(l.wide);
    EXPECT_EQ(l.cell, 25);
    EXPECT_EQ(l.originY, 17);
    EXPECT_EQ(l.originX, 2);
    EXPECT_EQ(l.x0, 12);
    EXPECT_EQ(l.y0, 0);
    EXPECT_EQ(l.PieceShiftX(), 10 * 25);
    // A square 7 x 7: cell 320 / 11 = 29, 29 * 11 <= 480: originX 2, originY 16 / 2 + 3.
    l = PlayLayout(Extent(0, 0, 7, 7), 640, 480);
    EXPECT_EQ(l.cell, 29);
    EXPECT_EQ(l.originX, 2);
    EXPECT_EQ(l.originY, (480 / 29) / 2 + 3);
    // The table point (minX, maxY) is the silhouette's top-left corner.
    EXPECT_EQ(l.ScreenX(0), 2 * 29);
    EXPECT_EQ(l.ScreenY(7), (l.originY - 7) * 29);
}

TEST(PuzzleLayout, PreviewFitsTwoHundredPixels) {
    Layout l = PreviewLayout(Extent(0, 0, 8, 2), 640, 480);
    EXPECT_EQ(l.cell, 20);
    EXPECT_EQ(l.originX, 1);
    EXPECT_EQ(l.originY, 6);
    l = PreviewLayout(Extent(0, 0, 8, 15), 640, 480);
    EXPECT_EQ(l.cell, 11);
    EXPECT_EQ(l.originX, 4);
    EXPECT_EQ(l.originY, 16);
}

TEST(PuzzleSnap, AlignsLikeTheHomePosition) {
    struct Case {
        int value, home, cell, want;
    } cases[] = {
        {0, 0, 40, 0},      {19, 0, 40, 0},     {20, 0, 40, 40},   {133, 20, 40, 140},
        {101, 15, 10, 105}, {-37, 20, 40, -20}, {-3, -25, 10, -5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SnapCoordinate(c.value, c.home, c.cell), c.want)
            << c.value << " home " << c.home << " cell " << c.cell;
}

TEST(PuzzlePiece, PointTestOfEachKind) {
    Layout l;
    l.cell = 10;
    Shape tri;
    tri.code = 3, tri.count = 3;
    tri.x[0] = 0, tri.y[0] = 0, tri.x[1] = 4, tri.y[1] = 0, tri.x[2] = 0, tri.y[2] = 4;
    l.originY = 4;
    const Piece t = MakePiece(tri, l, 0, 0);
    EXPECT_TRUE(t.Contains(5, 35));
    EXPECT_TRUE(t.Contains(20, 20)); // on the slanted edge
    EXPECT_FALSE(t.Contains(30, 5));
    Shape c;
    c.code = 9, c.count = 1, c.x[0] = 2, c.y[0] = 2, c.r = 1;
    const Piece ci = MakePiece(c, l, 0, 0);
    EXPECT_TRUE(ci.Contains(20, 20));
    EXPECT_TRUE(ci.Contains(30, 20));
    EXPECT_FALSE(ci.Contains(28, 28));
}

// The check of every shipped puzzle: with several random sequences its pieces find free
// places inside the pieces area, snapped like their places in the silhouette.
TEST(PuzzleScatter, EveryShippedPuzzleScattersInsideWithoutOverlap) {
    for (const Shipped& s : kShipped) {
        int n = 0;
        for (const PuzzleExtent& e : BuildPuzzleIndex(s.table)) {
            ++n;
            const Layout l = PlayLayout(e, 640, 480);
            for (unsigned seed = 1; seed <= 8; ++seed) {
                std::mt19937 rng(seed);
                auto random = [&](int lo, int hi) {
                    return std::uniform_int_distribution<int>(lo, hi)(rng);
                };
                std::vector<Piece> pieces = PlayPieces(s.table, e, l);
                ASSERT_TRUE(Scatter(pieces, l, random)) << s.name << n << " seed " << seed;
                for (const Piece& p : pieces) {
                    EXPECT_TRUE(InsideArea(p, l)) << s.name << n;
                    EXPECT_EQ(((p.x - p.homeX) % l.cell + l.cell) % l.cell, 0);
                }
                EXPECT_TRUE(NoOverlap(pieces, l)) << s.name << n;
            }
        }
    }
}

TEST(PuzzleScatter, PiecesWithNoRoomStillLandInsideTheArea) {
    // Four big squares in an area that holds one: the scatter fails, yet no piece is
    // left off the screen.
    const int32_t data[] = {4, 5, 0, 0, 6,  6, 4, 6, 6, 0,  12, 6, 4,
                            7, 0, 6, 6, 12, 4, 9, 6, 6, 12, 12, 0, 0};
    const Table t{data, sizeof data / sizeof data[0]};
    const PuzzleExtent e = BuildPuzzleIndex(t)[0];
    Layout l = PlayLayout(e, 640, 480);
    l.x1 = l.x0 + 7; // room for one square of six units
    l.y1 = l.y0 + 7;
    std::vector<Piece> pieces = PlayPieces(t, e, l);
    std::mt19937 rng(7);
    auto random = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    EXPECT_FALSE(Scatter(pieces, l, random, 5, 20));
    for (const Piece& p : pieces)
        EXPECT_TRUE(InsideArea(p, l));
}
