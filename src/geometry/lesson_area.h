// The drawing area of the guided lessons: for the perimeter (class 4) or the area (class 5) of
// each figure it builds the scene of a lesson step, draws the step's marks over it (the ruler,
// counters, column sums and products, the formula card) and runs the step's timed animation:
// the sides lit and measured one after the other, a circumference drawn round its centre,
// unit squares counted, a row of squares sweeping down, figures cut and moved, the formula
// written with the measured numbers. Outside a lesson it is the plain drawing area.
#pragma once

#include "geometry/drawing_area.h"
#include "gfx/rect.h"

class TFiguraGeometrica;

// Animations of a lesson step (`animationKind`).
enum {
    kAnimNone = 0,
    kAnimWalkSides = 1,     // light, blink, measure and add the sides
    kAnimCircumference = 2, // draw the circumference round its centre
    kAnimCountSquares = 3,  // count the unit squares one by one
    kAnimSweepRows = 4,     // a row of squares sweeping down
    kAnimFormula = 5,       // the formula written with the measured numbers
    kAnimMovePieces = 6,    // the lesson figures move
    kAnimMeasureTwo = 7,    // measure two sides
};

// animationStep of an animation that has finished.
constexpr int kAnimationDone = 1000;

class TLessonArea : public TDrawingArea {
  public:
    using TDrawingArea::TDrawingArea;

    // A white box at (315, 185)-(355, 225) with n in it.
    void ShowCount(int n);

    int sweepAngle = 0; // degrees of the circumference drawn so far
    int unitCount = 0;  // unit squares counted so far
    TRect lessonRect;   // pixels of the lesson figure's grid rectangle
    TRect movingSquare; // the square or row that animations 3 and 4 move; empty when none

  protected:
    void BuildLessonScene() override;
    void DrawLessonOverlay() override;
    void DrawLessonHighlights() override;
    void LessonIdle() override;

  private:
    void PerimeterScene();
    void AreaScene();
    void AreaTriangleScene();
    void AreaParallelogramScene();
    void AreaRhombusScene();
    void AreaTrapeziumScene();
    void PerimeterOverlay();
    void AreaOverlay();

    // A lesson figure, outlined in dark green and filled in light cyan (or pink for a piece
    // that moves), appended to lessonFigures.
    TFiguraGeometrica* AddFigure(TFiguraGeometrica* f, bool filled = true, bool pink = false);
    TFiguraGeometrica* AddTriangleFigure(TVertex a, TVertex b, TVertex c, bool pink);
    TFiguraGeometrica* AddQuadFigure(TVertex a, TVertex b, TVertex c, TVertex d, bool pink);
    void FiveShapes(bool filled);
    // A point at grid (x, y) and a segment between two such points.
    TPunto* AddPoint(TVertex grid);
    TSegmento* AddLine(TVertex from, TVertex to);
    void SetLessonRect(TVertex topLeft, TVertex bottomRight);
    void AddHeight(int apex);
    void StartAnimation(int kind, int delay);

    // Lays the ruler along the segment from its end with the smaller x and measures it.
    void MeasureWithRuler(TSegmento* s);
    void PaintObjects();

    void WalkSidesStep();
    void CircumferenceStep();
    void CountSquaresStep();
    void SweepRowsStep();
    void FormulaStep();
    void MovePiecesStep();
    void MeasureTwoStep();
    // The objects animation 5 measures, by the figure (up to three).
    int FormulaObjects(TSegmento* objects[3]);
};
