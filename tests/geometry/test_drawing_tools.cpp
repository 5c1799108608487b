// The tools on the sheet by clicks in the real main loop: drawing with the pencil, measuring
// with the ruler, carrying corners and sides with the mover, erasing, adding a height; the
// sounds they play, the pencil's limits, and input that makes no sense.
#include <random>

#include "data/strings.h"
#include "drawing_fixture.h"
#include "geometry/measure.h"
#include "gfx/font.h"
#include "texts.h"

namespace {

constexpr int kTake = kToolSoundBookmark * 100 + kSoundTake;
constexpr int kPutDown = kToolSoundBookmark * 100 + kSoundPutDown;

using DrawingTools = DrawingTest;

TEST_F(DrawingTools, PencilDrawsATriangleThatIsRecognised) {
    designerState.freeDrawing = true;
    Pencil({{2, 8}, {10, 8}, {10, 2}});
    ASSERT_EQ(area->points.count, 3);
    ASSERT_EQ(area->segments.count, 3);
    EXPECT_EQ(P(0)->x, X(2));
    EXPECT_EQ(P(0)->y, Y(8));
    EXPECT_EQ(area->Classify(), kAreaTriangle);
    // Three points (take), then per segment a first pick (put down) and the segment (take).
    EXPECT_EQ(effects(), (std::vector<int>{kTake, kTake, kTake, kPutDown, kTake, kPutDown, kTake,
                                           kPutDown, kTake}));
    EXPECT_EQ(area->firstPick, nullptr);
}

TEST_F(DrawingTools, PencilPointsSnapToNodesAtLeastHalfAStepInside) {
    struct Case {
        int x, y;
        bool added;
        int nodeX, nodeY; // where the point lands
    } const cases[] = {
        {95 + 9, 185, false, 0, 0},     // 9 pixels inside the left edge
        {95 + 10, 185, true, 115, 185}, // 10 pixels: the half step rounds forward
        {95 + 31, 194, true, 135, 185},
        {435 - 9, 185, false, 0, 0}, // the right-hand limit of the
                                     // grid
        {435 - 10, 205, true, 435, 205},
        {200, 85 + 9, false, 0, 0},
        {200, 325 - 9, false, 0, 0},
        {440, 200, false, 0, 0}, // in the texts' strip
        {50, 200, false, 0, 0},  // off the sheet
    };
    Tool(kToolPencil);
    for (const Case& c : cases) {
        area->ClearObjects();
        ClickAt(c.x, c.y);
        ASSERT_EQ(area->points.count, c.added ? 1 : 0) << c.x << "," << c.y;
        if (c.added) {
            EXPECT_EQ(P(0)->x, c.nodeX);
            EXPECT_EQ(P(0)->y, c.nodeY);
        }
    }
}

TEST_F(DrawingTools, PencilRefusesAFifthPointTheSameSegmentTwiceAndAPointToItself) {
    Pencil({{2, 2}, {6, 2}, {6, 6}, {2, 6}}, false);
    ASSERT_EQ(area->points.count, 4);
    ASSERT_EQ(area->segments.count, 3);
    menu->commands.clear();
    ClickNode(12, 8);
    EXPECT_EQ(area->points.count, 4);
    EXPECT_TRUE(menu->Saw(cmPencilRefused));
    // Again from both ends: no second segment.
    ClickNode(2, 2);
    ClickNode(6, 2);
    ClickNode(6, 2);
    ClickNode(2, 2);
    EXPECT_EQ(area->segments.count, 3);
    // The same point twice: the pick goes, nothing is added.
    ClickNode(2, 6);
    EXPECT_EQ(area->firstPick, PointOn(2, 6));
    ClickNode(2, 6);
    EXPECT_EQ(area->firstPick, nullptr);
    EXPECT_EQ(area->segments.count, 3);
    // A press away from points with a pick only drops the pick.
    ClickNode(2, 6);
    ClickNode(12, 8);
    EXPECT_EQ(area->firstPick, nullptr);
    EXPECT_EQ(area->points.count, 4);
}

TEST_F(DrawingTools, RulerMeasuresASideAndTheHeightAndLaysItselfBeside) {
    designerState.perimeterMode = false;
    area->BuildTriangle({2, 10}, {14, 10}, {6, 3});
    area->height = new TAltezza(area, P(2), S(0));
    Tool(kToolRuler);
    ClickNode(2, 10);
    EXPECT_EQ(area->firstPick, P(0));
    ClickNode(14, 10);
    EXPECT_EQ(area->secondPick, P(1));
    EXPECT_EQ(S(0)->lengthTenths, 120);
    EXPECT_EQ(S(1)->lengthTenths, 0);
    EXPECT_EQ(effects(), (std::vector<int>{kTake, kTake}));
    // The ruler band lies below the side (its across direction), in the ruler's colour.
    const Uint32 band = theScreen->MapColor(23);
    EXPECT_EQ(Pixel(X(8) + 10, Y(10) + 30), band);
    EXPECT_NE(Pixel(X(8) + 10, Y(10) - 30), band);
    Screenshot("drawing-ruler");
    // The apex and the foot measure the height.
    ClickNode(6, 3);
    ClickNode(6, 10);
    EXPECT_EQ(area->height->lengthTenths, 70);
    // A press away from points puts the ruler away.
    ClickNode(12, 4);
    EXPECT_EQ(area->firstPick, nullptr);
    EXPECT_EQ(area->secondPick, nullptr);
    EXPECT_EQ(effects().back(), kPutDown);
    EXPECT_NE(Pixel(X(8) + 10, Y(10) + 30), band);
}

TEST_F(DrawingTools, RulerMeasuresInTheDemonstrationWithoutLabels) {
    designerState.designerMode = true;
    area->BuildTriangle({2, 10}, {14, 10}, {6, 3});
    Tool(kToolRuler);
    ClickNode(2, 10);
    ClickNode(14, 10);
    EXPECT_EQ(area->secondPick, P(1));
    EXPECT_EQ(S(0)->lengthTenths, 0);
}

TEST_F(DrawingTools, MoverCarriesACornerInBothDragModes) {
    for (int mode : {kDragClickClick, kDragPressRelease}) {
        designerState.dragMode = mode;
        // Picking up and putting down: a click each, or a press and its release.
        auto take = [&](int x, int y) {
            h.MoveMouse(x, y);
            h.RunFrames(1);
            if (mode == kDragClickClick)
                h.Click(x, y);
            else
                h.MouseDown();
            h.RunFrames(2);
        };
        auto drop = [&](int x, int y) {
            if (mode == kDragClickClick)
                h.Click(x, y);
            else
                h.MouseUp();
            h.RunFrames(2);
        };
        area->ClearObjects();
        area->BuildTriangle({2, 10}, {14, 10}, {6, 3});
        area->MeasureAll();
        Tool(kToolMover);
        take(X(6), Y(3));
        ASSERT_EQ(area->dragged, P(2)) << mode;
        h.MoveMouse(X(9) + 4, Y(2) - 6); // snapped to the nearest node
        h.RunFrames(2);
        EXPECT_EQ(P(2)->x, X(9));
        EXPECT_EQ(P(2)->y, Y(2));
        // The sides that meet at the corner lose their labels; the third keeps its own.
        EXPECT_EQ(S(1)->lengthTenths, 0);
        EXPECT_EQ(S(2)->lengthTenths, 0);
        EXPECT_EQ(S(0)->lengthTenths, 120);
        drop(X(9), Y(2));
        EXPECT_EQ(area->dragged, nullptr) << mode;
        EXPECT_EQ(effects().back(), kPutDown);
        // Off the window the corner stops a centimetre inside the grid's limits.
        take(X(9), Y(2));
        ASSERT_EQ(area->dragged, P(2)) << mode;
        h.MoveMouse(639, 479);
        h.RunFrames(2);
        EXPECT_EQ(P(2)->x, area->xLimit - 20);
        EXPECT_EQ(P(2)->y, area->bottom - 20);
        drop(639, 479);
        EXPECT_EQ(area->dragged, nullptr);
        ExpectSound();
    }
}

TEST_F(DrawingTools, MovingTheBaseOfAHeightKeepsTheFootOnItsLineAndDropsTheLabel) {
    area->BuildTriangle({2, 10}, {14, 10}, {6, 3});
    area->height = new TAltezza(area, P(2), S(0));
    MeasureSegment(area->height, false);
    ASSERT_EQ(area->height->lengthTenths, 70);
    Tool(kToolMover);
    // Take side 0 at its middle (away from the foot) and lift it two centimetres.
    ClickNode(10, 10);
    ASSERT_EQ(area->dragged, S(0));
    h.MoveMouse(X(10), Y(8));
    h.RunFrames(2);
    EXPECT_EQ(P(0)->y, Y(8));
    EXPECT_EQ(P(1)->y, Y(8));
    EXPECT_EQ(area->height->foot()->y, Y(8));
    EXPECT_EQ(area->height->foot()->x, X(6));
    EXPECT_EQ(area->height->lengthTenths, 0);
    ClickNode(10, 8);
    // Carrying a corner of the base tilts it; the foot follows onto the new line.
    ClickNode(14, 8);
    ASSERT_EQ(area->dragged, P(1));
    h.MoveMouse(X(14), Y(6));
    h.RunFrames(2);
    ClickNode(14, 6);
    const TPunto* f = area->height->foot();
    const long long cross = (long long)(P(1)->x - P(0)->x) * (f->y - P(0)->y) -
                            (long long)(P(1)->y - P(0)->y) * (f->x - P(0)->x);
    EXPECT_LE(std::llabs(cross), 20 * 12 * 2) << "foot within a pixel of the base line";
}

TEST_F(DrawingTools, EraserDeletesPointsWithTheirSegmentsAndTheHeight) {
    area->BuildTriangle({2, 10}, {14, 10}, {6, 3});
    area->height = new TAltezza(area, P(2), S(0));
    Tool(kToolEraser);
    // A side that is not the base: the side goes, points and height stay.
    ClickAt((X(14) + X(6)) / 2, (Y(10) + Y(3)) / 2);
    EXPECT_EQ(area->segments.count, 2);
    EXPECT_NE(area->height, nullptr);
    EXPECT_EQ(effects().back(), kPutDown);
    // The apex: its last side and the height go with it.
    ClickNode(6, 3);
    EXPECT_EQ(area->points.count, 2);
    EXPECT_EQ(area->segments.count, 1);
    EXPECT_EQ(area->height, nullptr);
    // A press on nothing erases nothing and stays quiet.
    const size_t sounds = effects().size();
    ClickNode(10, 5);
    EXPECT_EQ(effects().size(), sounds);
    EXPECT_EQ(area->points.count, 2);

    // The base takes the height with it; so does the foot, which stands for the height.
    area->ClearObjects();
    area->BuildTriangle({2, 10}, {14, 10}, {6, 3});
    area->height = new TAltezza(area, P(2), S(0));
    ClickNode(10, 10);
    EXPECT_EQ(area->height, nullptr);
    EXPECT_EQ(area->segments.count, 2);
    area->height = new TAltezza(area, P(0), S(0));
    const TPunto* foot = area->height->foot();
    ClickAt(foot->x, foot->y);
    EXPECT_EQ(area->height, nullptr);
    EXPECT_EQ(area->segments.count, 2);
    EXPECT_EQ(area->points.count, 3);
    // The circle and its centre.
    area->ClearObjects();
    area->BuildCircle({9, 6}, {12, 6});
    ClickNode(9, 3); // on the rim
    EXPECT_EQ(area->circles.count, 0);
    EXPECT_EQ(area->segments.count, 1);
    area->BuildCircle({4, 6}, {6, 6});
    ClickNode(4, 6);
    EXPECT_EQ(area->circles.count, 0);
    ExpectSound();
}

TEST_F(DrawingTools, HeightToolDropsAHeightFromACornerOntoASide) {
    designerState.perimeterMode = false;
    area->BuildTriangle({2, 10}, {14, 10}, {6, 3});
    Tool(kToolHeight);
    ClickNode(6, 3);
    EXPECT_EQ(area->firstPick, P(2));
    // A side that ends at the apex cannot be its base: the press drops the pick.
    ClickAt((X(6) + X(2)) / 2, (Y(3) + Y(10)) / 2);
    EXPECT_EQ(area->firstPick, nullptr);
    EXPECT_EQ(area->height, nullptr);
    EXPECT_EQ(effects().back(), kPutDown);
    ClickNode(6, 3);
    ClickNode(10, 10);
    ASSERT_NE(area->height, nullptr);
    EXPECT_EQ(area->height->apex(), P(2));
    EXPECT_EQ(area->height->base, S(0));
    EXPECT_EQ(area->height->foot()->x, X(6));
    EXPECT_EQ(area->height->foot()->y, Y(10));
    EXPECT_EQ(effects().back(), kTake);
    area->figureType = kAreaTriangle;
    area->MeasureAll();
    EXPECT_EQ(area->Area(), 4200); // 12 × 7 : 2 square centimetres
    // A second height replaces the first.
    ClickNode(2, 10);
    ClickAt((X(14) + X(6)) / 2, (Y(10) + Y(3)) / 2);
    ASSERT_NE(area->height, nullptr);
    EXPECT_EQ(area->height->apex(), P(0));
    EXPECT_EQ(area->height->base, S(1));
    ExpectSound();
}

TEST_F(DrawingTools, TipsAppearBesideTheObjectUnderThePointer) {
    area->BuildTriangle({2, 10}, {14, 10}, {6, 3});
    const Uint32 gold = theScreen->MapColor(5);
    struct Case {
        int tool;
        int x, y;
        bool tip;
    } const cases[] = {
        {kToolEraser, X(14), Y(10), true}, {kToolEraser, X(10), Y(6), false},
        {kToolMover, X(10), Y(10), true},  {kToolRuler, X(6), Y(3), true},
        {kToolPencil, X(2), Y(10), true},  {kToolHeight, X(10), Y(10), false},
        {kToolNone, X(14), Y(10), false},
    };
    for (const Case& c : cases) {
        Tool(c.tool);
        probe->Draw();
        h.MoveMouse(c.x, c.y);
        h.RunFrames(2);
        const int golden = [&] {
            int n = 0;
            for (int y = area->y1; y <= area->y2; ++y)
                for (int x = area->x1; x <= area->x2; ++x)
                    n += Pixel(x, y) == gold;
            return n;
        }();
        EXPECT_EQ(golden > 100, c.tip) << "tool " << c.tool << " at " << c.x << "," << c.y;
        h.MoveMouse(600, 460);
        h.RunFrames(2);
    }
}

TEST_F(DrawingTools, SheetStaysSoundUnderZeroLengthsPilesOfPointsAndHalfDrawings) {
    // Two corners carried onto one spot: a segment of no length.
    area->BuildTriangle({2, 10}, {14, 10}, {6, 3});
    area->height = new TAltezza(area, P(2), S(0));
    Tool(kToolMover);
    ClickNode(14, 10);
    h.MoveMouse(X(2), Y(10));
    h.RunFrames(2);
    ClickNode(2, 10);
    ASSERT_EQ(P(1)->x, P(0)->x);
    EXPECT_EQ(area->Classify(), kPointsOnOneSpot);
    // The ruler along it, the height on it, measures of it: finite, and the ruler shows.
    Tool(kToolRuler);
    area->firstPick = P(0);
    area->secondPick = P(1);
    probe->Draw();
    area->MeasureAll();
    EXPECT_EQ(S(0)->lengthTenths, 0);
    EXPECT_TRUE(std::isfinite(area->height->exactLength));
    Tool(kToolHeight);
    ClickNode(6, 3);
    h.MoveMouse(X(2), Y(10));
    h.RunFrames(2);
    ExpectSound();
    EXPECT_GE(area->Perimeter(), 0);
    // Everything can still be erased and a new figure drawn.
    Tool(kToolEraser);
    for (int i = 0; i < 6 && area->points.count > 0; ++i)
        ClickAt(P(0)->x, P(0)->y);
    EXPECT_EQ(area->points.count, 0);
    EXPECT_EQ(area->segments.count, 0);
    EXPECT_EQ(area->height, nullptr);
    Pencil({{2, 8}, {10, 8}, {10, 2}});
    EXPECT_EQ(area->Classify(), kAreaTriangle);

    // A pencil press just off a point (outside its reach) snaps onto the same node: a loose
    // point on top of a corner, no closed figure; the eraser takes the one on top away.
    ClickAt(X(10) - 10, Y(8));
    EXPECT_EQ(area->points.count, 4);
    EXPECT_EQ(area->Classify(), kNotClosed);
    Tool(kToolEraser);
    ClickNode(10, 8);
    EXPECT_EQ(area->points.count, 3);
    EXPECT_EQ(area->segments.count, 3);
    EXPECT_EQ(area->Classify(), kAreaTriangle);

    // A half-made drawing left when a new exercise comes: nothing keeps pointing at it.
    Tool(kToolPencil);
    ClickNode(2, 8);
    ASSERT_NE(area->firstPick, nullptr);
    area->NewExercise(kFigTrapezium, 0);
    EXPECT_EQ(area->firstPick, nullptr);
    h.RunFrames(3);
    ExpectSound();
}

// Children press everything: random presses, releases, drags in and out of the window and
// tool changes for every tool, in both drag modes. The sheet must stay sound, and a triangle
// must still be drawable after erasing whatever was left.
TEST_F(DrawingTools, RandomInputLeavesASheetToGoOnFrom) {
    std::mt19937 rng(19);
    for (int round = 0; round < 4; ++round) {
        designerState.dragMode = round % 2 ? kDragPressRelease : kDragClickClick;
        designerState.perimeterMode = round < 2;
        designerState.freeDrawing = round == 3;
        area->NewExercise(1 + int(rng() % 9), 0);
        for (int i = 0; i < 400; ++i) {
            const int x = int(rng() % 700) - 30, y = int(rng() % 540) - 30;
            switch (rng() % 7) {
            case 0:
                Tool(int(rng() % 8));
                break;
            case 1:
                h.MouseDown();
                break;
            case 2:
                h.MouseUp();
                break;
            case 3:
                h.Click(x, y);
                break;
            default:
                h.MoveMouse(x, y);
                break;
            }
            h.RunFrames(1);
        }
        h.MouseUp();
        h.RunFrames(2);
        ExpectSound();
        Tool(kToolEraser);
        for (int i = 0; i < 12 && (area->points.count || area->circles.count); ++i) {
            TElement* e = area->points.First();
            const TPunto* p = static_cast<TPunto*>(e);
            ClickAt(p->x, p->y);
        }
        EXPECT_EQ(area->points.count, 0) << round;
        EXPECT_EQ(area->segments.count, 0) << round;
        Pencil({{2, 8}, {10, 8}, {10, 2}});
        EXPECT_EQ(area->Classify(), designerState.perimeterMode ? kPerimTriangle : kAreaTriangle)
            << round;
        area->ClearObjects();
    }
}

} // namespace

namespace {

// The gold box of a tip: left of and above the point, unless it would reach within 10 pixels
// of the sheet's left or top edge; right of and below it then, and further right when both.
TEST_F(DrawingTools, TipBoxesStayOnTheSheetAndClearOfThePointer) {
    const int n = txt::DRAWING_TIP_FIRST.index;
    const int w = TextWidth(theDefaultFont, GetText(txt::DRAWING_TIP_FIRST)) + 10;
    const int hgt = LineSkip(theDefaultFont) + 5;
    const int gx0 = area->gx0, gy0 = area->gy0;
    struct Case {
        int x, y;
        int left, top; // expected corner of the box
    } const cases[] = {
        {300, 250, 300 - 5 - w, 250 - 5 - hgt},                // above left
        {gx0 + 10 + w, 250, gx0 + 5, 250 - 5 - hgt},           // just fits left
        {gx0 + 9 + w, 250, gx0 + 9 + w + 5, 250 - 5 - hgt},    // right
        {300, gy0 + 10 + hgt, 300 - 5 - w, gy0 + 5},           // just fits above
        {300, gy0 + 9 + hgt, 300 - 5 - w, gy0 + 9 + hgt + 5},  // below
        {gx0 + 20, gy0 + 20, gx0 + 20 + 5 + 32, gy0 + 20 + 5}, // right, below
    };
    const Uint32 gold = theScreen->MapColor(5);
    for (const Case& c : cases) {
        probe->Draw();
        area->ShowTip(c.x, c.y, n);
        TRect box;
        for (int y = area->y1; y <= area->y2; ++y)
            for (int x = area->x1; x <= area->x2; ++x)
                if (Pixel(x, y) == gold) box.Unite(TRect(x, y, x, y));
        EXPECT_EQ(box, TRect(c.left + 1, c.top + 1, c.left + w - 1, c.top + hgt - 1))
            << c.x << "," << c.y;
    }
}

} // namespace
