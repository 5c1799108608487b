/*
 * Supplies what each lesson chapter shows, looked up by chapter number: its main figure, up to
 * three smaller examples, its exercise and the places of its texts in the string table. Figures
 * are built anew on each call. The switches, the exercise table and the index formulas all go by
 * the same numbering from 0, so moving a chapter means changing them all together, along with the
 * texts.
 */
#include "activities/lesson/lesson_chapters.h"

#include "data/strings.h"
#include "geometry/figura.h"

namespace {

// Indexed by chapter; 0 means the chapter has no exercise. Chapter 5, for instance, leads to
// exercise 2 and chapter 16 to exercise 9.
constexpr int kExercises[kLessonChapters] = {1, 0, 0, 0, 0, 2, 3, 4, 0, 0, 5, 6, 0, 0, 7, 8, 9};

// A quadrilateral given by four points of a 200 x 100 box, placed with that box's centre on
// the board's centre.
TFiguraGeometrica* Trapezium(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    // Half the box's width and height are taken off, so the box point (100, 50) lands exactly on
    // the board's centre.
    const int dx = kBoardX - 100, dy = kBoardY - 50;
    TQuadrilatero* f = TQuadrilatero::ByPoints(x1 + dx, y1 + dy, x2 + dx, y2 + dy, x3 + dx, y3 + dy,
                                               x4 + dx, y4 + dy);
    f->family = kFamilyTrapezium;
    return f;
}

// Changes the figure it is given and returns the same pointer, so it can wrap a constructor call.
// The angle replaces an earlier rotation and is not added to it.
TFiguraGeometrica* Turned(TFiguraGeometrica* f, int degrees) {
    f->rotation = degrees;
    return f;
}

// The three places of the examples, left to right on the board.
constexpr int kLeft = 305, kMiddle = 415, kRight = 525;

} // namespace

TFiguraGeometrica* NewChapterFigure(int chapter) {
    const int x = kBoardX, y = kBoardY;
    switch (chapter) {
    case 0:
    case 3:
        return TTriangolo::ByOffsets(x, y, -100, 50, 80, 50, 20, -60);
    case 1:
        return TTriangolo::Equilateral(x, y + 20, 130);
    case 2:
        return TTriangolo::Isosceles(x, y, 200, 80);
    case 4:
        // The first corner lies straight below the third and level with the second, which puts the
        // right angle there.
        return TTriangolo::ByOffsets(x, y, -80, 50, 80, 50, -80, -50);
    case 5:
        return TQuadrilatero::Square(x, y, 120);
    case 6:
        return TQuadrilatero::Rectangle(x, y, 200, 100);
    case 7:
        return new TCerchio(x, y, 70);
    case 8:
        return new TPerpendicolari(x, y, 200, 120);
    case 9:
        return new TParallele(x, y, 200, 80);
    case 10:
        return TQuadrilatero::Rhombus(x, y, 180, 100);
    case 11:
        return TQuadrilatero::Parallelogram(x, y, 160, 100, 40);
    case 12:
        // The three trapezia share the 200 wide base and differ in the top side. Here it runs from
        // 20 to 120, so the legs lean in by 20 and 80 and are unequal.
        return Trapezium(0, 100, 200, 100, 120, 0, 20, 0);
    case 13:
        // The top runs from 60 to 140, leaning in by 60 at both ends: equal legs.
        return Trapezium(0, 100, 200, 100, 140, 0, 60, 0);
    case 14:
        // The top starts at 0, right above the base's corner, so the left leg is upright and meets
        // both parallel sides at right angles.
        return Trapezium(0, 100, 200, 100, 140, 0, 0, 0);
    case 15:
        return new TPoligono(x, y, 70, 5);
    case 16:
        return new TPoligono(x, y, 70, 6);
    default:
        return nullptr;
    }
}

int ChapterExercise(int chapter) {
    return chapter >= 0 && chapter < kLessonChapters ? kExercises[chapter] : 0;
}

// Each chapter owns a block of 20 places from 500 on, and steps count from 1: chapter 5 has its
// steps 1 to 9 at 600 to 608.
int StepTextIndex(int chapter, int step) {
    return 500 + 20 * chapter + step - 1;
}

// The place right after step 9 in the same block, 609 for chapter 5, which is why a step number
// may not go past 9.
int ExerciseMarkIndex(int chapter) {
    return 509 + 20 * chapter;
}

// Chapters lie three places apart, so n has to stay within three consecutive values or it reaches
// into the neighbouring chapter. Chapter 2 with n = 1 gives 904.
int ChoiceAnswerIndex(int chapter, int n) {
    return 897 + 3 * chapter + n;
}

// The string table decides: a step is there when its text is not empty, so adding or emptying a
// text changes the lesson's course without a change here. The exercise step is tested before the
// range of 1 to 9 because it is looked up by its mark and not by a step text.
bool StepExists(int chapter, int step) {
    if (chapter < 0 || chapter >= kLessonChapters) return false;
    if (step == kExerciseStep) return *GetText(10, ExerciseMarkIndex(chapter)) != 0;
    if (step < 1 || step > 9) return false;
    return *GetText(10, StepTextIndex(chapter, step)) != 0;
}

// Fills all three places and returns 3, or returns 0 and leaves out untouched, as for chapters 1,
// 2 and 4; the caller must go by the count.
int NewChapterExamples(int chapter, TFiguraGeometrica* out[3]) {
    const int y = kBoardY;
    switch (chapter) {
    case 0:
    case 3:
        out[0] = TTriangolo::Equilateral(kLeft, y + 10, 70);
        out[1] = Turned(TTriangolo::ByOffsets(kMiddle, y, -30, 40, 40, 30, -10, -50), 15);
        out[2] = Turned(TTriangolo::Isosceles(kRight, y, 80, 50), -20);
        return 3;
    case 5:
        out[0] = Turned(TQuadrilatero::Square(kLeft, y, 80), 10);
        out[1] = TQuadrilatero::Square(kMiddle, y, 40);
        // An eighth of a turn stands the square on its corner.
        out[2] = Turned(TQuadrilatero::Square(kRight, y, 50), 45);
        return 3;
    case 6:
        out[0] = TQuadrilatero::Rectangle(kLeft, y, 90, 40);
        out[1] = Turned(TQuadrilatero::Rectangle(kMiddle, y, 30, 110), 10);
        out[2] = Turned(TQuadrilatero::Rectangle(kRight, y, 80, 50), -30);
        return 3;
    case 7:
        out[0] = new TCerchio(kLeft, y, 45);
        out[1] = new TCerchio(kMiddle, y + 20, 20);
        out[2] = new TCerchio(kRight, y - 10, 60);
        return 3;
    case 8:
        out[0] = new TPerpendicolari(kLeft, y, 80, 100);
        out[1] = Turned(new TPerpendicolari(kMiddle, y, 80, 80), 30);
        out[2] = Turned(new TPerpendicolari(kRight, y, 90, 60), -20);
        return 3;
    case 9:
        out[0] = Turned(new TParallele(kLeft, y, 80, 40), 90);
        out[1] = Turned(new TParallele(kMiddle, y, 90, 30), 30);
        out[2] = Turned(new TParallele(kRight, y, 80, 60), -40);
        return 3;
    case 10:
        out[0] = TQuadrilatero::Rhombus(kLeft, y, 60, 120);
        out[1] = Turned(TQuadrilatero::Rhombus(kMiddle, y, 90, 50), 20);
        out[2] = Turned(TQuadrilatero::Rhombus(kRight, y, 70, 70), 0);
        return 3;
    case 11:
        out[0] = TQuadrilatero::Parallelogram(kLeft, y, 90, 50, 30);
        out[1] = Turned(TQuadrilatero::Parallelogram(kMiddle, y, 60, 90, 20), 10);
        out[2] = Turned(TQuadrilatero::Parallelogram(kRight, y, 80, 40, -30), -15);
        return 3;
    case 12:
    case 13:
    case 14: {
        // The three trapezium chapters share these examples. The first has equal legs, each
        // leaning in by 25.
        TQuadrilatero* a = TQuadrilatero::ByPoints(kLeft - 45, y + 25, kLeft + 45, y + 25,
                                                   kLeft + 20, y - 25, kLeft - 20, y - 25);
        // Here the parallel sides are the upright ones, 40 long on the left and 80 on the right.
        TQuadrilatero* b = TQuadrilatero::ByPoints(kMiddle - 30, y + 40, kMiddle + 30, y + 40,
                                                   kMiddle + 30, y - 40, kMiddle - 30, y);
        // Upside down: the longer parallel side, 100 wide, is on top and the shorter, 35 wide,
        // below.
        TQuadrilatero* c = TQuadrilatero::ByPoints(kRight - 50, y - 20, kRight + 50, y - 20,
                                                   kRight + 25, y + 30, kRight - 10, y + 30);
        for (TQuadrilatero* q : {a, b, c})
            q->family = kFamilyTrapezium;
        out[0] = a;
        out[1] = Turned(b, 0);
        out[2] = c;
        return 3;
    }
    case 15:
        out[0] = new TPoligono(kLeft, y, 40, 5);
        // Corners of a regular pentagon are 72 degrees apart, so half of that, 36, puts corners
        // where the middles of the sides were. The hexagon's 30 below does the same with its 60.
        out[1] = Turned(new TPoligono(kMiddle, y, 25, 5), 36);
        out[2] = Turned(new TPoligono(kRight, y, 55, 5), 15);
        return 3;
    case 16:
        out[0] = new TPoligono(kLeft, y, 40, 6);
        out[1] = Turned(new TPoligono(kMiddle, y, 25, 6), 30);
        out[2] = Turned(new TPoligono(kRight, y, 55, 6), 15);
        return 3;
    default:
        return 0;
    }
}
