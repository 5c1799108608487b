// The written formulas with the real program's font and texts: the formula lines beside a
// finished figure, the formula card in words and in numbers, and the column addition and
// multiplication on the sheet's squares. Pictures of them are saved in the build folder
// (formula-*.bmp) for a person to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "formula_figures.h"
#include "geometry/formula.h"
#include "geometry/formula_lesson.h"
#include "geometry/oggetto.h"
#include "gfx/font.h"
#include "gfx/screen.h"
#include "harness/harness.h"

namespace {

const TRect kDesignerSheet(95, 85, 615, 325);

class FormulaDrawingTest : public ::testing::Test {
  protected:
    // White squared paper as the drawing area shows it.
    void DrawPaper() {
        theScreen->FillRect(0, 0, 639, 479, theScreen->MapColor(22));
        const TRect& r = kDesignerSheet;
        theScreen->FillRect(r.x1, r.y1, r.x2, r.y2, theScreen->MapColor(15));
        theScreen->SetPen(3);
        for (int x = r.x1; x <= r.x2; x += 20)
            theScreen->Line(x, r.y1, x, r.y2);
        for (int y = r.y1; y <= r.y2; y += 20)
            theScreen->Line(r.x1, y, r.x2, y);
        theScreen->SetPen(0);
        theScreen->Rect(r.x1, r.y1, r.x2, r.y2);
    }
    void Save(const char* name) {
        const std::string path = std::string(MERO_BINARY_DIR) + "/" + name;
        SDL_SaveBMP(theScreen->surface, path.c_str());
    }
    // The rows and columns of black ink inside a rectangle.
    TRect InkBox(const TRect& in) {
        TRect box;
        for (int y = in.y1; y <= in.y2; ++y)
            for (int x = in.x1; x <= in.x2; ++x)
                if (theScreen->GetPixel(x, y) == theScreen->MapColor(0))
                    box.Unite(TRect(x, y, x, y));
        return box;
    }
    // The texts of a writing in order, grouped by row (their top edge).
    static std::map<int, std::string> Rows(const TWriting& w) {
        std::map<int, std::string> rows;
        for (const TWrittenText& t : w.texts)
            rows[t.y] += t.text;
        return rows;
    }
    MeroHarness h;
};

TEST_F(FormulaDrawingTest, FormulaLinesStandBesideTheSheetWithASquareCentimetre) {
    // A triangle with base 5 and height 3: three lines, the last "A = 7,5 cm" and a small 2.
    auto at = [](int gx, int gy) { return TVertex{95 + 20 * gx, 85 + 20 * gy}; };
    FormulaSheet sheet(Poly({at(4, 9), at(9, 9), at(6, 6)}, 2, 0), kDesignerSheet);
    sheet.MeasureAll(false);
    DrawPaper();
    sheet.height->Paint();
    for (TElement* e = sheet.area.segments.First(); e; e = e->next)
        static_cast<TSegmento*>(e)->Paint();
    for (TElement* e = sheet.area.points.First(); e; e = e->next)
        static_cast<TPunto*>(e)->Paint();
    const std::vector<std::string> lines = FormulaLines(sheet.Figure(kAreaTriangle, false, false));
    ASSERT_EQ(lines.size(), 3u);
    DrawFormulaLines(lines);
    Save("formula-lines.bmp");

    int widest = 0;
    for (const std::string& l : lines)
        widest = std::max(widest, TextWidth(theDefaultFont, l.c_str()));
    int x = widest < 157 ? 520 - widest / 2 : 600 - widest;
    x = (x / 20) * 20 - 3;
    const int skip = LineSkip(theDefaultFont);
    for (int i = 0; i < 3; ++i) {
        const int y = 195 - 60 + 40 * i; // centre of line i
        const TRect ink = InkBox(TRect(425, y - 14, 614, y + 12));
        ASSERT_FALSE(ink.Empty()) << i;
        EXPECT_NEAR(ink.x1, x, 2) << i; // left-aligned at x
        EXPECT_GE(ink.y1, y - skip / 2 - 6) << i;
        EXPECT_LE(ink.y2, y + skip / 2 + 1) << i;
    }
    // The superscript: ink right of "A = 7,5 cm", higher than the line's letters.
    const std::string last = "A = 7,5 cm";
    const int endX = x + TextWidth(theDefaultFont, last.c_str());
    const TRect two = InkBox(TRect(endX - 1, 215 - 14, endX + 12, 215 + 12));
    const TRect cm = InkBox(TRect(x, 215 - 14, endX - 2, 215 + 12));
    ASSERT_FALSE(two.Empty());
    EXPECT_LT(two.y1, cm.y1);
}

TEST_F(FormulaDrawingTest, ColumnSumOneDigitASquareCommasInOneColumn) {
    struct Case {
        std::vector<int> lengths; // tenths
        std::vector<std::string> rows;
    } const cases[] = {
        {{30, 50, 40}, {"3+", "5+", "4=", "12"}},
        {{120, 35, 105, 40}, {"12+", "3,5+", "10,5+", "4=", "30"}},
        {{5, 1000, 25}, {"0,5+", "100+", "2,5=", "103"}},
    };
    for (const Case& c : cases) {
        FormulaSheet sheet(Lengths(c.lengths), kDesignerSheet);
        const TWriting w = ColumnSum(sheet.Figure(kPerimTriangle, true, true), 0);
        // Rows top to bottom: each number followed by its sign, "+" and at the last "=".
        std::vector<std::string> rows;
        for (const auto& [y, text] : Rows(w))
            rows.push_back(text);
        EXPECT_EQ(rows, c.rows);
        // Every units digit in the square that ends at x 555 (the first grid line from 550),
        // every comma on that line, the tenths in the square after it.
        const bool tenths =
            std::any_of(c.lengths.begin(), c.lengths.end(), [](int t) { return t % 10 != 0; });
        for (const TWrittenText& t : w.texts) {
            if (t.text == ",") {
                EXPECT_EQ(t.x, 555);
            }
            if (t.text == "+" || t.text == "=") {
                EXPECT_EQ(t.x, tenths ? 585 : 565);
            }
        }
        // The units: the digit before the comma, or the last digit of a whole number.
        for (const auto& [y, text] : Rows(w)) {
            const size_t comma = text.find(',');
            const size_t units =
                comma == std::string::npos ? text.find_last_of("0123456789") : comma - 1;
            int index = -1;
            for (const TWrittenText& t : w.texts)
                if (t.y == y && ++index == int(units)) {
                    EXPECT_EQ(t.x, 545) << text;
                }
        }
        ASSERT_EQ(w.rules.size(), 2u);
        EXPECT_EQ(w.rules[1].y, w.rules[0].y + 1);
        EXPECT_EQ(w.texts.back().colour, kInkRed);
    }
    // The lesson's first steps write the first sides only, without the sum.
    FormulaSheet sheet(Lengths({30, 50, 40}), kDesignerSheet);
    const TWriting w = ColumnSum(sheet.Figure(kPerimTriangle, true, false), 2);
    EXPECT_TRUE(w.rules.empty());
    EXPECT_EQ(Rows(w).size(), 2u);
}

TEST_F(FormulaDrawingTest, ColumnProductLastDigitsUnderEachOther) {
    struct Case {
        int a, n;
        bool circle;
        const char* factor;
        const char* multiplier;
        const char* product;
    } const cases[] = {
        {40, 4, false, "4", "4", "16"},       {30, 3, false, "3", "3", "9"},
        {125, 3, false, "12,5", "3", "37,5"}, {25, 4, false, "2,5", "4", "10,0"},
        {40, 0, true, "4", "6,28", "25,12"},  {25, 0, true, "2,5", "6,28", "15,700"},
    };
    for (const Case& c : cases) {
        FormulaSheet sheet(Lengths({c.a}), kDesignerSheet);
        TFormulaFigure f = sheet.Figure(kPerimSquare, true, true);
        f.circleExercise = c.circle;
        const TWriting w = ColumnProduct(f, 540, 120, c.a, c.n);
        const auto rows = Rows(w);
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_EQ(rows.at(120), std::string(c.factor) + "x");
        EXPECT_EQ(rows.at(140), std::string(c.multiplier) + "=");
        EXPECT_EQ(rows.at(180), c.product);
        // The last character of each number stands in the square that ends at x 555.
        std::map<int, int> rightmost;
        for (const TWrittenText& t : w.texts)
            if (t.text != "x" && t.text != "=") rightmost[t.y] = std::max(rightmost[t.y], t.x);
        for (const auto& [y, x] : rightmost)
            EXPECT_EQ(x, 545) << c.factor << " row " << y;
        EXPECT_EQ(w.texts.back().colour, kInkRed);
    }
}

TEST_F(FormulaDrawingTest, FormulaCardInNumbersForEveryFigureWithTheDecimalComma) {
    struct Case {
        int type, steps;
        std::vector<std::string> lines;
    } const cases[] = {
        {kAreaRectangle, 3, {"base = 4", "altezza = 3", "Area = 4 x 3 = 12"}},
        {kAreaSquare, 3, {"lato = 4", "Area = 4 x 4 = 16"}},
        {kAreaTriangle, 3, {"base = 4", "altezza = 3", "Area = 4 x 3 : 2 = 6"}},
        {kFigParallelogram, 3, {"base = 4", "altezza = 3", "Area = 4 x 3 = 12"}},
        {kFigRhombus,
         3,
         {"diagonale maggiore = 4", "diagonale minore = 3", "Area = 4 x 3 : 2 = 6"}},
        {kFigTrapezium,
         5,
         {"base maggiore = 4", "base minore = 3", "somma delle basi = 7", "altezza = 2",
          "Area = 7 x 2 : 2 = 7"}},
        // the product with the constant: 16 × 3,14 = 50,24, written with the comma
        {kFigCircle, 3, {"raggio = 4", "Area = 4 x 4 x 3,14", "Area = 16 x 3,14 = 50,24"}},
        {kFigPentagon, 3, {"lato = 4", "Area = 4 x 4 x 1,72", "Area = 16 x 1,72 = 27,52"}},
        {kFigHexagon, 3, {"lato = 4", "Area = 4 x 4 x 2,598", "Area = 16 x 2,598 = 41,57"}},
    };
    for (const Case& c : cases) {
        const TWriting w = FormulaCard(c.type, 100, 50, c.steps, 40, 30, 20, 2);
        std::vector<std::string> lines;
        for (const TWrittenText& t : w.texts) {
            lines.push_back(t.text);
            EXPECT_EQ(t.text.find('.'), std::string::npos) << t.text;
            EXPECT_EQ(t.x, 100);
            EXPECT_EQ(t.y, 50 + (c.type == kFigTrapezium ? 30 : 40) * int(lines.size() - 1));
        }
        EXPECT_EQ(lines, c.lines) << c.type;
        EXPECT_EQ(w.texts.back().colour, c.type >= kFigCircle ? kInkRed : kInkRed);
    }
    // Decimal measures: the circle of radius 2,5 and the triangle 3,5 by 2,5, never cut.
    EXPECT_EQ(FormulaCard(kFigCircle, 0, 0, 3, 25, 0, 0, 2).texts.back().text,
              "Area = 6,25 x 3,14 = 19,63");
    EXPECT_EQ(FormulaCard(kAreaTriangle, 0, 0, 3, 35, 25, 0, 2).texts.back().text,
              "Area = 3,5 x 2,5 : 2 = 4,37");
    // Only the step being shown is red.
    const TWriting w = FormulaCard(kAreaRectangle, 0, 0, 2, 40, 30, 0, 2);
    ASSERT_EQ(w.texts.size(), 2u);
    EXPECT_EQ(w.texts[0].colour, kInkBlack);
    EXPECT_EQ(w.texts[1].colour, kInkRed);
}

TEST_F(FormulaDrawingTest, FormulaCardInWordsHighlightsOnePart) {
    // Each piece written after the previous one; the part asked for in red.
    struct Case {
        int type, highlight;
        std::string words; // all pieces joined, '|' before and after a red piece
    } const cases[] = {
        {kAreaRectangle, 1, "|Area del rettangolo| = base x altezza"},
        {kAreaRectangle, 2, "Area del rettangolo = |base| x altezza"},
        {kAreaRectangle, 3, "Area del rettangolo = base x |altezza|"},
        {kAreaSquare, 2, "Area del quadrato = |lato| x |lato|"},
        {kAreaTriangle, 3, "Area del triangolo = base x |altezza| : 2"},
        {kFigRhombus, 2, "Area del rombo = |diagonale maggiore| x diagonale minore : 2"},
        {kFigTrapezium, 3, "Area del trapezio = (base maggiore + |base minore|) x altezza : 2"},
        {kFigTrapezium, 4, "Area del trapezio = (base maggiore + base minore) x |altezza| : 2"},
        {kFigCircle, 2, "Area del cerchio = |raggio| x |raggio| x 3,14"},
        {kFigHexagon, 3, "Area dell'esagono regolare = lato x lato x |2,598|"},
    };
    for (const Case& c : cases) {
        const TWriting w = FormulaCard(c.type, 100, 50, c.highlight, 0, 0, 0, 1);
        std::string joined;
        int x = 100;
        for (const TWrittenText& t : w.texts) {
            const bool red = t.colour == kInkRed;
            joined += red ? "|" + t.text + "|" : t.text;
            if (t.y == 50) {
                EXPECT_EQ(t.x, x) << t.text; // one piece after the other
                x += TextWidth(theDefaultFont, t.text.c_str());
            }
        }
        EXPECT_EQ(joined, c.words) << c.type;
    }
    // The trapezium goes on one row lower under its "(", the rhombus under its first factor.
    const TWriting trap = FormulaCard(kFigTrapezium, 100, 50, 0, 0, 0, 0, 1);
    const auto paren = std::find_if(trap.texts.begin(), trap.texts.end(),
                                    [](const TWrittenText& t) { return t.text == "("; });
    ASSERT_NE(paren, trap.texts.end());
    std::vector<std::string> below;
    for (const TWrittenText& t : trap.texts)
        if (t.y == 70) below.push_back(t.text);
    EXPECT_EQ(below, (std::vector<std::string>{" x ", "altezza", " : 2"}));
    EXPECT_EQ(trap.texts[size_t(std::find_if(trap.texts.begin(), trap.texts.end(),
                                             [](const TWrittenText& t) { return t.y == 70; }) -
                                trap.texts.begin())]
                  .x,
              paren->x);
    const TWriting rhomb = FormulaCard(kFigRhombus, 100, 50, 0, 0, 0, 0, 1);
    EXPECT_EQ(rhomb.texts.back().y, 70);
    EXPECT_EQ(rhomb.texts[rhomb.texts.size() - 2].x,
              rhomb.texts[2].x); // under "diagonale maggiore"
}

TEST_F(FormulaDrawingTest, LessonWritingsOnTheSheet) {
    DrawPaper();
    FormulaSheet sum(Lengths({120, 35, 105, 40}), kDesignerSheet);
    ShowColumnSum(sum.Figure(kPerimRectangle, true, true), 0);
    FormulaSheet product(Lengths({40}), kDesignerSheet);
    TFormulaFigure circle = product.Figure(kPerimSquare, true, false);
    circle.circleExercise = true;
    ShowColumnProduct(circle, 440, 100, 40, 0);
    ShowFormulaCard(kFigTrapezium, 110, 95, 3, 0, 0, 0, 1);
    ShowFormulaCard(kFigCircle, 110, 175, 3, 25, 0, 0, 2);
    Save("formula-lessons.bmp");
    // Something red (the total, the product and the card's step) and black was written.
    int red = 0;
    for (int y = 85; y <= 325; ++y)
        for (int x = 95; x <= 615; ++x)
            red += theScreen->GetPixel(x, y) == theScreen->MapColor(8);
    EXPECT_GT(red, 50);
}

} // namespace
