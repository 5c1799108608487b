/*
 * Composes the written calculations of the lessons as TWriting values, lists of placed and
 * coloured text. Each public builder has a Show twin that passes its result to DrawWriting, so a
 * layout can be had without drawing it. FormulaCard hands over to a version in words or one in
 * numbers, while ColumnSum and ColumnProduct put digits into grid squares found by SquareEdge.
 * Measures travel as whole tenths and their products as whole hundredths, which keeps the sums in
 * integers except where a round figure's constant comes in.
 */
#include "geometry/formula_lesson.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <vector>

#include "data/strings.h"
#include "geometry/measure.h"
#include "geometry/measure_text.h"
#include "geometry/object_area.h"
#include "geometry/oggetto.h"
#include "geometry/round.h"
#include "gfx/font.h"
#include "gfx/screen.h"
#include "texts.h"

namespace {

std::string Word(TextId id) {
    return GetText(id);
}

// Text beyond 199 characters is cut by vsnprintf. The result is copied into a string before the
// local buffer goes away. Arguments for %s must be C strings, hence the c_str() calls at the
// callers.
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
// These values must match ConstantText, because a card prints the text and computes its result
// with the number.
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
        w1 = w2 = Word(txt::FACTOR_SIDE);
        break;
    case kFigRhombus:
        w1 = Word(txt::FACTOR_MAJOR_DIAGONAL);
        w2 = Word(txt::FACTOR_MINOR_DIAGONAL);
        break;
    // The trapezium has three measures but only two places here, so w2 is its height; the callers
    // fetch the minor base themselves.
    case kFigTrapezium:
        w1 = Word(txt::FACTOR_MAJOR_BASE);
        w2 = Word(txt::FACTOR_HEIGHT);
        break;
    case kFigCircle:
        w1 = Word(txt::FACTOR_RADIUS);
        w2 = ConstantText(type);
        break;
    case kFigPentagon:
    case kFigHexagon:
        w1 = Word(txt::FACTOR_SIDE);
        w2 = ConstantText(type);
        break;
    default: // rectangle, triangle, parallelogram
        w1 = Word(txt::FACTOR_BASE);
        w2 = Word(txt::FACTOR_HEIGHT);
        break;
    }
}

bool RoundFigure(int type) {
    // The range test relies on the circle, pentagon and hexagon having neighbouring values in the
    // figure enum.
    return type >= kFigCircle && type <= kFigHexagon;
}

// Writes pieces one after the other along a line, and can go down to a new row.
class Pen {
  public:
    // The pen keeps a reference to the writing, which must outlive it. Put moves x on by the width
    // of its text, so consecutive calls join up without gaps.
    Pen(TWriting& w, int x, int y) : w_(w), x_(x), y_(y) {}
    void Put(const std::string& t, bool red = false) {
        w_.Put(t, x_, y_, red ? kInkRed : kInkBlack, kAlignLeft);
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
    // The area names are picked by offset, so their text ids must follow the order of the figure
    // types starting at 1.
    pen.Put(Word(txt::WORD_AREA) + " " + Word(txt::AREA_OF_RECTANGLE + (type - 1)), hl == 1);
    pen.Put(" = ");
    // The column is kept so that the trapezium's second row, " x " with the height and " : 2",
    // starts under the opening bracket.
    const int parenColumn = pen.X();
    if (type == kFigTrapezium) pen.Put("(");
    const int w1Column = pen.X();
    pen.Put(w1, hl == 2);
    if (type == kFigTrapezium) {
        pen.Put(" + ");
        pen.Put(Word(txt::FACTOR_MINOR_BASE), hl == 3);
        pen.Put(")");
        pen.NewRow(parenColumn);
    }
    pen.Put(" x ");
    // The rhombus breaks after the " x ", which puts the minor diagonal right under the major one.
    if (type == kFigRhombus) pen.NewRow(w1Column);
    // Round figures use their measure squared: the word is written twice, both times red for part
    // 2, and the constant follows as part 3.
    if (RoundFigure(type)) {
        pen.Put(w1, hl == 2);
        pen.Put(" x ");
    }
    bool red;
    // The second factor's part number depends on the figure. A square's two factors are the same
    // side and turn red together at 2; in a trapezium 3 is taken by the minor base, so the height
    // is 4.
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
    // row grows only when a line is written, so a figure that skips a step leaves no gap. Lines
    // given step 0 stay black, as they are reached only with hl of 2 or more.
    auto line = [&](const std::string& t, int step) {
        w.Put(t, x, y + gap * row++, step == hl ? kInkRed : kInkBlack, kAlignLeft);
    };
    const std::string area = Word(txt::WORD_AREA);
    const char* k = ConstantText(type);
    line(Printf("%s = %s", w1.c_str(), T(a)), 1);
    if (hl >= 2) {
        if (RoundFigure(type))
            line(Printf("%s = %s x %s x %s", area.c_str(), T(a), T(a), k), 0);
        else if (type == kFigTrapezium)
            line(Printf("%s = %s", Word(txt::FACTOR_MINOR_BASE).c_str(), T(b)), 2);
        else if (type != kAreaSquare)
            line(Printf("%s = %s", w2.c_str(), T(b)), 2);
    }
    // The square has one measure, so whatever the caller passed as b is replaced by the side
    // before the product is worked out.
    if (type == kAreaSquare) b = a;
    // Products of two measures in tenths are exact in hundredths and are written so; the
    // constants' products are rounded to hundredths as the area itself is.
    if (hl >= 3) {
        std::string t;
        switch (type) {
        case kFigTrapezium:
            t = Printf("%s = %s", Word(txt::FACTOR_SUM_OF_BASES).c_str(), T(a + b));
            break;
        case kAreaTriangle:
        case kFigRhombus:
            t = Printf("%s = %s x %s : 2 = %s", area.c_str(), T(a), T(b), H(a * b / 2));
            break;
        case kFigCircle:
        case kFigPentagon:
        case kFigHexagon:
            // a * a is already in hundredths, so multiplying by the plain constant keeps that
            // unit: a radius of 40 tenths gives 1600, and 1600 x 3,14 = 5024 hundredths, or 50,24.
            t = Printf("%s = %s x %s = %s", area.c_str(), H(a * a), k,
                       H(RoundNearest(a * a * ConstantValue(type))));
            break;
        default:
            t = Printf("%s = %s x %s = %s", area.c_str(), T(a), T(b), H(a * b));
            break;
        }
        line(t, 3);
    }
    // The trapezium needs two steps more than the others. With bases 100 and 30 and height 40,
    // step 3 gives the sum 130, step 4 the height, and step 5 130 x 40 / 2 = 2600 hundredths,
    // which is 26.
    if (type == kFigTrapezium && hl >= 4) line(Printf("%s = %s", w2.c_str(), T(c)), 4);
    if (type == kFigTrapezium && hl >= 5)
        line(Printf("%s = %s x %s : 2 = %s", area.c_str(), T(a + b), T(c), H((a + b) * c / 2)), 5);
}

int SegmentLength(const TFormulaFigure& f, TElement* e) {
    return PeekLength(static_cast<TSegmento*>(e), f.decimalMeasures);
}

// The right edge of the square that ends at or after x on the sheet's grid.
int SquareEdge(const TFormulaFigure& f, int x) {
    const int origin = f.area ? f.area->gx0 : 0;
    // The division drops the remainder, and the next line goes one square further if that fell
    // short of x. With a step of 20, x 550 stays at 550 for an origin of 10 but becomes 560 for an
    // origin of 0.
    int k = (x - origin) / kGridStep;
    if (origin + k * kGridStep < x) ++k;
    return origin + k * kGridStep;
}

// value / 10^scale written with exactly `decimals` digits after the comma (cut or padded),
// as a product is written at school: as many decimals as its factors have together.
std::string Fixed(long long value, int scale, int decimals) {
    // For 4 x 6,28 the value is 40 x 628 = 25120 with scale 3: the whole part is 25, the remainder
    // 120, and two decimals give "25,12". scale must be at least 1, since the remainder has at
    // least one digit.
    const bool negative = value < 0;
    if (negative) value = -value;
    long long unit = 1;
    for (int i = 0; i < scale; ++i)
        unit *= 10;
    std::string digits = std::to_string(value % unit);
    // Leading zeros lost by to_string are put back: a remainder of 5 with scale 3 must read 005.
    digits.insert(0, size_t(scale) - digits.size(), '0');
    std::string out = (negative ? "-" : "") + std::to_string(value / unit);
    if (decimals > 0) {
        digits.resize(size_t(decimals), '0');
        out += "," + digits;
    }
    return out;
}

int WholeDigits(const std::string& number) {
    const size_t comma = number.find(',');
    return int(comma == std::string::npos ? number.size() : comma);
}

} // namespace

TWriting FormulaCard(int figureType, int x, int y, int highlight, int a, int b, int c, int mode) {
    TWriting w;
    // An unknown figure, like a mode other than 1 or 2, gives an empty writing.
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
    std::vector<std::string> numbers;
    int total = 0;
    for (TElement* e = figure.area->segments.First(); e; e = e->next) {
        if (count != 0 && int(numbers.size()) >= count) break;
        const int length = SegmentLength(figure, e);
        total += length;
        numbers.push_back(T(length));
    }
    const int k = int(numbers.size());
    const std::string sum = T(total);
    // One digit a square, the commas in one column: the units of every number in the square
    // that ends at the first grid line from x 550; the signs in the square after the tenths.
    const int units = SquareEdge(figure, 550);
    // The total's digits count towards the layout only when it is going to be written.
    int decimals = count == 0 ? DecimalsOf(sum) : 0, widest = count == 0 ? WholeDigits(sum) : 0;
    for (const std::string& n : numbers) {
        decimals = std::max(decimals, DecimalsOf(n));
        widest = std::max(widest, WholeDigits(n));
    }
    // For units ending at 550, a step of 20 and one decimal, the signs are centred at 580.
    const int signCentre = units + kGridStep * decimals + kGridStep / 2;
    for (int i = 0; i < k; ++i) {
        WriteInSquares(w, numbers[size_t(i)], units, 130 + 20 * i, kInkBlack, kGridStep);
        // The sign goes on the row above, after the previous number, so a plus appears only once
        // there is something to add below it.
        if (i > 0) w.Put("+", signCentre, 110 + 20 * i, kInkBlack, kAlignCenter);
    }
    if (count == 0) {
        w.Put("=", signCentre, 110 + 20 * k, kInkBlack, kAlignCenter);
        w.DoubleRule(std::min(510, units - kGridStep * std::max(widest, 2)),
                     std::max(590, signCentre + kGridStep / 2), 140 + 20 * k);
        WriteInSquares(w, sum, units, 150 + 20 * k, kInkRed, kGridStep);
    }
    return w;
}

void ShowColumnSum(const TFormulaFigure& figure, int count) {
    DrawWriting(ColumnSum(figure, count));
}

TWriting ColumnProduct(const TFormulaFigure& figure, int x, int y, int a, int n) {
    TWriting w;
    const bool circle = figure.circleExercise;
    const std::string factor = T(a);
    const std::string multiplier = circle ? std::string("6,28") : Printf("%d", n);
    // The product keeps as many decimals as its two factors have: 4 x 6,28 = 25,12 and
    // 2,5 x 4 = 10,0. The circle's circumference is the radius times 6,28.
    const int decimals = DecimalsOf(factor) + DecimalsOf(multiplier);
    // Tenths times 628 hundredths are thousandths, hence scale 3; tenths times a whole n stay
    // tenths, hence scale 1. The multiplication is widened first so that it cannot overflow an
    // int.
    const std::string product = circle ? Fixed(static_cast<long long>(a) * 628, 3, decimals)
                                       : Fixed(static_cast<long long>(a) * n, 1, decimals);
    // A multiplication is written with its last digits one under the other, the signs in
    // the square after them.
    const int last = SquareEdge(figure, x);
    auto write = [&](const std::string& number, int row, int colour) {
        // WriteInSquares is given the edge of the units square, so the decimals are subtracted to
        // end the last digit at last: with 560 and a step of 20, the units of 6,28 end at 520.
        WriteInSquares(w, number, last - kGridStep * DecimalsOf(number), row, colour, kGridStep);
    };
    write(factor, y, kInkBlack);
    w.Put("x", last + kGridStep / 2, y, kInkBlack, kAlignCenter);
    write(multiplier, y + 20, kInkBlack);
    w.Put("=", last + kGridStep / 2, y + 20, kInkBlack, kAlignCenter);
    int squares = 2;
    for (const std::string* s : {&factor, &multiplier, &product})
        squares = std::max(squares, WholeDigits(*s) + DecimalsOf(*s));
    // The rule has a minimum length and grows to the left when the longest number needs more
    // squares.
    w.DoubleRule(std::min(circle ? x - 80 : x - 40, last - kGridStep * squares), x + 40, y + 50);
    write(product, y + 60, kInkRed);
    return w;
}

void ShowColumnProduct(const TFormulaFigure& figure, int x, int y, int a, int n) {
    DrawWriting(ColumnProduct(figure, x, y, a, n));
}
