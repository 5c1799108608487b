/*
 * Computes the perimeter and area of a figure and writes the working out as text on the screen.
 * Collect copies the live segments and height into a plain TFigureMeasures, which the arithmetic
 * and the line builder read without touching the drawing area. Results are computed from peeked
 * lengths but the operands in the lines come from the shown ones, so an unmeasured side reads 0
 * beside a full result. Lengths in tenths multiply into hundredths, which keeps most of the work
 * in integers. FormulaLines marks a superscript with a final '@', and DrawFormulaLines turns that
 * mark into a raised 2.
 */
#include "geometry/formula.h"

#include <cstdarg>
#include <cstdio>

#include "geometry/measure.h"
#include "geometry/measure_text.h"
#include "geometry/object_area.h"
#include "geometry/oggetto.h"
#include "geometry/round.h"
#include "gfx/font.h"
#include "gfx/screen.h"

namespace {

TFigureMeasures Collect(const TFormulaFigure& f, bool peek) {
    TFigureMeasures m;
    m.figureType = f.figureType;
    m.perimeterMode = f.perimeterMode;
    auto length = [&](TSegmento* s) {
        if (!s) return 0;
        return peek ? PeekLength(s, f.decimalMeasures) : s->lengthTenths;
    };
    if (f.area) {
        // The count is the true number of segments although only six lengths are kept; Perimeter
        // uses the difference to notice a longer figure. The loop always asks for six, so it
        // relies on At giving null past the end, which length turns into 0.
        m.count = f.area->segments.count;
        for (int i = 0; i < 6; ++i)
            m.side[i] = length(static_cast<TSegmento*>(f.area->segments.At(i)));
    }
    if (f.height) {
        m.hasHeight = true;
        m.height = length(f.height);
        m.heightBase = length(f.height->base);
        // The base is compared by identity, not by length, so another side that is equally long
        // does not count. Testing it for null first keeps a missing base from matching the First
        // of an empty list.
        m.heightOnFirstSide =
            f.area && f.height->base && f.height->base == f.area->segments.First();
    }
    return m;
}

// The result points into a buffer that the formatter reuses, so it must be used up at once. The
// four-sided perimeter line needs four such results alive together.
const char* T(int tenths) {
    return FormatTenths(tenths);
}
// The product of two lengths in tenths is exact in hundredths: 2,5 x 2,5 is written 6,25,
// never cut to 6,2, so that every line of a formula is a true equation.
const char* Times(int a, int b) {
    return FormatHundredths(a * b);
}

// Returns its own copy of the text, which frees the formatter's buffers for the next line.
// Anything beyond 99 characters is cut off.
std::string Line(const char* format, ...) {
    char buf[100];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buf, sizeof buf, format, args);
    va_end(args);
    return buf;
}

} // namespace

TFigureMeasures PeekMeasures(const TFormulaFigure& figure) {
    return Collect(figure, true);
}

TFigureMeasures ShownMeasures(const TFormulaFigure& figure) {
    return Collect(figure, false);
}

int Perimeter(const TFigureMeasures& m) {
    // The factor 20 is the 2 of the formula times 10, from tenths to hundredths: a radius of 25
    // gives 1570, that is 15,70 cm.
    if (m.figureType == kFigCircle) return m.count == 0 ? 0 : RoundNearest(m.side[0] * 3.14 * 20.0);
    // The rhombus of the area lessons carries its two diagonals as segments 4 and 5: they
    // are not sides. Sides beyond the sixth are not kept: no figure of the designer has more.
    const int sides = m.figureType == kFigRhombus && m.count == 6 ? 4 : m.count;
    int sum = 0;
    for (int i = 0; i < sides && i < 6; ++i)
        sum += m.side[i] * 10;
    return sum;
}

int Perimeter(const TFormulaFigure& figure) {
    TFigureMeasures m = PeekMeasures(figure);
    // The measures hold six sides at most, so a longer figure is summed from the segment list
    // itself.
    if (figure.figureType != kFigCircle && m.count > 6 && figure.area) {
        int sum = 0;
        for (TElement* e = figure.area->segments.First(); e; e = e->next)
            sum += PeekLength(static_cast<TSegmento*>(e), figure.decimalMeasures) * 10;
        return sum;
    }
    return Perimeter(m);
}

int Area(const TFigureMeasures& m) {
    const int* s = m.side;
    // Types 1 to 3 are read with their area meaning whatever perimeterMode says, so for them the
    // result has no use in perimeter mode.
    switch (m.figureType) {
    case kAreaRectangle:
        return s[0] * s[1];
    case kAreaSquare:
        return s[0] * s[0];
    case kAreaTriangle:
        // The product is halved last and truncated: 25 x 25 gives 625 / 2 = 312.
        return m.hasHeight ? m.height * m.heightBase / 2 : kAreaNoHeight;
    case kFigParallelogram:
        return m.hasHeight ? m.height * m.heightBase : kAreaNoHeight;
    case kFigRhombus:
        return s[4] * s[5] / 2;
    case kFigTrapezium:
        if (!m.hasHeight) return kAreaNoHeight;
        // Sides 0 and 2 are taken as the parallel ones, so a height standing on any other side
        // cannot serve the formula below.
        if (!m.heightOnFirstSide) return kAreaHeightOffBase;
        return (s[0] + s[2]) * m.height / 2;
    case kFigCircle:
        return RoundNearest(s[0] * s[0] * 3.14);
    case kFigPentagon:
        return RoundNearest(s[0] * s[0] * 1.72);
    case kFigHexagon:
        return RoundNearest(s[0] * s[0] * 2.598);
    default:
        return 0;
    }
}

int Area(const TFormulaFigure& figure) {
    return Area(PeekMeasures(figure));
}

std::vector<std::string> FormulaLines(const TFigureMeasures& m, int perimeter, int area) {
    const int* s = m.side;
    // Copies: the formatter's buffers are reused by the lines below.
    const std::string P = FormatHundredths(perimeter);
    const std::string A = FormatHundredths(area);
    std::vector<std::string> lines;
    if (m.perimeterMode) {
        switch (m.figureType) {
        case kPerimTriangle:
            lines.push_back(Line("P = %s+%s+%s", T(s[0]), T(s[1]), T(s[2])));
            break;
        case kPerimRectangle:
        case kFigParallelogram:
        case kFigTrapezium:
            lines.push_back(Line("P = %s+%s+%s+%s", T(s[0]), T(s[1]), T(s[2]), T(s[3])));
            break;
        case kPerimSquare:
        case kFigRhombus:
        case kFigPentagon:
        case kFigHexagon:
            lines.push_back(Line("P = %s x %d", T(s[0]), m.count));
            break;
        case kFigCircle:
            lines.push_back(Line("P = %s x 6,28", T(s[0])));
            break;
        default:
            // An unknown type returns before the result line is added, so the list stays empty and
            // nothing is drawn.
            return lines;
        }
        lines.push_back(Line("P = %s cm", P.c_str()));
        return lines;
    }
    // The triangle and the parallelogram are written with the side the height stands on, the
    // base their area is computed from.
    const int b = m.heightBase, h = m.height;
    switch (m.figureType) {
    case kAreaRectangle:
        lines.push_back(Line("A = %s x %s", T(s[0]), T(s[1])));
        break;
    case kAreaSquare:
        lines.push_back(Line("A = %s x %s", T(s[0]), T(s[0])));
        break;
    case kAreaTriangle:
        lines.push_back(Line("A = %s x %s : 2", T(b), T(h)));
        lines.push_back(Line("A = %s : 2", Times(h, b)));
        break;
    case kFigParallelogram:
        lines.push_back(Line("A = %s x %s", T(b), T(h)));
        break;
    case kFigRhombus:
        lines.push_back(Line("A = %s x %s : 2", T(s[4]), T(s[5])));
        lines.push_back(Line("A = %s : 2", Times(s[4], s[5])));
        break;
    case kFigTrapezium:
        // Each line carries out one more step. Sides of 45 and 23 with a height of 24 give
        // (4,5+2,3) x 2,4 : 2, then 6,8 x 2,4 : 2, then 16,32 : 2, and the result 8,16.
        lines.push_back(Line("A = (%s+%s) x %s : 2", T(s[0]), T(s[2]), T(h)));
        lines.push_back(Line("A = %s x %s : 2", T(s[0] + s[2]), T(h)));
        lines.push_back(Line("A = %s : 2", Times(s[0] + s[2], h)));
        break;
    case kFigCircle:
        lines.push_back(Line("A = %s x %s x 3,14", T(s[0]), T(s[0])));
        lines.push_back(Line("A = %s x 3,14", Times(s[0], s[0])));
        break;
    case kFigPentagon:
        lines.push_back(Line("A = %s x %s x 1,72", T(s[0]), T(s[0])));
        lines.push_back(Line("A = %s x 1,72", Times(s[0], s[0])));
        break;
    case kFigHexagon:
        lines.push_back(Line("A = %s x %s x 2,598", T(s[0]), T(s[0])));
        lines.push_back(Line("A = %s x 2,598", Times(s[0], s[0])));
        break;
    default:
        return lines;
    }
    // The area must be a real one here, since the negative codes from Area would be printed like
    // any other number.
    lines.push_back(Line("A = %s cm@", A.c_str()));
    return lines;
}

std::vector<std::string> FormulaLines(const TFormulaFigure& figure) {
    return FormulaLines(ShownMeasures(figure), Perimeter(figure), Area(figure));
}

void DrawFormulaLines(const std::vector<std::string>& lines) {
    if (!theScreen) return;
    int count = 0;
    // The first empty string ends the list, even if more lines follow it.
    while (count < int(lines.size()) && !lines[count].empty())
        ++count;
    if (count == 0) return;
    theScreen->SetFont(theDefaultFont);
    theScreen->SetPen(0);
    theScreen->SetTextAlign(kAlignLeft, kAlignMiddle);
    // The text of a line without its superscript mark.
    auto text = [&](int i) {
        std::string t = lines[i];
        if (!t.empty() && t.back() == '@') t.pop_back();
        return t;
    };
    int widest = 0;
    for (int i = 0; i < count; ++i) {
        const int w = theScreen->TextWidth(lines[i].c_str());
        if (w > widest) widest = w;
    }
    // Narrow text is centred on x = 520 and wider text ends at 600; the two rules meet at a width
    // of about 157. The left edge then drops to a multiple of 20, less 3: a width of 100 gives
    // 470, then 460, then 457.
    int x = widest < 157 ? 520 - widest / 2 : 600 - widest;
    x = (x / 20) * 20 - 3;
    for (int i = 0; i < count; ++i) {
        // Lines are 40 apart and the block stays centred on y = 175: three lines fall at 135, 175
        // and 215.
        const int y = 195 - 20 * count + 40 * i;
        const std::string t = text(i);
        theScreen->DrawText(x, y, t.c_str());
        // The sizes differ only when text removed the '@', so this is the test for a superscript.
        if (t.size() != lines[i].size())
            theScreen->DrawText(x + theScreen->TextWidth(t.c_str()) - 1, y - 5, "2");
    }
}

void ShowFormulaLines(const TFormulaFigure& figure) {
    DrawFormulaLines(FormulaLines(figure));
}
