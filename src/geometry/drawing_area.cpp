/*
 * Owns the objects on the sheet and paints them, and holds the state that the tools, the exercise
 * builders and the lessons share. NewExercise keeps the child's drawing or clears the sheet and
 * fills it for the mode in force; after that, painting, measuring and the formulas work from the
 * same lists and the height. The picks, the dragged object and the hover pointers only borrow
 * objects, so code that deletes one must also let go of it. A change to the objects shows only
 * after a redraw, which HandleEvent can hold back to merge several requests.
 */
#include "geometry/drawing_area.h"

#include "core/clock.h"
#include "data/strings.h"
#include "geometry/figura.h"
#include "geometry/measure.h"
#include "gfx/font.h"
#include "gfx/screen.h"
#include "texts.h"

TDesignerState designerState;
TDrawingHooks drawingHooks;

namespace {
enum { kBlack = 0, kLightGrey = 3, kGold = 5, kWhite = 15 };
} // namespace

TDrawingArea::TDrawingArea(int ax1, int ay1, int ax2, int ay2) : TView(ax1, ay1, ax2, ay2, 0) {
    state &= ~(vsSelectable | vsFramed);
    state |= vsOutlined | vsPressed;
    PublishGrid(Bounds());
    animationStart = Now();
}

TDrawingArea::~TDrawingArea() {
    // The height and the segments point at the points: they go first.
    delete height;
    height = nullptr;
    circles.DeleteAll();
    segments.DeleteAll();
    points.DeleteAll();
}

void TDrawingArea::RedrawArea() {
    // While HandleEvent passes an event to the objects, a request is only noted. If the pointer
    // leaves one point and enters another, both may ask, yet the sheet is drawn once.
    if (gatheringRedraws) {
        redrawGathered = true;
        return;
    }
    Draw();
}

bool TDrawingArea::Inside(int x, int y) const {
    return x >= gx0 && x <= xLimit && y >= gy0 && y <= bottom;
}

TSegmento* TDrawingArea::SegmentBetween(const TPunto* a, const TPunto* b) const {
    for (TElement* e = segments.First(); e; e = e->next) {
        TSegmento* s = static_cast<TSegmento*>(e);
        if ((s->a == a && s->b == b) || (s->a == b && s->b == a)) return s;
    }
    return nullptr;
}

void TDrawingArea::ClearObjects() {
    // Nothing may keep pointing at the objects that go.
    dragged = nullptr;
    firstPick = secondPick = nullptr;
    hoveredPoint = nullptr;
    hoveredSegment = nullptr;
    hoveredCircle = nullptr;
    delete height;
    height = nullptr;
    // Circles and segments refer to points, so the points are deleted after them.
    circles.DeleteAll();
    segments.DeleteAll();
    points.DeleteAll();
    lessonFigures.DeleteAll();
}

void TDrawingArea::SelectTool(int tool) {
    designerState.currentTool = tool;
    dragged = nullptr;
    // The tools share the picks: a point picked with the ruler would otherwise become the start of
    // a pencil segment. Nothing is redrawn here, so a ruler already on the screen stays until the
    // next draw.
    firstPick = secondPick = nullptr;
}

void TDrawingArea::MeasureAll() {
    for (TElement* e = segments.First(); e; e = e->next)
        MeasureSegment(static_cast<TSegmento*>(e), designerState.decimalMeasures);
    if (height) MeasureSegment(height, designerState.decimalMeasures);
}

void TDrawingArea::NewExercise(int type, int step) {
    figureType = type;
    lessonStep = step;
    animationKind = 0;
    circleExercise = false;
    showFormula = false;
    animationDelay = 600;
    dragged = nullptr;
    firstPick = secondPick = nullptr;
    if (!rebuildFigure) {
        // The child's recognised drawing stays and becomes the exercise.
        if (!designerState.perimeterMode && type == kFigRhombus) AddDiagonals();
        // Keeping the drawing holds for one call. The next exercise clears the sheet unless the
        // flag is set to false again.
        rebuildFigure = true;
        return;
    }
    ClearObjects();
    if (designerState.lessonMode)
        BuildLessonScene();
    else if (!designerState.freeDrawing)
        BuildExerciseFigure();
}

TFormulaFigure TDrawingArea::FormulaFigure() {
    TFormulaFigure f;
    f.area = this;
    f.height = height;
    f.figureType = figureType;
    f.perimeterMode = designerState.perimeterMode;
    f.decimalMeasures = designerState.decimalMeasures;
    f.circleExercise = circleExercise;
    return f;
}

int TDrawingArea::Perimeter() {
    // The leading :: reaches the free function of the formulas; without it the name would find
    // this method, which takes no argument.
    return ::Perimeter(FormulaFigure());
}

int TDrawingArea::Area() {
    return ::Area(FormulaFigure());
}

void TDrawingArea::ShowFormulaLines() {
    ::ShowFormulaLines(FormulaFigure());
}

void TDrawingArea::Effect(int offset) {
    if (drawingHooks.playEffect) drawingHooks.playEffect(kToolSoundBookmark, offset);
}

void TDrawingArea::DrawGrid(int gx1, int gy1, int gx2, int gy2, int fill) {
    if (!theScreen) return;
    TScreen& scr = *theScreen;
    if (fill != kNoFill) scr.FillRect(gx1, gy1, gx2, gy2, Uint32(fill));
    scr.SetPen(kLightGrey);
    // Lines are counted from the left edge, so the right edge gets one only when the width is a
    // multiple of the step: from 10 to 65 they fall at 10, 30 and 50.
    for (int x = gx1; x <= gx2; x += kGridStep)
        scr.Line(x, gy1, x, gy2);
    for (int y = gy1; y <= gy2; y += kGridStep)
        scr.Line(gx1, y, gx2, y);
}

void TDrawingArea::ShowTip(int x, int y, int n) {
    if (!theScreen) return;
    TScreen& scr = *theScreen;
    const char* text = GetText(txt::DRAWING_TIP_POINT.section, n);
    TFont* const font = theDefaultFont;
    const int w = TextWidth(font, text) + 10;
    const int h = LineSkip(font) + 5;
    int left, top;
    // The box goes left of the point and above it unless it would come too near the sheet's edge.
    // With w = 60, a point at gx0 + 70 still has it on the left, starting at gx0 + 5; at gx0 + 69
    // it flips to the right.
    const bool right = x < gx0 + 10 + w;
    const bool below = y < gy0 + 10 + h;
    left = right ? x + 5 : x - 5 - w;
    top = below ? y + 5 : y - 5 - h;
    // Right of the point and below it, the box would sit under the pointer's picture.
    if (right && below) left += 32;
    scr.FillRectDirty(left, top, left + w, top + h, kGold);
    scr.SetPen(kBlack);
    scr.Rect(left, top, left + w, top + h);
    TFont* const oldFont = scr.font;
    const int oldH = scr.textAlignH, oldV = scr.textAlignV;
    scr.SetFont(font);
    scr.SetTextAlign(kAlignCenter, kAlignMiddle);
    scr.DrawText(left + w / 2, top + h / 2 - 2, text);
    scr.SetFont(oldFont);
    scr.SetTextAlign(oldH, oldV);
}

void TDrawingArea::AnswerLine() {
    // No null test here: DrawBackground has already returned if there is no screen. The positions
    // are fixed screen pixels and do not follow the view's rectangle.
    TScreen& scr = *theScreen;
    TFont* const oldFont = scr.font;
    const int oldH = scr.textAlignH, oldV = scr.textAlignV;
    scr.SetFont(theDefaultFont);
    scr.SetPen(kBlack);
    scr.SetTextAlign(kAlignLeft, kAlignMiddle);
    const std::string word =
        std::string(GetText(designerState.perimeterMode ? txt::WORD_PERIMETER : txt::WORD_AREA)) +
        " =";
    scr.DrawText(457, 135, word.c_str());
    scr.DrawText(545, 195, "cm");
    if (!designerState.perimeterMode) scr.DrawText(568, 190, "2");
    scr.SetFont(oldFont);
    scr.SetTextAlign(oldH, oldV);
}

void TDrawingArea::DrawBackground() {
    if (!theScreen) return;
    TScreen& scr = *theScreen;
    scr.AddDirty(x1, y1, x2, y2);
    DrawGrid(x1, y1, x2, y2, kWhite);
    scr.SetPen(kBlack);
    scr.Rect(x1, y1, x2, y2);

    if (designerState.lessonMode) {
        for (TElement* e = lessonFigures.First(); e; e = e->next) {
            TFiguraGeometrica* f = static_cast<TFiguraGeometrica*>(e);
            // The background is saved before the figure is painted, so the copy holds what lies
            // beneath it and can later be used to remove it.
            f->SaveBackground();
            f->Render();
        }
        DrawLessonOverlay();
    }

    // Painting runs from back to front: points come last so that the ends of segments do not cover
    // them.
    for (TElement* e = circles.First(); e; e = e->next)
        static_cast<TOggetto*>(e)->Paint();
    if (height) height->Paint();
    for (TElement* e = segments.First(); e; e = e->next)
        static_cast<TOggetto*>(e)->Paint();
    for (TElement* e = points.First(); e; e = e->next)
        static_cast<TOggetto*>(e)->Paint();
    if (designerState.lessonMode) DrawLessonHighlights();

    // Both picks outlive the press that made them, so the ruler is laid again at each redraw until
    // a pick is cleared.
    if (designerState.currentTool == kToolRuler && firstPick && secondPick)
        DrawRuler(*firstPick, *secondPick);

    if (designerState.lessonMode || designerState.designerMode) return;
    if (showFormula)
        ShowFormulaLines();
    else if (!designerState.freeDrawing)
        AnswerLine();
    // Filling the sheet has just painted over the strip where these views lie, so they are drawn
    // after it.
    for (TView* v : overlayViews)
        if (v) v->Draw();
}

void TDrawingArea::Idle() {
    LessonIdle();
}
