/*
 * Builds and animates the guided perimeter and area lessons, one scene per figure type and step.
 * BuildLessonScene clears the shared animation state and creates the objects of the current step;
 * the overlay and highlight methods then add grids, formulas and red sides for the same step, so
 * their numbers and segment indices must agree with the scenes. LessonIdle runs the chosen
 * animation one step at a time, using animationStep, animationDelay, movingSquare, unitCount and
 * sweepAngle to remember where it is. Scenes are given in grid units of 20 pixels, and one unit
 * counts as 10 tenths in the formulas.
 */
#include "geometry/lesson_area.h"

#include <cmath>
#include <cstdio>

#include "core/clock.h"
#include "geometry/figura.h"
#include "geometry/formula_lesson.h"
#include "geometry/measure.h"
#include "geometry/round.h"
#include "geometry/thick.h"
#include "gfx/font.h"
#include "gfx/screen.h"

namespace {

enum {
    kBlack = 0,
    kYellow = 4,
    kRed = 8,
    kWhite = 15,
    kPink = 16,
    kBlue = 21,
    kDarkGreen = 25,
    kLightCyan = 31,
};

constexpr int kStep = 20; // one grid unit in pixels

// Corners of the box of the circumference animation, and of the counter.
const TRect kSweepBox(135, 105, 335, 305);
// ShowCount writes its number right-aligned at (350, 190), inside this box; the two must be moved
// together.
const TRect kCountBox(315, 185, 355, 225);

// Screen x of the formula with numbers: further left for the circle and the polygons.
int FormulaX(int type) {
    return type >= kFigCircle ? 340 : 360;
}

} // namespace

// --- building blocks -----------------------------------------------------------------------

TFiguraGeometrica* TLessonArea::AddFigure(TFiguraGeometrica* f, bool filled, bool pink) {
    f->filled = filled;
    f->outlineColour = kDarkGreen;
    f->fillColour = pink ? kPink : kLightCyan;
    // The order of the list is also the drawing order, so a figure added later covers earlier
    // ones. The figure is returned so that a caller can start its movement or change its look.
    lessonFigures.Append(f);
    return f;
}

TFiguraGeometrica* TLessonArea::AddTriangleFigure(TVertex a, TVertex b, TVertex c, bool pink) {
    const TVertex p = GridPoint(a.x, a.y), q = GridPoint(b.x, b.y), r = GridPoint(c.x, c.y);
    return AddFigure(TTriangolo::ByPoints(p.x, p.y, q.x, q.y, r.x, r.y), true, pink);
}

TFiguraGeometrica* TLessonArea::AddQuadFigure(TVertex a, TVertex b, TVertex c, TVertex d,
                                              bool pink) {
    const TVertex p = GridPoint(a.x, a.y), q = GridPoint(b.x, b.y), r = GridPoint(c.x, c.y),
                  s = GridPoint(d.x, d.y);
    return AddFigure(TQuadrilatero::ByPoints(p.x, p.y, q.x, q.y, r.x, r.y, s.x, s.y), true, pink);
}

void TLessonArea::FiveShapes(bool filled) {
    const TVertex r = GridPoint(3, 6), c = GridPoint(8, 4), h = GridPoint(16, 3);
    AddFigure(TQuadrilatero::Rectangle(r.x, r.y, 2 * kStep, 6 * kStep), filled);
    AddFigure(new TCerchio(c.x, c.y, 2 * kStep), filled);
    AddFigure(TQuadrilatero::Rhombus(h.x, h.y, 8 * kStep, 4 * kStep), filled);
    // The triangle and quadrilateral helpers create filled figures, so the flag is set again
    // afterwards to follow the argument.
    AddTriangleFigure({8, 10}, {14, 10}, {10, 7}, false)->filled = filled;
    AddQuadFigure({16, 9}, {24, 9}, {22, 6}, {19, 6}, false)->filled = filled;
}

TPunto* TLessonArea::AddPoint(TVertex grid) {
    const TVertex px = GridPoint(grid.x, grid.y);
    TPunto* p = new TPunto(this, px.x, px.y);
    points.Append(p);
    return p;
}

TSegmento* TLessonArea::AddLine(TVertex from, TVertex to) {
    // Two new points are made for each line, so lines that meet do not share an end point.
    TSegmento* s = new TSegmento(this, AddPoint(from), AddPoint(to));
    segments.Append(s);
    return s;
}

void TLessonArea::SetLessonRect(TVertex topLeft, TVertex bottomRight) {
    const TVertex a = GridPoint(topLeft.x, topLeft.y), b = GridPoint(bottomRight.x, bottomRight.y);
    lessonRect = TRect(a.x, a.y, b.x, b.y);
}

void TLessonArea::AddHeight(int apex) {
    // Nothing happens if a height exists already or the points and sides are not there yet, so
    // this belongs after the figure's Build call. The height falls from the given point on side 0,
    // the base; callers check height before measuring it.
    if (height || apex >= points.count || segments.count == 0) return;
    height = new TAltezza(this, PointAt(apex), SegmentAt(0));
}

void TLessonArea::StartAnimation(int kind, int delay) {
    animationKind = kind;
    // The delay given here is the wait before the first step; several step methods then set
    // animationDelay to a pace of their own.
    animationStep = 0;
    animationDelay = delay;
    animationStart = Now();
}

// --- scenes --------------------------------------------------------------------------------

void TLessonArea::BuildLessonScene() {
    // The resets come before the scene is built because the scene methods fill in lessonRect and
    // movingSquare and may start an animation.
    sweepAngle = 0;
    unitCount = 0;
    lessonRect.MakeEmpty();
    movingSquare.MakeEmpty();
    animationStep = 0;
    if (designerState.perimeterMode)
        PerimeterScene();
    else
        AreaScene();
    // The clock is started again so that the time spent building the scene does not shorten the
    // first wait.
    animationStart = Now();
}

void TLessonArea::PerimeterScene() {
    const int step = lessonStep;
    switch (figureType) {
    case kPerimTriangle:
        if (step <= 2) {
            FiveShapes(false);
        } else if (step == 5) {
            BuildTriangle({2, 9}, {17, 9}, {8, 1});
            StartAnimation(kAnimWalkSides, 600);
        } else {
            AddLine({2, 6}, {17, 6});
        }
        break;
    case kPerimRectangle:
        BuildQuadrilateral({2, 9}, {17, 9}, {17, 3}, {2, 3});
        StartAnimation(kAnimWalkSides, 600);
        break;
    case kPerimSquare:
    case kFigRhombus:
    case kFigPentagon:
    case kFigHexagon:
        if (figureType == kPerimSquare)
            BuildQuadrilateral({6, 9}, {14, 9}, {14, 1}, {6, 1});
        else if (figureType == kFigRhombus)
            BuildQuadrilateral({2, 6}, {9, 10}, {16, 6}, {9, 2});
        else if (figureType == kFigPentagon)
            BuildRegularPolygon(5, 10, 10, 5);
        else
            BuildRegularPolygon(5, 9, 9, 6);
        // Step 1 walks round the sides. Later steps measure them at once, because the
        // multiplication in PerimeterOverlay takes lengthTenths from side 0.
        if (step == 1)
            StartAnimation(kAnimWalkSides, 600);
        else
            MeasureAll();
        break;
    case kFigParallelogram:
        BuildQuadrilateral({2, 9}, {14, 9}, {18, 2}, {6, 2});
        StartAnimation(kAnimWalkSides, 600);
        break;
    case kFigTrapezium:
        BuildQuadrilateral({2, 8}, {18, 8}, {11, 4}, {5, 4});
        StartAnimation(kAnimWalkSides, 600);
        break;
    case kFigCircle:
        // WalkSidesStep reads this flag to end on the radius alone instead of a total of the
        // sides.
        circleExercise = true;
        if (step == 1) {
            // In step 1 there is just the radius; CircumferenceStep draws the growing circle round
            // its first end. The later steps have the finished circle as an object.
            AddLine({7, 6}, {11, 6});
            sweepAngle = 0;
            StartAnimation(kAnimCircumference, 100);
        } else {
            BuildCircle({7, 6}, {11, 6});
            if (step == 3) StartAnimation(kAnimWalkSides, 600);
            if (step == 4) MeasureSegment(SegmentAt(0), designerState.decimalMeasures);
        }
        break;
    default:
        break;
    }
}

void TLessonArea::AreaScene() {
    const int step = lessonStep;
    switch (figureType) {
    case kAreaRectangle:
        if (step <= 2) {
            FiveShapes(true);
            break;
        }
        // The rectangle is 6 by 4 units. The count of 24 and the measures 60 and 40 in AreaOverlay
        // are written out there, so a change of size must be made in both places.
        BuildQuadrilateral({3, 8}, {9, 8}, {9, 4}, {3, 4});
        SetLessonRect({3, 4}, {9, 8});
        if (step == 3) {
            // A square of one unit in the top left corner is where counting starts. Step 6 uses a
            // whole row in the same variable, which SweepRowsStep moves down.
            movingSquare =
                TRect(lessonRect.x1, lessonRect.y1, lessonRect.x1 + kStep, lessonRect.y1 + kStep);
            StartAnimation(kAnimCountSquares, 2400);
        } else if (step == 6) {
            movingSquare =
                TRect(lessonRect.x1, lessonRect.y1, lessonRect.x2, lessonRect.y1 + kStep);
            StartAnimation(kAnimSweepRows, 600);
        } else if (step == 7) {
            StartAnimation(kAnimMeasureTwo, 600);
        } else if (step == 13) {
            StartAnimation(kAnimFormula, 2400);
        } else if (step == 14) {
            MeasureSegment(SegmentAt(0), designerState.decimalMeasures);
            MeasureSegment(SegmentAt(1), designerState.decimalMeasures);
        }
        break;
    case kAreaSquare:
        // The sides of 5 units match the count of 25 and the measure 50 used by AreaOverlay.
        BuildQuadrilateral({4, 9}, {9, 9}, {9, 4}, {4, 4});
        SetLessonRect({4, 4}, {9, 9});
        if (step == 1) {
            movingSquare =
                TRect(lessonRect.x1, lessonRect.y1, lessonRect.x1 + kStep, lessonRect.y1 + kStep);
            StartAnimation(kAnimCountSquares, 2400);
        } else if (step == 3) {
            movingSquare =
                TRect(lessonRect.x1, lessonRect.y1, lessonRect.x2, lessonRect.y1 + kStep);
            StartAnimation(kAnimSweepRows, 600);
        } else if (step == 4) {
            StartAnimation(kAnimMeasureTwo, 600);
        } else if (step == 9) {
            StartAnimation(kAnimFormula, 2400);
        } else if (step == 10) {
            MeasureSegment(SegmentAt(0), designerState.decimalMeasures);
        }
        break;
    case kAreaTriangle:
        AreaTriangleScene();
        break;
    case kFigParallelogram:
        AreaParallelogramScene();
        break;
    case kFigRhombus:
        AreaRhombusScene();
        break;
    case kFigTrapezium:
        AreaTrapeziumScene();
        break;
    case kFigCircle: {
        circleExercise = true;
        BuildCircle({7, 7}, {11, 7});
        SetLessonRect({3, 3}, {11, 11});
        const TVertex c = GridPoint(7, 7);
        AddFigure(new TCerchio(c.x, c.y, 4 * kStep));
        if (step == 5) StartAnimation(kAnimFormula, 2400);
        if (step == 6) MeasureSegment(SegmentAt(0), designerState.decimalMeasures);
        break;
    }
    case kFigPentagon:
    case kFigHexagon: {
        const bool pentagon = figureType == kFigPentagon;
        if (pentagon) {
            BuildRegularPolygon(5, 9, 9, 5);
            SetLessonRect({3, 3}, {11, 9});
        } else {
            BuildRegularPolygon(5, 8, 9, 6);
            SetLessonRect({3, 3}, {10, 9});
        }
        // The filled polygon round the same centre: circumradius and apothem of the sides
        // of 4 and 3 cm.
        const TVertex base = GridPoint(0, 9);
        // The centre lies above the middle of the base: for the pentagon the base runs from 5 to
        // 9, middle 7, and for the hexagon from 5 to 8, middle 6.5 or 130 pixels. The height above
        // the base is the apothem, 55 pixels for the pentagon and 52 for the hexagon.
        const int cx = pentagon ? gx0 + 7 * kStep : gx0 + RoundNearest(6.5 * kStep);
        const int cy = base.y - RoundNearest(kStep * (pentagon ? 2.752 : 2.598));
        TFiguraGeometrica* f =
            AddFigure(new TPoligono(cx, cy, pentagon ? 65 : 60, pentagon ? 5 : 6));
        f->thin = true;
        f->outlineColour = kLightCyan;
        if (step == 5) StartAnimation(kAnimFormula, 2400);
        // Side 2 is also the one FormulaObjects picks for the polygons, so the label stays on the
        // side measured in the animation.
        if (step == 6) MeasureSegment(SegmentAt(2), designerState.decimalMeasures);
        break;
    }
    default:
        break;
    }
}

void TLessonArea::AreaTriangleScene() {
    const int step = lessonStep;
    TFiguraGeometrica* lesson = AddTriangleFigure({2, 9}, {12, 9}, {5, 5}, false);
    if (step == 5) {
        // The copy goes 10 units right and 4 up, to (12, 5), (22, 5), (15, 1). Step 6 starts with
        // that triangle already cut in two along its height at x 15, so the pieces take over
        // exactly where the copy stopped.
        AddTriangleFigure({2, 9}, {12, 9}, {5, 5}, true)->StartMove(10 * kStep, -4 * kStep, 0);
    } else if (step == 6) {
        AddTriangleFigure({12, 5}, {15, 5}, {15, 1}, true)->StartMove(-3 * kStep, 0, 0);
        AddTriangleFigure({15, 5}, {22, 5}, {15, 1}, true);
    } else if (step == 7) {
        TFiguraGeometrica* left = AddTriangleFigure({9, 5}, {12, 5}, {12, 1}, true);
        TFiguraGeometrica* right = AddTriangleFigure({15, 5}, {22, 5}, {15, 1}, true);
        left->MakeRotationBounds();
        right->MakeRotationBounds();
        // Half a turn and this shift fill the empty corners beside the first triangle. The left
        // piece covers x 9 to 12 and y 1 to 5 and ends on x 2 to 5 and y 5 to 9, which is where
        // steps 8 to 10 draw it; the right piece ends on x 5 to 12. Together the three make a
        // rectangle of 10 by 4.
        left->StartMove(-7 * kStep, 4 * kStep, 180);
        right->StartMove(-10 * kStep, 4 * kStep, 180);
    } else if (step >= 8 && step <= 10) {
        AddTriangleFigure({2, 5}, {2, 9}, {5, 5}, true);
        AddTriangleFigure({5, 5}, {12, 5}, {12, 9}, true);
    }
    if (step >= 5 && step <= 10) {
        if (step <= 7) StartAnimation(kAnimMovePieces, 100);
        // Steps 5 to 9 show loose pieces only. Step 10 goes on, because it needs the real triangle
        // to draw the height inside the rectangle.
        if (step != 10) return;
    }
    if (step < 5 || step > 10) lesson->thin = true;
    BuildTriangle({2, 9}, {12, 9}, {5, 5});
    SetLessonRect({2, 5}, {12, 9});
    if (step == 3 || step == 4 || step >= 10) AddHeight(2);
    if (step == 12) StartAnimation(kAnimFormula, 2400);
    if (step == 13) {
        MeasureSegment(SegmentAt(0), designerState.decimalMeasures);
        if (height) MeasureSegment(height, designerState.decimalMeasures);
    }
}

void TLessonArea::AreaParallelogramScene() {
    const int step = lessonStep;
    if (step >= 3 && step <= 5) {
        AddQuadFigure({4, 9}, {10, 9}, {12, 3}, {4, 3}, false);
        if (step == 3) {
            // Moving the cut triangle 8 units right puts it at (10, 9), (12, 9), (12, 3), the
            // place where steps 4 and 5 draw it. The result is a rectangle of 8 by 6 with the
            // parallelogram's base and height.
            AddTriangleFigure({2, 9}, {4, 9}, {4, 3}, true)->StartMove(8 * kStep, 0, 0);
            StartAnimation(kAnimMovePieces, 100);
        } else {
            AddTriangleFigure({10, 9}, {12, 9}, {12, 3}, true);
        }
        return;
    }
    BuildQuadrilateral({2, 9}, {10, 9}, {12, 3}, {4, 3});
    SetLessonRect({2, 3}, {12, 9});
    AddQuadFigure({2, 9}, {10, 9}, {12, 3}, {4, 3}, false)->thin = true;
    // Steps 3 to 5 have returned by now, so the height is missing in step 1 alone.
    if (step == 2 || step >= 6) AddHeight(3);
    if (step == 7) StartAnimation(kAnimFormula, 2400);
    if (step == 8) {
        MeasureSegment(SegmentAt(0), designerState.decimalMeasures);
        if (height) MeasureSegment(height, designerState.decimalMeasures);
    }
}

void TLessonArea::AreaRhombusScene() {
    const int step = lessonStep;
    const TVertex c = GridPoint(7, 7);
    if (step >= 8 && step <= 10) {
        // The rectangle round the rhombus, first in the list so that it is drawn beneath.
        AddFigure(TQuadrilatero::Rectangle(c.x, c.y, 10 * kStep, 6 * kStep), true, true);
    }
    TFiguraGeometrica* lesson = AddFigure(TQuadrilatero::Rhombus(c.x, c.y, 10 * kStep, 6 * kStep));
    // The copy's four quarters: the corner of each, and which way "out" is.
    static const TVertex kQuarter[4][3] = {{{19, 7}, {14, 7}, {19, 4}},
                                           {{19, 7}, {24, 7}, {19, 4}},
                                           {{19, 7}, {14, 7}, {19, 10}},
                                           {{19, 7}, {24, 7}, {19, 10}}};
    static const TVertex kOut[4] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    if (step == 5) {
        // The copy travels 12 units to a centre of (19, 7), which is the common corner of the four
        // quarters used in the next steps.
        AddFigure(TQuadrilatero::Rhombus(c.x, c.y, 10 * kStep, 6 * kStep), true, true)
            ->StartMove(12 * kStep, 0, 0);
        StartAnimation(kAnimMovePieces, 100);
        return;
    }
    if (step == 6 || step == 7) {
        for (int q = 0; q < 4; ++q) {
            TFiguraGeometrica* f =
                AddTriangleFigure(kQuarter[q][0], kQuarter[q][1], kQuarter[q][2], true);
            if (step == 6) {
                // Each quarter moves one unit sideways and one up or down, away from the centre,
                // so that the cut becomes visible.
                f->StartMove(kOut[q].x * kStep, kOut[q].y * kStep, 0);
            } else {
                // Step 7 begins with the quarters already apart, as step 6 left them, because the
                // figures are built anew for each step.
                f->MoveTo(f->originX + kOut[q].x * kStep, f->originY + kOut[q].y * kStep);
                f->MakeRotationBounds();
                // The distances differ because the quarters were pushed apart. A left one covers x
                // 13 to 18 and moves 11 to reach 2 to 7; a right one covers 20 to 25 and moves 13
                // to reach 7 to 12. After half a turn their right angles sit in the corners of the
                // 10 by 6 rectangle round the rhombus.
                const int left = kOut[q].x < 0 ? 11 : 13;
                f->StartMove(-left * kStep, -kOut[q].y * kStep, 180);
            }
        }
        StartAnimation(kAnimMovePieces, 100);
        return;
    }
    if (step >= 8 && step <= 10) {
        if (step == 10) {
            // The diagonals are plain lines here, so they are segments 0 and 1;
            // DrawLessonHighlights counts on that in step 10.
            AddLine({12, 7}, {2, 7});
            AddLine({7, 10}, {7, 4});
        }
        return;
    }
    lesson->thin = true;
    SetLessonRect({2, 4}, {12, 10});
    BuildQuadrilateral({2, 7}, {7, 10}, {12, 7}, {7, 4});
    if (step >= 2) AddDiagonals();
    if (step == 12) StartAnimation(kAnimFormula, 2400);
    // The four sides come first and the diagonals after them, at indices 4 and 5. The check covers
    // the case in which they were not added.
    if (step == 13 && segments.count >= 6) {
        for (int i = 4; i <= 5; ++i) {
            // The diagonals cross at their middles, so labels placed there would land on each
            // other.
            SegmentAt(i)->labelAtThreeQuarters = true;
            MeasureSegment(SegmentAt(i), designerState.decimalMeasures);
        }
    }
}

void TLessonArea::AreaTrapeziumScene() {
    const int step = lessonStep;
    TFiguraGeometrica* lesson = AddQuadFigure({2, 8}, {12, 8}, {7, 4}, {4, 4}, false);
    if (step >= 5 && step <= 10) {
        TFiguraGeometrica* copy = AddQuadFigure({2, 8}, {4, 4}, {7, 4}, {12, 8}, true);
        if (step == 5) {
            copy->StartMove(12 * kStep, 0, 0);
            StartAnimation(kAnimMovePieces, 100);
        } else if (step == 6) {
            // Step 6 starts from the end of step 5, 12 units to the right, then turns the copy
            // round and brings it back 7.
            copy->MoveTo(copy->originX + 12 * kStep, copy->originY);
            copy->MakeRotationBounds();
            copy->StartMove(-7 * kStep, 0, 180);
            StartAnimation(kAnimMovePieces, 100);
        } else {
            copy->MakeRotationBounds();
            copy->rotation = 180;
            // 12 right and 7 back leave the turned copy 5 units from its start, on x 7 to 17. Its
            // short side now continues the long base, so the joined parallelogram runs from 2 to
            // 15 along the bottom: 10 + 3 = 13 units.
            copy->MoveTo(copy->originX + 5 * kStep, copy->originY);
            if (step >= 9) {
                // The two lines mark the parts of that base, 10 units for the major base and 3 for
                // the minor one. They are segments 0 and 1 for the highlights.
                AddLine({2, 8}, {12, 8});
                AddLine({12, 8}, {15, 8});
            }
            if (step == 10) AddLine({4, 4}, {4, 8});
        }
        return;
    }
    lesson->thin = true;
    SetLessonRect({2, 4}, {12, 8});
    BuildQuadrilateral({2, 8}, {12, 8}, {7, 4}, {4, 4});
    if (step >= 11) AddHeight(3);
    if (step == 12) StartAnimation(kAnimFormula, 2400);
    if (step == 13) {
        MeasureSegment(SegmentAt(0), designerState.decimalMeasures);
        MeasureSegment(SegmentAt(2), designerState.decimalMeasures);
        if (height) MeasureSegment(height, designerState.decimalMeasures);
    }
}

// --- marks over the scene ------------------------------------------------------------------

void TLessonArea::ShowCount(int n) {
    if (!theScreen) return;
    TScreen& scr = *theScreen;
    // Redrawing the grid in the box wipes out the previous number, which would otherwise show
    // through the new one.
    DrawGrid(kCountBox.x1, kCountBox.y1, kCountBox.x2, kCountBox.y2, kWhite);
    scr.AddDirty(kCountBox.x1, kCountBox.y1, kCountBox.x2, kCountBox.y2);
    char text[16];
    std::snprintf(text, sizeof text, "%d", n);
    // The font and alignment belong to the shared screen, so they are put back after the text; the
    // pen is left black.
    TFont* const oldFont = scr.font;
    const int oldH = scr.textAlignH, oldV = scr.textAlignV;
    scr.SetFont(theDefaultFont);
    scr.SetPen(kBlack);
    scr.SetTextAlign(kAlignRight, kAlignTop);
    scr.DrawText(350, 190, text);
    scr.SetFont(oldFont);
    scr.SetTextAlign(oldH, oldV);
}

void TLessonArea::DrawLessonOverlay() {
    if (designerState.perimeterMode)
        PerimeterOverlay();
    else
        AreaOverlay();
}

void TLessonArea::PerimeterOverlay() {
    const int step = lessonStep;
    switch (figureType) {
    case kPerimTriangle:
        if ((step == 3 || step == 4) && points.count >= 2) {
            DrawRuler(*PointAt(0), *PointAt(1));
            if (step == 4 && theScreen) {
                // The line starts 2 units, or 40 pixels, from gx0, so the strip from 41 to 59 lies
                // within the first unit of the ruler.
                theScreen->FillRect(gx0 + 41, gy0 + 126, gx0 + 59, gy0 + 140, kYellow);
                theScreen->AddDirty(gx0 + 41, gy0 + 126, gx0 + 59, gy0 + 140);
            }
        }
        break;
    case kPerimSquare:
    case kFigRhombus:
    case kFigPentagon:
    case kFigHexagon:
        if (step == 2 && segments.count > 0)
            ShowColumnProduct(FormulaFigure(), 550, 130, SegmentAt(0)->lengthTenths,
                              segments.count);
        break;
    case kFigCircle:
        // The radius is 4 units, passed as 40 tenths. The last argument is unused in the circle
        // exercise, which multiplies by 6,28.
        if (step == 4) ShowColumnProduct(FormulaFigure(), 550, 130, 40, 0);
        break;
    default:
        break;
    }
}

void TLessonArea::AreaOverlay() {
    const int step = lessonStep;
    auto grid = [this](int fill) {
        // lessonRect is empty in scenes that set none, and then no grid is drawn.
        if (!lessonRect.Empty())
            DrawGrid(lessonRect.x1, lessonRect.y1, lessonRect.x2, lessonRect.y2, fill);
    };
    auto words = [](int type, int x, int highlight) {
        ShowFormulaCard(type, x, 110, highlight, 0, 0, 0, 1);
    };
    switch (figureType) {
    case kAreaRectangle:
        if (step < 3) break;
        if (step == 4 || step == 8) {
            grid(kBlue);
            if (step == 4) ShowCount(24);
            if (step == 8) ShowColumnProduct(FormulaFigure(), 450, 170, 60, 4);
        } else {
            grid(kLightCyan);
            // Step 9 marks the heading, 10 the base and 11 the height; DrawLessonHighlights lights
            // side 0 and side 1 in steps 10 and 11 to match. Later steps give numbers beyond the
            // last part, so nothing is red.
            if (step >= 9) words(kAreaRectangle, 140, step - 8);
            if (step == 14) ShowFormulaCard(kAreaRectangle, 360, 170, 3, 60, 40, 0, 2);
        }
        break;
    case kAreaSquare:
        if (step == 2 || step == 5) {
            grid(kBlue);
            if (step == 2) ShowCount(25);
            if (step == 5) ShowColumnProduct(FormulaFigure(), 450, 170, 50, 5);
        } else {
            grid(kLightCyan);
            if (step >= 6) words(kAreaSquare, 140, step - 5);
            if (step == 10) ShowFormulaCard(kAreaSquare, 360, 170, 3, 50, 50, 0, 2);
        }
        break;
    case kAreaTriangle:
        if (step <= 4) {
            grid(kNoFill);
            // Steps 1 and 2 mark the heading and the base. Step 3 gives 4, which marks nothing
            // while the height is first shown, and step 4 gives 3, the height's word.
            words(kAreaTriangle, 140, step <= 2 ? step : 7 - step);
        } else if (step == 9 || step == 10) {
            words(kAreaRectangle, 140, 0);
        } else if (step >= 11) {
            words(kAreaTriangle, 140, 0);
            if (step == 13) ShowFormulaCard(kAreaTriangle, 360, 170, 3, 100, 40, 0, 2);
        }
        break;
    case kFigParallelogram:
        if (step == 5) {
            words(kAreaRectangle, 140, 0);
        } else if (step < 3 || step > 5) {
            grid(kNoFill);
            // Step 1 gives 1, the heading; step 2 gives 5 and later steps more, which match no
            // part and leave the formula black.
            words(kFigParallelogram, 140, step * 4 - 3);
            if (step == 8) ShowFormulaCard(kFigParallelogram, 360, 170, 3, 80, 60, 0, 2);
        }
        break;
    case kFigRhombus:
        if (step == 9 || step == 10) words(kAreaRectangle, 140, 0);
        if (step < 5 || step > 10) {
            grid(kNoFill);
            // Step 1 marks the heading and step 2 gives 5, no part at all; steps 3 and 4 give 2
            // and 3, the major and the minor diagonal. From step 11 on the number is too high to
            // mark anything.
            words(kFigRhombus, 140, step < 3 ? step * 4 - 3 : step - 1);
            if (step == 13) ShowFormulaCard(kFigRhombus, 360, 170, 3, 100, 60, 0, 2);
        }
        break;
    case kFigTrapezium:
        if (step >= 8 && step <= 10) words(kFigParallelogram, 120, 0);
        if (step < 5 || step > 10) {
            grid(kNoFill);
            words(kFigTrapezium, 120, step < 3 ? step * 4 - 3 : step - 1);
            // Highlight 5 is needed here, not 3 as for the other figures, because the trapezium's
            // card has two more lines.
            if (step == 13) ShowFormulaCard(kFigTrapezium, 360, 170, 5, 100, 30, 40, 2);
        }
        break;
    case kFigCircle:
    case kFigPentagon:
    case kFigHexagon:
        grid(kNoFill);
        words(figureType, 140, step == 1 ? 1 : step == 3 ? 3 : 0);
        if (step == 6)
            ShowFormulaCard(figureType, 340, 170, 3, figureType == kFigHexagon ? 30 : 40, 0, 0, 2);
        break;
    default:
        break;
    }
}

void TLessonArea::DrawLessonHighlights() {
    if (designerState.perimeterMode || figureType < 1 || figureType > 6) return;
    const int step = lessonStep;
    // b serves as two bits for steps 2 to 4: it is 3, then 2, then 1. Both parts are lit first,
    // then the major one alone (bit 2), then the minor one alone (bit 1), in line with the words
    // marked by AreaOverlay.
    const int b = 5 - step;
    auto light = [this](int i) {
        // An index beyond the segments of the scene is ignored.
        if (i < segments.count) SegmentAt(i)->PaintHighlighted();
    };
    switch (figureType) {
    case kAreaRectangle:
        if (step == 10) light(0);
        if (step == 11) light(1);
        break;
    case kAreaSquare:
        if (step == 7) light(0), light(1);
        break;
    case kAreaTriangle:
        if (step == 2) light(0);
        break;
    case kFigRhombus:
        if (step >= 2 && step <= 4) {
            if (b & 1) light(5);
            if (b & 2) light(4);
        }
        if (step == 10) {
            light(0);
            light(1);
            // The rectangle's sides as long as the diagonals, in the same red.
            if (theScreen) {
                theScreen->SetPen(kRed);
                const TVertex top = GridPoint(12, 4), low = GridPoint(12, 10),
                              left = GridPoint(2, 10);
                ThickLine(top.x, top.y, low.x, low.y);
                ThickLine(left.x, left.y, low.x, low.y);
            }
        }
        break;
    case kFigTrapezium:
        if (step >= 2 && step <= 4) {
            if (b & 2) light(0);
            if (b & 1) light(2);
        }
        if (step == 9 || step == 10) light(0);
        if (step == 9) light(1);
        break;
    default:
        break;
    }
}

// --- animations ----------------------------------------------------------------------------

void TLessonArea::LessonIdle() {
    // The range test relies on kAnimWalkSides and kAnimMeasureTwo being the first and last kinds
    // of the enum.
    if (animationKind < kAnimWalkSides || animationKind > kAnimMeasureTwo) return;
    if (!Elapsed(animationStart, Uint32(animationDelay))) return;
    switch (animationKind) {
    case kAnimWalkSides:
        WalkSidesStep();
        break;
    case kAnimCircumference:
        CircumferenceStep();
        break;
    case kAnimCountSquares:
        CountSquaresStep();
        break;
    case kAnimSweepRows:
        SweepRowsStep();
        break;
    case kAnimFormula:
        FormulaStep();
        break;
    case kAnimMovePieces:
        MovePiecesStep();
        break;
    case kAnimMeasureTwo:
        MeasureTwoStep();
        break;
    }
    // The wait is counted from the end of a step, so a slow redraw does not make the next step
    // follow at once.
    animationStart = Now();
}

void TLessonArea::MeasureWithRuler(TSegmento* s) {
    if (!s) return;
    // The end with the smaller x goes first, so the ruler runs from left to right whichever way
    // the side was built.
    if (s->a->x <= s->b->x)
        DrawRuler(*s->a, *s->b);
    else
        DrawRuler(*s->b, *s->a);
    MeasureSegment(s, designerState.decimalMeasures);
}

void TLessonArea::PaintObjects() {
    // Segments are painted before points so that the points stay visible on the ends of the lines.
    for (TElement* e = segments.First(); e; e = e->next)
        static_cast<TOggetto*>(e)->Paint();
    for (TElement* e = points.First(); e; e = e->next)
        static_cast<TOggetto*>(e)->Paint();
}

void TLessonArea::WalkSidesStep() {
    if (animationStep >= kAnimationDone) return;
    const int n = segments.count;
    const int k = animationStep;
    // The step number runs through four phases whose lengths depend on the number of sides. With 4
    // sides, steps 0 to 3 light one side after the other, 4 to 7 flash them together, 8 to 11
    // measure them while the addition grows, and 12 writes the total.
    if (k < n) {
        if (k > 0) SegmentAt(k - 1)->Paint();
        SegmentAt(k)->PaintHighlighted();
    } else if (k < n + 4) {
        for (int i = 0; i < n; ++i)
            if ((k - n) % 2 == 0)
                SegmentAt(i)->PaintHighlighted();
            else
                SegmentAt(i)->Paint();
        animationDelay = 300;
    } else if (k < 2 * n + 4) {
        const int i = k - n - 4;
        // The full redraw removes the previous ruler. Measuring comes before the addition so that
        // the side just measured is part of it.
        Draw();
        MeasureWithRuler(SegmentAt(i));
        ShowColumnSum(FormulaFigure(), i + 1);
        animationDelay = 2400;
    } else {
        Draw();
        // Count 0 asks for the total of all sides. The circle has only its radius to show, so it
        // asks for one number and gets no total.
        ShowColumnSum(FormulaFigure(), circleExercise ? 1 : 0);
        animationStep = kAnimationDone;
        return;
    }
    ++animationStep;
}

void TLessonArea::CircumferenceStep() {
    // The angle takes the values 0, 10 and so on up to 360; the next one, 370, ends the animation
    // after the closed circle has been drawn.
    if (sweepAngle >= 361 || segments.count == 0 || !theScreen) return;
    TScreen& scr = *theScreen;
    DrawGrid(kSweepBox.x1, kSweepBox.y1, kSweepBox.x2, kSweepBox.y2, kWhite);
    scr.AddDirty(kSweepBox.x1, kSweepBox.y1, kSweepBox.x2, kSweepBox.y2);
    const TSegmento* radius = SegmentAt(0);
    const int cx = radius->a->x, cy = radius->a->y;
    // The horizontal distance alone is enough because this scene's radius is a level line.
    const int r = std::abs(radius->b->x - radius->a->x);
    auto at = [&](int degrees) {
        const double t = degrees * M_PI / 180.0;
        return TVertex{cx + RoundNearest(r * std::cos(t)), cy + RoundNearest(r * std::sin(t))};
    };
    scr.SetPen(kBlue);
    TVertex from = at(0);
    // The box has been cleared, so the arc is drawn again from 0 in chords of 2 degrees. The angle
    // is a multiple of 10, so the last chord ends exactly at the tip of the radius.
    for (int d = 2; d <= sweepAngle; d += 2) {
        const TVertex to = at(d);
        ThickLine(from.x, from.y, to.x, to.y);
        from = to;
    }
    const TVertex end = at(sweepAngle);
    scr.SetPen(kDarkGreen);
    ThickLine(cx, cy, end.x, end.y);
    // Red discs on the centre and on the point the radius has reached.
    for (const TVertex& p : {TVertex{cx, cy}, end}) {
        scr.FillRect(p.x - 1, p.y - 2, p.x + 1, p.y + 2, kRed);
        scr.FillRect(p.x - 2, p.y - 1, p.x + 2, p.y + 1, kRed);
    }
    sweepAngle += 10;
}

void TLessonArea::CountSquaresStep() {
    if (movingSquare.Empty() || lessonRect.Empty() || !theScreen) return;
    TScreen& scr = *theScreen;
    // The fill stays one pixel inside the square, so the grid lines around it survive and the
    // squares remain countable.
    scr.FillRect(movingSquare.x1 + 1, movingSquare.y1 + 1, movingSquare.x2 - 1, movingSquare.y2 - 1,
                 kBlue);
    scr.AddDirty(movingSquare.x1, movingSquare.y1, movingSquare.x2, movingSquare.y2);
    PaintObjects();
    if (movingSquare.x2 + kStep <= lessonRect.x2) {
        movingSquare.x1 += kStep;
        movingSquare.x2 += kStep;
    } else {
        movingSquare.x1 = lessonRect.x1;
        movingSquare.x2 = lessonRect.x1 + kStep;
        movingSquare.y1 += kStep;
        movingSquare.y2 += kStep;
        // An empty square is the end mark: the first test of this method then returns at once. In
        // the 6 by 4 rectangle that happens after 24 squares.
        if (movingSquare.y2 > lessonRect.y2) movingSquare.MakeEmpty();
    }
    ++unitCount;
    ShowCount(unitCount);
    animationDelay = 600;
}

void TLessonArea::SweepRowsStep() {
    if (movingSquare.Empty() || lessonRect.Empty()) return;
    // The whole area is made light again before one row is filled, so the previous row does not
    // stay blue.
    DrawGrid(lessonRect.x1, lessonRect.y1, lessonRect.x2, lessonRect.y2, kLightCyan);
    DrawGrid(movingSquare.x1, movingSquare.y1, movingSquare.x2, movingSquare.y2, kBlue);
    if (theScreen) theScreen->AddDirty(lessonRect.x1, lessonRect.y1, lessonRect.x2, lessonRect.y2);
    PaintObjects();
    movingSquare.y1 += kStep;
    movingSquare.y2 += kStep;
    // After the last row the band returns to the top, so this animation repeats until another
    // scene is built.
    if (movingSquare.y2 > lessonRect.y2) {
        movingSquare.y1 = lessonRect.y1;
        movingSquare.y2 = lessonRect.y1 + kStep;
    }
    animationDelay = 600;
}

int TLessonArea::FormulaObjects(TSegmento* objects[3]) {
    objects[0] = objects[1] = objects[2] = nullptr;
    auto seg = [this](int i) { return i < segments.count ? SegmentAt(i) : nullptr; };
    switch (figureType) {
    case kFigRhombus:
        // The order must be that of the numbers a, b, c on the formula card: here the major
        // diagonal, then the minor one.
        objects[0] = seg(4);
        objects[1] = seg(5);
        for (int i = 0; i < 2; ++i)
            if (objects[i]) objects[i]->labelAtThreeQuarters = true;
        break;
    case kFigTrapezium:
        objects[0] = seg(0);
        objects[1] = seg(2);
        objects[2] = height;
        break;
    case kFigCircle:
        objects[0] = seg(0);
        break;
    case kFigPentagon:
    case kFigHexagon:
        objects[0] = seg(2);
        break;
    default:
        objects[0] = seg(0);
        // Triangle and parallelogram pair the base with their height; rectangle and square have
        // none and use the neighbouring side.
        objects[1] = height ? height : seg(1);
        break;
    }
    int n = 0;
    // Counting stops at the first missing object, so the result is the number of measures that can
    // be taken in sequence.
    while (n < 3 && objects[n])
        ++n;
    return n;
}

void TLessonArea::FormulaStep() {
    if (animationStep >= kAnimationDone) return;
    TSegmento* objects[3];
    const int count = FormulaObjects(objects);
    const int x = FormulaX(figureType);
    const bool trapezium = figureType == kFigTrapezium;
    auto card = [&](int highlight) {
        // Lengths are read when the card is drawn, which is why an object has to be measured
        // before the card that shows it.
        const int a = objects[0] ? objects[0]->lengthTenths : 0;
        const int b = objects[1] ? objects[1]->lengthTenths : 0;
        const int c = objects[2] ? objects[2]->lengthTenths : 0;
        ShowFormulaCard(figureType, x, 170, highlight, a, b, c, 2);
    };
    int& k = animationStep;
    // The measures one after the other: the square's sides are one measure, and only the
    // trapezium has a third.
    const bool measure =
        k < count && (k == 0 || (k == 1 && figureType != kAreaSquare) || (k == 2 && trapezium));
    if (measure) {
        Draw();
        MeasureWithRuler(objects[k]);
        card(k + 1);
    } else {
        // With the measures done, k jumps to the number of the card to show. A rectangle shows 1,
        // 2, 3 and a square 1, 3. A trapezium with its three objects shows 1, 2, 3, 4 and then 6,
        // which like 5 brings out all its lines.
        k = std::max(k, 3) + (count >= 3 ? 1 : 0);
        Draw();
        if (trapezium && k == 4 && objects[2]) MeasureWithRuler(objects[2]);
        card(k);
        // The trapezium's card 4 shows just the height, so one more step is needed for the area;
        // the other figures finish here.
        if (!(trapezium && k <= 4)) {
            k = kAnimationDone;
            return;
        }
    }
    ++k;
}

void TLessonArea::MovePiecesStep() {
    for (TElement* e = lessonFigures.First(); e; e = e->next) {
        TFiguraGeometrica* f = static_cast<TFiguraGeometrica*>(e);
        // The order matters: the old picture is removed before the figure moves, and the
        // background at the new place is saved before the figure covers it. Otherwise a trail
        // would be left behind.
        f->RestoreBackground();
        f->Idle();
        f->SaveBackground();
        f->Render();
    }
}

void TLessonArea::MeasureTwoStep() {
    if (animationStep >= kAnimationDone) return;
    // Sides 0 and 1 are measured in turn, and the redraw in between takes the earlier ruler away.
    // One last redraw after them leaves the scene without a ruler.
    if (animationStep < 2 && animationStep < segments.count) {
        Draw();
        MeasureWithRuler(SegmentAt(animationStep));
        animationDelay = 2400;
        ++animationStep;
        return;
    }
    Draw();
    animationStep = kAnimationDone;
}
