// The guided lessons on the real program's screen, fonts and texts, timed on the program
// clock: the sides lit, blinked, measured and added; the circumference drawn round its
// centre; the unit squares counted; the formula written with the measured numbers; and the
// last step of every lesson, saved as lesson-*.bmp in the build folder for a person to look at.
#include <gtest/gtest.h>

#include <string>

#include "geometry/figura.h"
#include "geometry/lesson_area.h"
#include "gfx/screen.h"
#include "harness/harness.h"

namespace {

// The sheet where the designer puts it.
const TRect kSheet(95, 85, 615, 325);

// Steps of each lesson (figures 1..9): perimeter and area. They are the lessons' texts.
const int kPerimeterSteps[9] = {5, 1, 2, 1, 2, 1, 4, 2, 2};
const int kAreaSteps[9] = {14, 10, 13, 8, 13, 13, 6, 6, 6};

class LessonTest : public ::testing::Test {
  protected:
    void SetUp() override {
        saved = designerState;
        designerState = TDesignerState();
        designerState.lessonMode = true;
        theScreen->FillRect(0, 0, 639, 479, theScreen->MapColor(22));
        area = new TLessonArea(kSheet.x1, kSheet.y1, kSheet.x2, kSheet.y2);
    }
    void TearDown() override {
        delete area;
        designerState = saved;
    }
    void Lesson(bool perimeter, int type, int step) {
        designerState.perimeterMode = perimeter;
        area->NewExercise(type, step);
        area->Draw();
    }
    // Lets ms pass on the program clock and gives the area one idle call.
    void Wait(Uint32 ms) {
        MeroHarness::AdvanceClock(ms);
        area->Idle();
    }
    // Idle calls every 10 ms for ms milliseconds.
    void Run(Uint32 ms) {
        for (Uint32 t = 0; t < ms; t += 10)
            Wait(10);
    }
    int Red(const TSegmento* s) {
        // The middle of the side, in the red of a lit side.
        const int x = (s->a->x + s->b->x) / 2, y = (s->a->y + s->b->y) / 2;
        return theScreen->GetPixel(x, y) == theScreen->MapColor(8);
    }
    int Measured() {
        int n = 0;
        for (int i = 0; i < area->segments.count; ++i)
            n += area->SegmentAt(i)->lengthTenths > 0;
        return n;
    }
    void Save(const std::string& name) {
        SDL_SaveBMP(theScreen->surface, (std::string(MERO_BINARY_DIR) + "/" + name).c_str());
    }

    MeroHarness h;
    TDesignerState saved;
    TLessonArea* area = nullptr;
};

TEST_F(LessonTest, ATriangleIsLitSideBySideBlinkedTwiceThenMeasuredSideBySide) {
    Lesson(true, kPerimTriangle, 5);
    ASSERT_EQ(area->segments.count, 3);
    ASSERT_EQ(area->animationKind, kAnimWalkSides);
    // One side lit after the other, 600 ms apart.
    for (int i = 0; i < 3; ++i) {
        Wait(599);
        EXPECT_FALSE(Red(area->SegmentAt(i))) << i;
        Wait(2);
        EXPECT_TRUE(Red(area->SegmentAt(i))) << i;
        if (i > 0) {
            EXPECT_FALSE(Red(area->SegmentAt(i - 1))) << i;
        }
    }
    // All sides on, off, on, off: four changes, the first after 600 ms, then 300 ms apart.
    for (int change = 0; change < 4; ++change) {
        Wait(change == 0 ? 601 : 301);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Red(area->SegmentAt(i)), change % 2 == 0) << change << " " << i;
    }
    EXPECT_EQ(Measured(), 0);
    // Then each side measured 2400 ms after the one before.
    Wait(301);
    EXPECT_EQ(Measured(), 1);
    for (int n = 2; n <= 3; ++n) {
        Wait(2399);
        EXPECT_EQ(Measured(), n - 1);
        Wait(2);
        EXPECT_EQ(Measured(), n);
    }
    EXPECT_EQ(area->SegmentAt(0)->lengthTenths, 150);
    Wait(2401);
    EXPECT_EQ(area->animationStep, kAnimationDone);
    Save("lesson-walk-sides.bmp");
}

TEST_F(LessonTest, TheCircumferenceIsDrawnInThirtySevenStepsOfTenDegreesAndStops) {
    Lesson(true, kFigCircle, 1);
    ASSERT_EQ(area->animationKind, kAnimCircumference);
    int steps = 0, last = area->sweepAngle;
    for (int i = 0; i < 60; ++i) {
        Wait(101);
        if (area->sweepAngle != last) ++steps, last = area->sweepAngle;
    }
    EXPECT_EQ(steps, 37);
    EXPECT_EQ(area->sweepAngle, 370);
    // The whole circle of 4 cm round (7, 6) is blue: the points left, below, above.
    const TVertex c = area->GridPoint(7, 6);
    const Uint32 blue = theScreen->MapColor(21);
    EXPECT_EQ(theScreen->GetPixel(c.x - 80, c.y), blue);
    EXPECT_EQ(theScreen->GetPixel(c.x, c.y + 80), blue);
    EXPECT_EQ(theScreen->GetPixel(c.x, c.y - 80), blue);
}

TEST_F(LessonTest, TheSixByFourRectangleCountsTwentyFourSquaresRowByRowThenStops) {
    Lesson(false, kAreaRectangle, 3);
    ASSERT_EQ(area->animationKind, kAnimCountSquares);
    const TRect r = area->lessonRect;
    EXPECT_EQ(r.x2 - r.x1, 120);
    EXPECT_EQ(r.y2 - r.y1, 80);
    const Uint32 blue = theScreen->MapColor(21);
    Wait(2401);
    EXPECT_EQ(area->unitCount, 1);
    EXPECT_EQ(theScreen->GetPixel(r.x1 + 10, r.y1 + 10), blue);
    // The seventh square is the first of the second row.
    for (int i = 0; i < 6; ++i)
        Wait(601);
    EXPECT_EQ(area->unitCount, 7);
    EXPECT_EQ(theScreen->GetPixel(r.x1 + 10, r.y1 + 30), blue);
    EXPECT_NE(theScreen->GetPixel(r.x1 + 30, r.y1 + 30), blue);
    Run(30000);
    EXPECT_EQ(area->unitCount, 24);
    EXPECT_TRUE(area->movingSquare.Empty());
    EXPECT_EQ(theScreen->GetPixel(r.x2 - 10, r.y2 - 10), blue);
}

TEST_F(LessonTest, TheFormulaIsWrittenWithTheMeasuredNumbers) {
    struct Case {
        int type, step;
        int lengths[3]; // the measured objects' tenths
    };
    const Case cases[] = {
        {kAreaRectangle, 13, {60, 40, 0}}, {kAreaSquare, 9, {50, 0, 0}},
        {kAreaTriangle, 12, {100, 40, 0}}, {kFigParallelogram, 7, {80, 60, 0}},
        {kFigRhombus, 12, {100, 60, 0}},   {kFigTrapezium, 12, {100, 30, 40}},
        {kFigCircle, 5, {40, 0, 0}},       {kFigPentagon, 5, {40, 0, 0}},
        {kFigHexagon, 5, {30, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Lesson(false, c.type, c.step);
        ASSERT_EQ(area->animationKind, kAnimFormula);
        Run(20000);
        EXPECT_EQ(area->animationStep, kAnimationDone);
        // The measured objects: the rhombus's diagonals, the trapezium's bases and height,
        // the radius, one side of a polygon, else the base and the height or second side.
        std::vector<int> got;
        for (int i = 0; i < area->segments.count; ++i)
            if (area->SegmentAt(i)->lengthTenths) got.push_back(area->SegmentAt(i)->lengthTenths);
        if (area->height && area->height->lengthTenths) got.push_back(area->height->lengthTenths);
        std::vector<int> want;
        for (int v : c.lengths)
            if (v) want.push_back(v);
        EXPECT_EQ(got, want);
    }
}

TEST_F(LessonTest, AStepWithoutASceneOfItsOwnShowsTheBaseFigureAlone) {
    Lesson(true, kPerimTriangle, 3); // the line the ruler is laid on
    EXPECT_EQ(area->segments.count, 1);
    EXPECT_EQ(area->lessonFigures.count, 0);
    EXPECT_EQ(area->animationKind, kAnimNone);
    Lesson(false, kFigCircle, 2); // the circle with its radius, nothing moving
    EXPECT_EQ(area->circles.count, 1);
    EXPECT_EQ(area->segments.count, 1);
    EXPECT_EQ(area->lessonFigures.count, 1);
    EXPECT_EQ(area->animationKind, kAnimNone);
    Lesson(false, kAreaTriangle, 1); // the triangle, thin, and its card
    EXPECT_EQ(area->segments.count, 3);
    EXPECT_EQ(area->height, nullptr);
}

TEST_F(LessonTest, MovedPiecesEndWhereTheyCompleteTheRectangle) {
    // The triangle's two halves of the copy turn half a turn and fill the rectangle's corners.
    Lesson(false, kAreaTriangle, 7);
    Run(5000);
    ASSERT_EQ(area->lessonFigures.count, 3);
    const TFiguraGeometrica* left = static_cast<TFiguraGeometrica*>(area->lessonFigures.At(1));
    const TFiguraGeometrica* right = static_cast<TFiguraGeometrica*>(area->lessonFigures.At(2));
    EXPECT_EQ(left->rotation, 180);
    const TVertex l = area->GridPoint(2, 5), r = area->GridPoint(5, 5);
    // Bounding-box centres of the corner triangles (2,5)(2,9)(5,5) and (5,5)(12,5)(12,9).
    EXPECT_EQ(left->originX, l.x + 30);
    EXPECT_EQ(left->originY, l.y + 40);
    EXPECT_EQ(right->originX, r.x + 70);
    EXPECT_EQ(right->originY, r.y + 40);
}

TEST_F(LessonTest, EveryStepOfEveryLessonBuildsDrawsAndAnimatesAndTheLastIsSaved) {
    for (int mode = 0; mode < 2; ++mode) {
        const bool perimeter = mode == 0;
        for (int type = 1; type <= 9; ++type) {
            const int steps = perimeter ? kPerimeterSteps[type - 1] : kAreaSteps[type - 1];
            for (int step = 1; step <= steps; ++step) {
                SCOPED_TRACE(std::to_string(mode) + " " + std::to_string(type) + " " +
                             std::to_string(step));
                Lesson(perimeter, type, step);
                Run(3000);
            }
            // The last step, its animation run to its end and the sheet drawn once more
            // with the final marks.
            Run(30000);
            if (area->animationKind != kAnimWalkSides && area->animationKind != kAnimFormula)
                area->Draw();
            Save(std::string("lesson-") + (perimeter ? "perimeter-" : "area-") +
                 std::to_string(type) + ".bmp");
        }
    }
}

} // namespace
