#include "geometry/formula_lesson.h"

#include <cstdarg>
#include <cstdio>

#include "data/strings.h"
#include "geometry/measure.h"
#include "geometry/measure_text.h"
#include "geometry/object_area.h"
#include "geometry/oggetto.h"
#include "geometry/round.h"
#include "gfx/font.h"

namespace {

// Texts of the lessons: the words of the formulas.
enum {
    kWordPerimeter = 350,
    kWordArea = 400,
    kWordBase = 410,
    kWordHeight = 411,
    kWordSide = 412,
    kWordMajorDiagonal = 413,
    kWordMinorDiagonal = 414,
    kWordMajorBase = 415,
    kWordMinorBase = 416,
    kWordRadius = 417,
    kWordSumOfBases = 418,
};
std::string Word(int index) {
    return GetText(10, index);
}

std::string Printf(const char* format, ...) {
    char buf[200];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buf, sizeof buf, format, args);
    va_end(args);
    return buf;
}

int Width(const std::string& t) {
    return TextWidth(theDefaultFont, t.c_str());
}

const char* T(int tenths) {
    return FormatTenths(tenths);
}
const char* H(int hundredths) {
    return FormatHundredths(hundredths);
}

// The constant of the round figures: text and number; none for the others.
const char* ConstantText(int type) {
    switch (type) {
    case kFigCircle:
        return "3,14";
    case kFigPentagon:
        return "1,72";
    case kFigHexagon:
        return "2,598";
    default:
        return "";
    }
}
double ConstantValue(int type) {
    switch (type) {
    case kFigCircle:
        return 3.14;
    case kFigPentagon:
        return 1.72;
    case kFigHexagon:
        return 2.598;
    default:
        return 0;
    }
}

// The two words of a figure's formula.
void Words(int type, std::string& w1, std::string& w2) {
    switch (type) {
    case kAreaSquare:
        w1 = w2 = Word(kWordSide);
        break;
    case kFigRhombus:
        w1 = Word(kWordMajorDiagonal);
        w2 = Word(kWordMinorDiagonal);
        break;
    case kFigTrapezium:
        w1 = Word(kWordMajorBase);
        w2 = Word(kWordHeight);
        break;
    case kFigCircle:
        w1 = Word(kWordRadius);
        w2 = ConstantText(type);
        break;
    case kFigPentagon:
    case kFigHexagon:
        w1 = Word(kWordSide);
        w2 = ConstantText(type);
        break;
    default: // rectangle, triangle, parallelogram
        w1 = Word(kWordBase);
        w2 = Word(kWordHeight);
        break;
    }
}

bool RoundFigure(int type) {
    return type >= kFigCircle && type <= kFigHexagon;
}

// Writes pieces one after the other along a line, and can go down to a new row.
class Pen {
  public:
    Pen(TWriting& w, int x, int y) : w_(w), x_(x), y_(y) {}
    void Put(const std::string& t, bool red = false) {
        w_.Left(t, x_, y_, red ? kInkRed : kInkBlack);
        x_ += Width(t);
    }
    int X() const { return x_; }
    void NewRow(int x) {
        x_ = x;
        y_ += 20;
    }

  private:
    TWriting& w_;
    int x_, y_;
};

void CardInWords(TWriting& w, int type, int x, int y, int hl) {
    std::string w1, w2;
    Words(type, w1, w2);
    Pen pen(w, x, y);
    pen.Put(Word(kWordArea) + " " + Word(kWordArea + type), hl == 1);
    pen.Put(" = ");
    const int parenColumn = pen.X();
    if (type == kFigTrapezium) pen.Put("(");
    const int w1Column = pen.X();
    pen.Put(w1, hl == 2);
    if (type == kFigTrapezium) {
        pen.Put(" + ");
        pen.Put(Word(kWordMinorBase), hl == 3);
        pen.Put(")");
        pen.NewRow(parenColumn);
    }
    pen.Put(" x ");
    if (type == kFigRhombus) pen.NewRow(w1Column);
    if (RoundFigure(type)) {
        pen.Put(w1, hl == 2);
        pen.Put(" x ");
    }
    bool red;
    if (type == kAreaSquare)
        red = hl == 2;
    else if (type == kFigTrapezium)
        red = hl == 4;
    else
        red = hl == 3;
    pen.Put(w2, red);
    if (type == kAreaTriangle || type == kFigRhombus || type == kFigTrapezium) pen.Put(" : 2");
}

void CardInNumbers(TWriting& w, int type, int x, int y, int hl, int a, int b, int c) {
    std::string w1, w2;
    Words(type, w1, w2);
    const int gap = type == kFigTrapezium ? 30 : 40;
    int row = 0;
    auto line = [&](const std::string& t, int step) {
        w.Left(t, x, y + gap * row++, step == hl ? kInkRed : kInkBlack);
    };
    const std::string area = Word(kWordArea);
    const char* k = ConstantText(type);
    line(Printf("%s = %s", w1.c_str(), T(a)), 1);
    if (hl >= 2) {
        if (RoundFigure(type))
            line(Printf("%s = %s x %s x %s", area.c_str(), T(a), T(a), k), 0);
        else if (type == kFigTrapezium)
            line(Printf("%s = %s", Word(kWordMinorBase).c_str(), T(b)), 2);
        else if (type != kAreaSquare)
            line(Printf("%s = %s", w2.c_str(), T(b)), 2);
    }
    if (type == kAreaSquare) b = a;
    // Products of two measures in tenths are exact in hundredths and are written so; the
    // constants' products are rounded to hundredths as the area itself is.
    if (hl >= 3) {
        std::string t;
        switch (type) {
        case kFigTrapezium:
            t = Printf("%s = %s", Word(kWordSumOfBases).c_str(), T(a + b));
            break;
        case kAreaTriangle:
        case kFigRhombus:
            t = Printf("%s = %s x %s : 2 = %s", area.c_str(), T(a), T(b), H(a * b / 2));
            break;
        case kFigCircle:
        case kFigPentagon:
        case kFigHexagon:
            t = Printf("%s = %s x %s = %s", area.c_str(), H(a * a), k,
                       H(RoundNearest(a * a * ConstantValue(type))));
            break;
        default:
            t = Printf("%s = %s x %s = %s", area.c_str(), T(a), T(b), H(a * b));
            break;
        }
        line(t, 3);
    }
    if (type == kFigTrapezium && hl >= 4) line(Printf("%s = %s", w2.c_str(), T(c)), 4);
    if (type == kFigTrapezium && hl >= 5)
        line(Printf("%s = %s x %s : 2 = %s", area.c_str(), T(a + b), T(c), H((a + b) * c / 2)), 5);
}

int SegmentLength(const TFormulaFigure& f, TElement* e) {
    return PeekLength(static_cast<TSegmento*>(e), f.decimalMeasures);
}

} // namespace

TWriting FormulaCard(int figureType, int x, int y, int highlight, int a, int b, int c, int mode) {
    TWriting w;
    if (figureType < 1 || figureType > 9) return w;
    if (mode == 1)
        CardInWords(w, figureType, x, y, highlight);
    else if (mode == 2)
        CardInNumbers(w, figureType, x, y, highlight, a, b, c);
    return w;
}

void ShowFormulaCard(int figureType, int x, int y, int highlight, int a, int b, int c, int mode) {
    DrawWriting(FormulaCard(figureType, x, y, highlight, a, b, c, mode));
}

TWriting ColumnSum(const TFormulaFigure& figure, int count) {
    TWriting w;
    if (!figure.area) return w;
    int i = 0, total = 0;
    for (TElement* e = figure.area->segments.First(); e && (count == 0 || i < count);
         e = e->next, ++i) {
        const int length = SegmentLength(figure, e);
        total += length;
        w.Right(T(length), 550, 130 + 20 * i);
        if (i > 0) w.Right("+", 570, 110 + 20 * i);
    }
    if (count == 0) {
        const int k = i;
        w.Right("=", 570, 110 + 20 * k);
        w.DoubleRule(510, 590, 140 + 20 * k);
        w.Right(T(total), 550, 150 + 20 * k, kInkRed);
    }
    return w;
}

void ShowColumnSum(const TFormulaFigure& figure, int count) {
    DrawWriting(ColumnSum(figure, count));
}

TWriting ColumnProduct(const TFormulaFigure& figure, int x, int y, int a, int n) {
    TWriting w;
    const bool circle = figure.circleExercise;
    w.Right(T(a), x, y);
    w.Right("x", x + 20, y);
    w.Right(circle ? std::string("6,28") : Printf("%d", n), x, y + 20);
    w.Right("=", x + 20, y + 20);
    w.DoubleRule(circle ? x - 80 : x - 40, x + 40, y + 50);
    // The circumference is the radius times 6,28, worked out like the perimeter itself.
    const std::string product = circle ? H(RoundNearest(a * 3.14 * 20.0)) : T(a * n);
    w.Right(product, x, y + 60, kInkRed);
    return w;
}

void ShowColumnProduct(const TFormulaFigure& figure, int x, int y, int a, int n) {
    DrawWriting(ColumnProduct(figure, x, y, a, n));
}
