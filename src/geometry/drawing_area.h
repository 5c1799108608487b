// The drawing area: a sheet of centimetre squares on which an exercise builds a triangle, a
// quadrilateral, a circle or a regular polygon for the child to measure, or on which the child
// draws a figure with points and segments. The tools of `designerState.currentTool` work on
// it: the ruler measures a side, the pencil adds points and segments, the eraser deletes, the
// mover carries a point, a segment or a circle, the height tool drops a height onto a side.
// A free drawing is recognised as one of the figures (Classify). Solved exercises show their
// formula lines beside the figure.
#pragma once

#include <SDL.h>

#include "geometry/designer_state.h"
#include "geometry/formula.h"
#include "geometry/object_area.h"
#include "geometry/oggetto.h"
#include "geometry/vertex.h"
#include "gui/view.h"

// What Classify answers besides a figure number (1..6, formula.h).
enum { kNotClosed = 0, kNothingDrawn = 209, kPointsOnOneSpot = 210 };

// The pencil refuses a fifth point with this command (the designer answers it).
constexpr int cmPencilRefused = 3500;

// Most points the pencil adds.
constexpr int kMaxDrawnPoints = 4;

// Sounds of the tools: "take" (a point or segment added, a pick made) and "put down" (a pick
// cleared, something erased or dropped), as (bookmark, offset) of the sound pack.
constexpr int kToolSoundBookmark = 10;
enum { kSoundTake = 4, kSoundPutDown = 5 };

class TFont;

// What the area gets from the designer: a way to play a sound (none: silence), and the small
// digits of the ruler (none: the default font).
struct TDrawingHooks {
    void (*playEffect)(int bookmark, int offset) = nullptr;
    TFont* smallNumbersFont = nullptr;
};
extern TDrawingHooks drawingHooks;

class TDrawingArea : public TView, public TObjectArea {
  public:
    // Publishes the grid of the rectangle; not selectable, not framed, outlined and pressed.
    TDrawingArea(int x1, int y1, int x2, int y2);
    ~TDrawingArea() override;

    void DrawBackground() override;
    void HandleEvent(TEvent& ev) override;
    // The lesson animations (LessonIdle).
    void Idle() override;
    // Draws the view (the objects call this when their hover changes).
    void RedrawArea() override;

    // A new exercise or lesson step of figure `type` (1..9): keeps the child's recognised
    // drawing when rebuildFigure is false, else clears the sheet and builds the exercise
    // figure (nothing in free drawing; the lesson's scene in a lesson).
    void NewExercise(int type, int step);
    // The figure of a free drawing: a figure number (1..6), kNotClosed, kNothingDrawn or
    // kPointsOnOneSpot. A recognised quadrilateral is left in chain order (point i starts
    // segment i; a trapezium's longer parallel side first).
    int Classify();
    // Orders the segments into a chain (each starts where the one before ends) and moves
    // points and segments to the backs of their lists in that order. Needs a closed loop of
    // as many segments as points; does nothing otherwise.
    void OrderChain();

    // The figure as the formulas see it, and its perimeter and area (hundredths).
    TFormulaFigure FormulaFigure();
    int Perimeter();
    int Area();
    void ShowFormulaLines();

    // Builders, in grid coordinates (column 0 is gx0, row 0 is gy0).
    void BuildTriangle(TVertex p1, TVertex p2, TVertex p3);
    void BuildQuadrilateral(TVertex p1, TVertex p2, TVertex p3, TVertex p4);
    void BuildCircle(TVertex centre, TVertex rim);
    // n = 5 or 6; the bottom side from grid (x1, y) to (x2, y).
    void BuildRegularPolygon(int x1, int x2, int y, int n);
    // The rhombus's diagonals (points 0-2 and 1-3) as segments 4 and 5, labelled at three
    // quarters of their length.
    void AddDiagonals();

    // The ruler laid beside the segment AB, with its centimetre ticks and numbers.
    void DrawRuler(const TPunto& a, const TPunto& b);
    // A gold box with text (10, n) beside the point (x, y).
    void ShowTip(int x, int y, int n);
    // Light grey lines every 20 pixels; `fill` is a colour number, or kNoFill.
    static constexpr int kNoFill = 256;
    void DrawGrid(int x1, int y1, int x2, int y2, int fill);

    // Deletes every circle, segment, point, the height and the lesson figures.
    void ClearObjects();
    // Takes tool `tool` (currentTool): drops the dragged object and both picks.
    void SelectTool(int tool);
    // Measures every segment and the height (their labels appear).
    void MeasureAll();

    // Grid node (gx, gy) in pixels, and whether a pixel lies in the drawing limits (gx0..xLimit
    // by gy0..bottom, bounds included).
    TVertex GridPoint(int gx, int gy) const { return {gx0 + kGridStep * gx, gy0 + kGridStep * gy}; }
    bool Inside(int x, int y) const;

    TPunto* PointAt(int index) const { return static_cast<TPunto*>(points.At(index)); }
    TSegmento* SegmentAt(int index) const { return static_cast<TSegmento*>(segments.At(index)); }
    TCirconferenza* CircleAt(int index) const {
        return static_cast<TCirconferenza*>(circles.At(index));
    }
    // The segment with these two ends (either way round), or null.
    TSegmento* SegmentBetween(const TPunto* a, const TPunto* b) const;

    TOggetto* dragged = nullptr; // carried by the mover
    TPunto* firstPick = nullptr;
    TPunto* secondPick = nullptr;
    TAltezza* height = nullptr; // owned, at most one
    TList lessonFigures;        // owned TFiguraGeometrica of the lessons

    // Lesson animation state (the lessons own its meaning).
    int animationKind = 0;
    int animationStep = 0;
    Uint32 animationStart = 0;
    int animationDelay = 600;

    int figureType = 0; // 1..9
    int lessonStep = 0;
    bool circleExercise = false;
    TRect lessonRects[2];
    // Two views of the designer lying over the sheet's right-hand strip (not owned), drawn
    // again after the sheet; either may be null.
    TView* overlayViews[2] = {nullptr, nullptr};
    bool rebuildFigure = true;
    bool showFormula = false;
    int lastChoice[10] = {}; // by figureType (index 0 unused): the table row or variant
    int lastRectWidth = 0, lastRectHeight = 0;

  protected:
    // Lesson scenes, overlays, highlights and animations: nothing here; the lessons fill them.
    virtual void BuildLessonScene() {}
    virtual void DrawLessonOverlay() {}
    virtual void DrawLessonHighlights() {}
    virtual void LessonIdle() {}

  private:
    void BuildExerciseFigure();
    void AnswerLine();
    void RulerTool(const TEvent& ev, bool press);
    void PencilTool(const TEvent& ev, bool press);
    void EraserTool(const TEvent& ev, bool press);
    void MoverTool(const TEvent& ev, bool press);
    void HeightTool(const TEvent& ev, bool press);
    void TipForHovered();
    void ErasePoint(TPunto* p);
    void EraseSegment(TSegmento* s);
    void Effect(int offset);
    TPunto* AddGridPoint(TVertex grid);
    TSegmento* AddSegment(TPunto* a, TPunto* b);

    // While the objects track the pointer, their redraws are gathered into one.
    bool gatheringRedraws = false;
    bool redrawGathered = false;
};
