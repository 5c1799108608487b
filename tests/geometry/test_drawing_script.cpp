// The child's way through a free drawing, in the real main loop: each of the nine figures
// drawn with the pencil, click by click, and what the sheet recognises; then a triangle drawn
// with the pointer steered by two switches (one chooses the direction, the other moves and
// clicks).
#include "drawing_fixture.h"

namespace {

using DrawingScript = DrawingTest;

TEST_F(DrawingScript, EachOfTheNineFiguresDrawnWithThePencil) {
    struct Case {
        const char* figure;
        std::vector<TVertex> nodes;
        int perimeter, area; // what the sheet recognises in each level
        bool refused;        // the pencil refuses a point of the drawing
    } const cases[] = {
        {"triangle", {{3, 9}, {15, 9}, {9, 3}}, kPerimTriangle, kAreaTriangle, false},
        {"rectangle", {{4, 9}, {14, 9}, {14, 3}, {4, 3}}, kPerimRectangle, kAreaRectangle, false},
        {"square", {{5, 9}, {11, 9}, {11, 3}, {5, 3}}, kPerimSquare, kAreaSquare, false},
        {"parallelogram",
         {{3, 8}, {12, 8}, {15, 4}, {6, 4}},
         kFigParallelogram,
         kFigParallelogram,
         false},
        {"rhombus", {{3, 6}, {9, 9}, {15, 6}, {9, 3}}, kFigRhombus, kFigRhombus, false},
        {"trapezium", {{6, 4}, {12, 4}, {16, 8}, {2, 8}}, kFigTrapezium, kFigTrapezium, false},
        // Points and segments make no round line: a centre and a rim joined by the radius
        // are no closed figure.
        {"circle", {{9, 6}, {13, 6}}, kNotClosed, kNotClosed, false},
        // The fifth corner is refused: the four drawn and joined in order are left open.
        {"pentagon", {{7, 10}, {11, 10}, {12, 6}, {9, 4}, {6, 6}}, kNotClosed, kNotClosed, true},
        {"hexagon",
         {{7, 10}, {10, 10}, {12, 7}, {10, 4}, {7, 4}, {5, 7}},
         kNotClosed,
         kNotClosed,
         true},
    };
    for (bool perimeter : {true, false}) {
        designerState.perimeterMode = perimeter;
        designerState.freeDrawing = true;
        for (const Case& c : cases) {
            area->NewExercise(1, 0);
            menu->commands.clear();
            const bool closed = c.nodes.size() > 2;
            Pencil(c.nodes, closed);
            EXPECT_EQ(menu->Saw(cmPencilRefused), c.refused) << c.figure;
            EXPECT_LE(area->points.count, kMaxDrawnPoints);
            EXPECT_EQ(area->Classify(), perimeter ? c.perimeter : c.area) << c.figure;
            if (perimeter) Screenshot(std::string("drawing-pencil-") + c.figure);
        }
    }
}

// Two switches on the keyboard: Return is the switch that moves (held) and clicks (with no
// direction), the space bar the one that chooses the next direction.
class SwitchPointer : public DrawingTest {
  protected:
    void SetUp() override {
        DrawingTest::SetUp();
        DeviceSettings s;
        s.deviceOn = 1;
        s.deviceKind = 1;
        s.switchCount = 2;
        s.pointerSpeed = 200;
        s.holdToMove = 1;
        ASSERT_TRUE(CreateAccessDevice(s));
        SetDevicePointerMode(true);
        h.SetMsPerFrame(10);
        h.MoveMouse(320, 240);
        h.RunFrames(2);
    }
    void Press(SDLKey key) {
        h.KeyDown(key);
        h.RunFrames(1);
        h.KeyUp(key);
        h.RunFrames(1);
    }
    bool Direction(int wanted) {
        for (int i = 0; i < 10 && currentDirection != wanted; ++i)
            Press(SDLK_SPACE);
        return currentDirection == wanted;
    }
    int PointerX() {
        int x = 0, y = 0;
        GetPointerPosition(x, y);
        return x;
    }
    int PointerY() {
        int x = 0, y = 0;
        GetPointerPosition(x, y);
        return y;
    }
    // Holds the moving switch in one direction until the pointer reaches the coordinate.
    void Travel(int direction, const std::function<bool()>& arrived) {
        if (arrived()) return;
        ASSERT_TRUE(Direction(direction));
        h.KeyDown(SDLK_RETURN);
        ASSERT_TRUE(h.RunUntil(arrived, 2000));
        h.KeyUp(SDLK_RETURN);
        h.RunFrames(2);
    }
    void SteerTo(int x, int y) {
        Travel(PointerX() < x ? 3 : 7, [&] { return PointerX() == x; });
        Travel(PointerY() < y ? 5 : 1, [&] { return PointerY() == y; });
        ASSERT_EQ(PointerX(), x);
        ASSERT_EQ(PointerY(), y);
    }
    void ClickHere() {
        ASSERT_TRUE(Direction(0));
        Press(SDLK_RETURN);
        h.RunFrames(1);
    }
};

TEST_F(SwitchPointer, ATriangleDrawnWithTheSteeredPointerIsRecognised) {
    designerState.freeDrawing = true;
    designerState.perimeterMode = true;
    Tool(kToolPencil);
    const TVertex corners[3] = {{4, 9}, {12, 9}, {8, 3}};
    for (const TVertex& c : corners) {
        SteerTo(X(c.x) + 3, Y(c.y) - 2); // near enough: the point lands on the node
        ClickHere();
    }
    ASSERT_EQ(area->points.count, 3);
    for (int i = 0; i < 3; ++i) {
        const TVertex a = corners[i], b = corners[(i + 1) % 3];
        SteerTo(X(a.x), Y(a.y));
        ClickHere();
        SteerTo(X(b.x), Y(b.y));
        ClickHere();
    }
    EXPECT_EQ(area->segments.count, 3);
    EXPECT_EQ(area->Classify(), kPerimTriangle);
    Screenshot("drawing-switch-triangle");
}

} // namespace
