// Recognising free drawings: which drawings count as which figure, in both levels, whatever
// order the child drew the segments in; drawings that are no figure.
#include "drawing_fixture.h"

namespace {

// Each test lays a small figure on grid nodes, lets Classify name it and compares the answer or
// the state left behind. Classify does more than answer: for a recognised quadrilateral the later
// tests also pin the order of the point and segment lists and the direction of the segments. A
// drawing is therefore built afresh before each call, so that no case starts from an order left by
// another.
class Recognition : public DrawingTest {
  protected:
    // Points on the nodes, then segments between point indices (a, b), straight into the lists
    // (the pencil's own clicks are tested with the tools).
    void Draw(const std::vector<TVertex>& nodes, const std::vector<std::pair<int, int>>& joins) {
        // Draw runs many times within one test, and points left from an earlier case would count
        // as loose points of the next.
        area->ClearObjects();
        // Keeps the points in node order, so a join's numbers index the node list; they are not
        // range-checked and must name existing nodes.
        std::vector<TPunto*> p;
        for (const TVertex& n : nodes) {
            p.push_back(new TPunto(area, X(n.x), Y(n.y)));
            area->points.Append(p.back());
        }
        // Joined segments share the same TPunto, not merely equal coordinates. The direction is
        // kept as given: {2, 1} starts at the third node and ends at the second.
        for (auto [a, b] : joins)
            area->segments.Append(new TSegmento(area, p[a], p[b]));
    }
};

using Joins = std::vector<std::pair<int, int>>;
const Joins kLoop3 = {{0, 1}, {1, 2}, {2, 0}};
// With the joins fixed, the node order alone shapes the outline: the bow tie's nodes make sides 1
// and 3 cross at (5, 4).
const Joins kLoop4 = {{0, 1}, {1, 2}, {2, 3}, {3, 0}};

TEST_F(Recognition, DrawingsAndTheFigureTheyAre) {
    struct Case {
        const char* name;
        std::vector<TVertex> nodes;
        Joins joins;
        // The two differ just for triangles, squares and rectangles. kNotClosed also stands for
        // closed loops that are no accepted figure, such as the kite.
        int perimeter, area; // what Classify answers in each level
    } const cases[] = {
        {"right triangle", {{2, 2}, {2, 8}, {10, 8}}, kLoop3, kPerimTriangle, kAreaTriangle},
        {"square", {{2, 2}, {6, 2}, {6, 6}, {2, 6}}, kLoop4, kPerimSquare, kAreaSquare},
        {"tilted square", {{4, 2}, {7, 3}, {6, 6}, {3, 5}}, kLoop4, kPerimSquare, kAreaSquare},
        {"almost a square: 4 by 3",
         {{2, 2}, {6, 2}, {6, 5}, {2, 5}},
         kLoop4,
         kPerimRectangle,
         kAreaRectangle},
        {"rectangle drawn backwards, segments shuffled",
         {{2, 2}, {2, 5}, {6, 5}, {6, 2}},
         {{2, 1}, {3, 0}, {1, 0}, {3, 2}},
         kPerimRectangle,
         kAreaRectangle},
        {"rhombus that is no square",
         {{2, 6}, {9, 10}, {16, 6}, {9, 2}},
         kLoop4,
         kFigRhombus,
         kFigRhombus},
        {"parallelogram",
         {{3, 8}, {12, 8}, {15, 4}, {6, 4}},
         kLoop4,
         kFigParallelogram,
         kFigParallelogram},
        {"trapezium", {{2, 8}, {16, 8}, {12, 4}, {6, 4}}, kLoop4, kFigTrapezium, kFigTrapezium},
        {"kite: no figure", {{5, 2}, {8, 5}, {5, 10}, {2, 5}}, kLoop4, kNotClosed, kNotClosed},
        {"quadrilateral with no parallel sides",
         {{2, 2}, {9, 3}, {8, 8}, {3, 6}},
         kLoop4,
         kNotClosed,
         kNotClosed},
        {"self-crossing: a bow tie with two parallel sides",
         {{2, 2}, {8, 2}, {2, 6}, {8, 6}},
         kLoop4,
         kNotClosed,
         kNotClosed},
        {"self-crossing: the square's corners out of order",
         {{2, 2}, {6, 6}, {6, 2}, {2, 6}},
         kLoop4,
         kNotClosed,
         kNotClosed},
        {"three points on one line", {{2, 2}, {5, 2}, {9, 2}}, kLoop3, kNotClosed, kNotClosed},
        {"a quadrilateral with a straight corner (a triangle)",
         {{2, 2}, {6, 2}, {10, 2}, {6, 8}},
         kLoop4,
         kNotClosed,
         kNotClosed},
        {"open chain", {{2, 2}, {2, 8}, {10, 8}}, {{0, 1}, {1, 2}}, kNotClosed, kNotClosed},
        {"points only", {{2, 2}, {2, 8}, {10, 8}}, {}, kNotClosed, kNotClosed},
        {"two points, one segment", {{2, 2}, {2, 8}}, {{0, 1}}, kNotClosed, kNotClosed},
        {"a triangle and a loose point",
         {{2, 2}, {2, 8}, {10, 8}, {12, 2}},
         kLoop3,
         kNotClosed,
         kNotClosed},
        {"a point with three segments",
         {{2, 2}, {2, 8}, {10, 8}, {12, 2}},
         {{0, 1}, {1, 2}, {2, 0}, {0, 3}},
         kNotClosed,
         kNotClosed},
        {"two points on one spot",
         {{2, 2}, {2, 8}, {2, 2}},
         kLoop3,
         kPointsOnOneSpot,
         kPointsOnOneSpot},
        {"nothing drawn", {}, {}, kNothingDrawn, kNothingDrawn},
    };
    for (const Case& c : cases)
        for (bool perimeter : {true, false}) {
            // Classify takes the level from this shared state, so it has to be set before the
            // call.
            designerState.perimeterMode = perimeter;
            Draw(c.nodes, c.joins);
            EXPECT_EQ(area->Classify(), perimeter ? c.perimeter : c.area)
                << c.name << (perimeter ? " (perimeter)" : " (area)");
        }
}

// The joins start twice at node 3 and end twice at node 0, so sorting alone cannot chain them:
// some segments must also swap their ends. The mode is not set here, so it must already be the
// area level.
TEST_F(Recognition, ARecognisedQuadrilateralIsLeftInChainOrder) {
    Draw({{2, 2}, {2, 5}, {6, 5}, {6, 2}}, {{2, 1}, {3, 0}, {1, 0}, {3, 2}});
    ASSERT_EQ(area->Classify(), kAreaRectangle);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(S(i)->a, P(i)) << i;
        // The modulo closes the chain: for i = 3 the end must be P(0) again.
        EXPECT_EQ(S(i)->b, P((i + 1) % 4)) << i;
    }
}

TEST_F(Recognition, ATrapeziumIsTurnedSoThatTheLongerBaseIsSegmentZero) {
    struct Case {
        const char* name;
        std::vector<TVertex> nodes;
        // Start and end are separate because the turn must keep the drawing direction: with the
        // short base first, the long one runs from (16, 8) to (2, 8), a turn by two sides.
        TVertex longStart, longEnd;
    } const cases[] = {
        {"short base first", {{6, 4}, {12, 4}, {16, 8}, {2, 8}}, {16, 8}, {2, 8}},
        {"long base first", {{2, 8}, {16, 8}, {12, 4}, {6, 4}}, {2, 8}, {16, 8}},
        {"bases as sides 1 and 3, long one second",
         {{2, 8}, {6, 4}, {12, 4}, {16, 8}},
         {16, 8},
         {2, 8}},
        {"bases as sides 1 and 3, short one second",
         {{6, 4}, {2, 8}, {16, 8}, {12, 4}},
         {2, 8},
         {16, 8}},
        {"equal parallel sides in a crooked order are a parallelogram",
         {{3, 8}, {12, 8}, {15, 4}, {6, 4}},
         {3, 8},
         {12, 8}},
    };
    for (const Case& c : cases) {
        Draw(c.nodes, kLoop4);
        const int kind = area->Classify();
        // Both kinds pass because the last row has two bases of 9 nodes; there the first side
        // simply has to stay in place.
        EXPECT_TRUE(kind == kFigTrapezium || kind == kFigParallelogram) << c.name;
        EXPECT_EQ(S(0)->a->x, X(c.longStart.x)) << c.name;
        EXPECT_EQ(S(0)->a->y, Y(c.longStart.y)) << c.name;
        EXPECT_EQ(S(0)->b->x, X(c.longEnd.x)) << c.name;
        EXPECT_EQ(S(0)->b->y, Y(c.longEnd.y)) << c.name;
        // Compares pointers, so the point list must be turned together with the segments.
        EXPECT_EQ(S(0)->a, P(0)) << c.name;
    }
}

} // namespace
