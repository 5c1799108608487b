// Ellipses, rounded rectangles, quadrilaterals and polygons, pixel by pixel.
#include <cmath>

#include "harness/screen_fixture.h"

using Rows = std::vector<std::string>;

class ShapesTest : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        s->SetPen(15);
        ink = s->pen;
    }
    Uint32 ink = 0;
};

TEST_F(ShapesTest, EllipseOutlineFollowsBothRegions) {
    // rx 4, ry 2: region 1 gives (0,2) (1,2) (2,2) (3,1), region 2 gives (4,0).
    s->Ellipse(10, 10, 4, 2);
    EXPECT_EQ(Picture(6, 8, 14, 12, ink),
              (Rows{"..#####..", ".#.....#.", "#.......#", ".#.....#.", "..#####.."}));
    EXPECT_EQ(s->dirty, TRect(6, 8, 14, 12));
}

TEST_F(ShapesTest, FilledEllipseIsTheSpansBetweenTheOutline) {
    s->FillEllipse(10, 10, 4, 2);
    EXPECT_EQ(Picture(6, 8, 14, 12, ink),
              (Rows{"..#####..", ".#######.", "#########", ".#######.", "..#####.."}));
    // A zero horizontal radius is a vertical line.
    s->ClearScreen(0);
    s->FillEllipse(50, 50, 0, 3);
    EXPECT_EQ(Picture(49, 46, 51, 54, ink),
              (Rows{"...", ".#.", ".#.", ".#.", ".#.", ".#.", ".#.", ".#.", "..."}));
}

TEST_F(ShapesTest, LargeEllipsesAreClosedSymmetricAndClose) {
    const int radii[][2] = {{30, 30}, {60, 20}, {15, 70}, {200, 150}};
    for (const auto& r : radii) {
        s->ClearScreen(0);
        const int cx = 320, cy = 240, rx = r[0], ry = r[1];
        s->Ellipse(cx, cy, rx, ry);
        int count = 0;
        for (int y = cy - ry - 1; y <= cy + ry + 1; ++y)
            for (int x = cx - rx - 1; x <= cx + rx + 1; ++x) {
                if (s->GetPixel(x, y) != ink) continue;
                ++count;
                // Mirror images are drawn too.
                ASSERT_EQ(s->GetPixel(2 * cx - x, y), ink);
                ASSERT_EQ(s->GetPixel(x, 2 * cy - y), ink);
                // On the ellipse within about a pixel.
                const double u = double(x - cx) / rx, v = double(y - cy) / ry;
                const double dist = std::fabs(std::sqrt(u * u + v * v) - 1.0);
                EXPECT_LT(dist * std::min(rx, ry), 1.0)
                    << rx << "x" << ry << " at " << x << "," << y;
                // Closed: every pixel has an outline neighbour (8-connected, no gaps).
                int neighbours = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        if ((dx || dy) && s->GetPixel(x + dx, y + dy) == ink) ++neighbours;
                EXPECT_GE(neighbours, 2) << rx << "x" << ry << " at " << x << "," << y;
            }
        EXPECT_GT(count, 2 * (rx + ry));
        // The extremes are reached.
        EXPECT_EQ(s->GetPixel(cx, cy - ry), ink);
        EXPECT_EQ(s->GetPixel(cx + rx, cy), ink);
    }
}

TEST_F(ShapesTest, RoundRectLeavesTheCornersOut) {
    // Radius 2: the quarter arc is (0,2) (1,2) (2,1) (2,0) around each corner centre.
    s->RoundRect(0, 0, 8, 6, 2);
    EXPECT_EQ(Picture(0, 0, 8, 6, ink), (Rows{".#######.", "#.......#", "#.......#", "#.......#",
                                              "#.......#", "#.......#", ".#######."}));
    EXPECT_EQ(s->dirty, TRect(0, 0, 8, 6));
    s->ClearScreen(0);
    s->FillRoundRect(20, 0, 28, 6, 2);
    EXPECT_EQ(Picture(20, 0, 28, 6, ink), (Rows{".#######.", "#########", "#########", "#########",
                                                "#########", "#########", ".#######."}));
    // Radius 0 is a plain rectangle; a radius beyond the size is cut to fit.
    s->ClearScreen(0);
    s->FillRoundRect(0, 0, 4, 3, 0);
    EXPECT_EQ(CountPixels(0, 0, 10, 10, ink), 20);
    s->ClearScreen(0);
    s->RoundRect(0, 0, 30, 10, 100);
    EXPECT_EQ(s->GetPixel(15, 0), ink);
    EXPECT_EQ(s->GetPixel(15, 10), ink);
    EXPECT_EQ(s->GetPixel(0, 5), ink);
    EXPECT_EQ(s->GetPixel(30, 5), ink);
    EXPECT_EQ(CountPixels(31, 0, 100, 20, ink), 0);
}

TEST_F(ShapesTest, FillQuadFillsEveryRowOfItsVerticesAndMarksNothing) {
    s->FillQuad(3, 0, 6, 3, 3, 6, 0, 3); // a diamond, clockwise
    const Rows diamond = {"...#...", "..###..", ".#####.", "#######",
                          ".#####.", "..###..", "...#..."};
    EXPECT_EQ(Picture(0, 0, 6, 6, ink), diamond);
    EXPECT_TRUE(s->dirty.Empty());
    // The same diamond listed the other way round.
    s->ClearScreen(0);
    s->FillQuad(3, 0, 0, 3, 3, 6, 6, 3);
    EXPECT_EQ(Picture(0, 0, 6, 6, ink), diamond);
    // A rectangle listed from its bottom-left corner keeps its bottom row.
    s->ClearScreen(0);
    s->FillQuad(0, 3, 0, 0, 5, 0, 5, 3);
    EXPECT_EQ(CountPixels(0, 0, 10, 10, ink), 6 * 4);
    // Rows and columns beyond the screen are cut off.
    s->ClearScreen(0);
    s->FillQuad(-20, -20, 700, -20, 700, 10, -20, 10);
    EXPECT_EQ(CountPixels(0, 0, 639, 20, ink), 640 * 11);
}

TEST_F(ShapesTest, FillPolygonLeavesTheBottomRowOut) {
    const int tx[] = {0, 6, 0}, ty[] = {0, 0, 6};
    s->FillPolygon(3, tx, ty);
    EXPECT_EQ(Picture(0, 0, 6, 6, ink),
              (Rows{"#######", "######.", "#####..", "####...", "###....", "##.....", "......."}));
    EXPECT_EQ(s->dirty, TRect(0, 0, 6, 5));
}

TEST_F(ShapesTest, FillPolygonFillsBetweenPairsOfEdges) {
    // A U: rows 0-2 have four edges (two spans), rows 3-4 two.
    const int ux[] = {0, 2, 2, 4, 4, 6, 6, 0}, uy[] = {0, 0, 3, 3, 0, 0, 5, 5};
    s->FillPolygon(8, ux, uy);
    EXPECT_EQ(Picture(0, 0, 6, 5, ink),
              (Rows{"###.###", "###.###", "###.###", "#######", "#######", "......."}));
    // Degenerate input draws nothing.
    s->ClearScreen(0);
    s->FillPolygon(2, ux, uy);
    s->FillPolygon(3, nullptr, uy);
    EXPECT_EQ(CountPixels(0, 0, 10, 10, ink), 0);
}

TEST_F(ShapesTest, FillPolygonSlopedEdgesTruncate) {
    // A triangle whose right edge moves half a pixel per row.
    const int px[] = {0, 0, 3}, py[] = {0, 6, 6};
    s->FillPolygon(3, px, py);
    // Row y spans 0 .. trunc(y / 2).
    EXPECT_EQ(Picture(0, 0, 3, 6, ink),
              (Rows{"#...", "#...", "##..", "##..", "###.", "###.", "...."}));
}
