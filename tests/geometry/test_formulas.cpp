// Perimeter, area and formula lines of every figure kind in both modes, with whole and decimal
// measures, against values worked out by hand. The figures are built from points as the drawing
// area builds them and measured as the child measures them.
#include <gtest/gtest.h>

#include "formula_figures.h"
#include "geometry/formula.h"

namespace {

constexpr bool kPerim = true, kArea = false;
constexpr bool kWhole = false, kDecimal = true;

struct FormulaCase {
    const char* name;
    bool perimeterMode;
    int type;
    bool decimal;
    FigureSpec figure;
    int perimeter; // hundredths
    int area;      // hundredths; not checked in perimeter mode
    std::vector<std::string> lines;
};

// Worked by hand. Whole measures round every length to the centimetre, decimal ones to the
// tenth; slanted sides are measured from their pixels (√10 cm = 3,16 → 3 or 3,2).
const FormulaCase kCases[] = {
    // --- area mode ---
    {"rectangle 3 x 4",
     kArea,
     kAreaRectangle,
     kWhole,
     Poly({G(0, 4), G(3, 4), G(3, 0), G(0, 0)}),
     1400,
     1200,
     {"A = 3 x 4", "A = 12 cm@"}},
    {"rectangle 2,5 x 4",
     kArea,
     kAreaRectangle,
     kDecimal,
     Poly({Tenths(0, 40), Tenths(25, 40), Tenths(25, 0), Tenths(0, 0)}),
     1300,
     1000,
     {"A = 2,5 x 4", "A = 10 cm@"}},
    {"square 5",
     kArea,
     kAreaSquare,
     kWhole,
     Poly({G(0, 5), G(5, 5), G(5, 0), G(0, 0)}),
     2000,
     2500,
     {"A = 5 x 5", "A = 25 cm@"}},
    {"square 3,5",
     kArea,
     kAreaSquare,
     kDecimal,
     Poly({Tenths(0, 35), Tenths(35, 35), Tenths(35, 0), Tenths(0, 0)}),
     1400,
     1225,
     {"A = 3,5 x 3,5", "A = 12,25 cm@"}},
    // sides 5, 3√2 → 4, √13 → 4; the height from (2,0) falls on (2,3)
    {"triangle base 5 height 3",
     kArea,
     kAreaTriangle,
     kWhole,
     Poly({G(0, 3), G(5, 3), G(2, 0)}, 2, 0),
     1300,
     750,
     {"A = 5 x 3 : 2", "A = 15 : 2", "A = 7,5 cm@"}},
    // 4,5 × 2,5 = 11,25; : 2 = 5,625, cut to 5,62; sides 4,5 + 4,3 + 2,7
    {"triangle base 4,5 height 2,5",
     kArea,
     kAreaTriangle,
     kDecimal,
     Poly({Tenths(0, 25), Tenths(45, 25), Tenths(10, 0)}, 2, 0),
     1150,
     562,
     {"A = 4,5 x 2,5 : 2", "A = 11,25 : 2", "A = 5,62 cm@"}},
    {"parallelogram 5 x 3",
     kArea,
     kFigParallelogram,
     kWhole,
     Poly({G(0, 3), G(5, 3), G(6, 0), G(1, 0)}, 2, 0),
     1600,
     1500,
     {"A = 5 x 3", "A = 15 cm@"}},
    // upright sides of 4, slanted ones √10 → 3; the height from (3,0) onto the slanted side
    // (0,5)-(3,4) is 12/√10 = 3,79 → 4: the area is base 3 times height 4, and the line says so
    {"parallelogram, height on the slanted side",
     kArea,
     kFigParallelogram,
     kWhole,
     Poly({G(0, 1), G(0, 5), G(3, 4), G(3, 0)}, 3, 1),
     1400,
     1200,
     {"A = 3 x 4", "A = 12 cm@"}},
    // sides √13 → 4 each; the diagonals (segments 4 and 5) are no sides of the perimeter
    {"rhombus diagonals 6 and 4",
     kArea,
     kFigRhombus,
     kWhole,
     Rhombus({G(0, 2), G(3, 4), G(6, 2), G(3, 0)}),
     1600,
     1200,
     {"A = 6 x 4 : 2", "A = 24 : 2", "A = 12 cm@"}},
    // sides √(2,5² + 1,5²) = 2,915 → 2,9
    {"rhombus diagonals 5 and 3",
     kArea,
     kFigRhombus,
     kDecimal,
     Rhombus({Tenths(0, 15), Tenths(25, 30), Tenths(50, 15), Tenths(25, 0)}),
     1160,
     750,
     {"A = 5 x 3 : 2", "A = 15 : 2", "A = 7,5 cm@"}},
    // sides 6, √5 → 2, 3, √8 → 3
    {"trapezium bases 6 and 3 height 2",
     kArea,
     kFigTrapezium,
     kWhole,
     Poly({G(0, 2), G(6, 2), G(5, 0), G(2, 0)}, 3, 0),
     1400,
     900,
     {"A = (6+3) x 2 : 2", "A = 9 x 2 : 2", "A = 18 : 2", "A = 9 cm@"}},
    // sides 5,5, √(1,5² + 1,5²) = 2,12 → 2,1, 2,5, 2,1
    {"trapezium bases 5,5 and 2,5 height 1,5",
     kArea,
     kFigTrapezium,
     kDecimal,
     Poly({Tenths(0, 15), Tenths(55, 15), Tenths(40, 0), Tenths(15, 0)}, 3, 0),
     1220,
     600,
     {"A = (5,5+2,5) x 1,5 : 2", "A = 8 x 1,5 : 2", "A = 12 : 2", "A = 6 cm@"}},
    // 2,5 × 2,5 = 6,25 (written whole); 625 × 3,14 = 1962,5 → 1963; 25 × 3,14 × 20 = 1570
    {"circle radius 2,5",
     kArea,
     kFigCircle,
     kDecimal,
     Circle(G(5, 5), Tenths(75, 50)),
     1570,
     1963,
     {"A = 2,5 x 2,5 x 3,14", "A = 6,25 x 3,14", "A = 19,63 cm@"}},
    {"circle radius 3",
     kArea,
     kFigCircle,
     kWhole,
     Circle(G(5, 5), G(8, 5)),
     1884,
     2826,
     {"A = 3 x 3 x 3,14", "A = 9 x 3,14", "A = 28,26 cm@"}},
    // a radius drawn on a slant: 3-4-5, r = 5
    {"circle radius 5 on a slant",
     kArea,
     kFigCircle,
     kWhole,
     Circle(G(5, 5), G(8, 1)),
     3140,
     7850,
     {"A = 5 x 5 x 3,14", "A = 25 x 3,14", "A = 78,5 cm@"}},
    // apothem 60 × 0,688 = 41 px; every side 59 to 61 px → 3; 9 × 1,72 = 15,48
    {"pentagon side 3",
     kArea,
     kFigPentagon,
     kWhole,
     Regular(7, 10, 8, 5),
     1500,
     1548,
     {"A = 3 x 3 x 1,72", "A = 9 x 1,72", "A = 15,48 cm@"}},
    // apothem 55 px; sides 80,0 to 80,2 px → 4,0; 16 × 1,72 = 27,52
    {"pentagon side 4",
     kArea,
     kFigPentagon,
     kDecimal,
     Regular(7, 11, 9, 5),
     2000,
     2752,
     {"A = 4 x 4 x 1,72", "A = 16 x 1,72", "A = 27,52 cm@"}},
    // apothem 40 × 0,866 = 35 px; sides 40,3 px → 2; 4 × 2,598 = 10,392 → 10,39
    {"hexagon side 2",
     kArea,
     kFigHexagon,
     kWhole,
     Regular(7, 9, 8, 6),
     1200,
     1039,
     {"A = 2 x 2 x 2,598", "A = 4 x 2,598", "A = 10,39 cm@"}},
    // apothem 52 px; sides 60,0 px → 3,0; 9 × 2,598 = 23,382 → 23,38
    {"hexagon side 3",
     kArea,
     kFigHexagon,
     kDecimal,
     Regular(7, 10, 9, 6),
     1800,
     2338,
     {"A = 3 x 3 x 2,598", "A = 9 x 2,598", "A = 23,38 cm@"}},

    // --- perimeter mode ---
    {"triangle 3, 5, 4",
     kPerim,
     kPerimTriangle,
     kWhole,
     Poly({G(0, 4), G(3, 4), G(0, 0)}),
     1200,
     0,
     {"P = 3+5+4", "P = 12 cm"}},
    // hypotenuse √(2,5² + 1,5²) = 2,915 → 2,9
    {"triangle 2,5, 2,9, 1,5",
     kPerim,
     kPerimTriangle,
     kDecimal,
     Poly({Tenths(0, 15), Tenths(25, 15), Tenths(0, 0)}),
     690,
     0,
     {"P = 2,5+2,9+1,5", "P = 6,9 cm"}},
    {"rectangle 5 x 2",
     kPerim,
     kPerimRectangle,
     kWhole,
     Poly({G(0, 2), G(5, 2), G(5, 0), G(0, 0)}),
     1400,
     0,
     {"P = 5+2+5+2", "P = 14 cm"}},
    {"rectangle 4,5 x 1,5",
     kPerim,
     kPerimRectangle,
     kDecimal,
     Poly({Tenths(0, 15), Tenths(45, 15), Tenths(45, 0), Tenths(0, 0)}),
     1200,
     0,
     {"P = 4,5+1,5+4,5+1,5", "P = 12 cm"}},
    {"square 3",
     kPerim,
     kPerimSquare,
     kWhole,
     Poly({G(0, 3), G(3, 3), G(3, 0), G(0, 0)}),
     1200,
     0,
     {"P = 3 x 4", "P = 12 cm"}},
    {"square 2,5",
     kPerim,
     kPerimSquare,
     kDecimal,
     Poly({Tenths(0, 25), Tenths(25, 25), Tenths(25, 0), Tenths(0, 0)}),
     1000,
     0,
     {"P = 2,5 x 4", "P = 10 cm"}},
    {"parallelogram 5, 3",
     kPerim,
     kFigParallelogram,
     kWhole,
     Poly({G(0, 3), G(5, 3), G(6, 0), G(1, 0)}),
     1600,
     0,
     {"P = 5+3+5+3", "P = 16 cm"}},
    {"rhombus side √13",
     kPerim,
     kFigRhombus,
     kWhole,
     Poly({G(0, 2), G(3, 4), G(6, 2), G(3, 0)}),
     1600,
     0,
     {"P = 4 x 4", "P = 16 cm"}},
    {"rhombus side 3,6",
     kPerim,
     kFigRhombus,
     kDecimal,
     Poly({G(0, 2), G(3, 4), G(6, 2), G(3, 0)}),
     1440,
     0,
     {"P = 3,6 x 4", "P = 14,4 cm"}},
    {"trapezium 6, 2, 3, 3",
     kPerim,
     kFigTrapezium,
     kWhole,
     Poly({G(0, 2), G(6, 2), G(5, 0), G(2, 0)}),
     1400,
     0,
     {"P = 6+2+3+3", "P = 14 cm"}},
    {"circle radius 2,5",
     kPerim,
     kFigCircle,
     kDecimal,
     Circle(G(5, 5), Tenths(75, 50)),
     1570,
     0,
     {"P = 2,5 x 6,28", "P = 15,7 cm"}},
    {"circle radius 4",
     kPerim,
     kFigCircle,
     kWhole,
     Circle(G(5, 5), G(5, 1)),
     2512,
     0,
     {"P = 4 x 6,28", "P = 25,12 cm"}},
    {"pentagon side 3",
     kPerim,
     kFigPentagon,
     kWhole,
     Regular(7, 10, 8, 5),
     1500,
     0,
     {"P = 3 x 5", "P = 15 cm"}},
    {"hexagon side 2",
     kPerim,
     kFigHexagon,
     kWhole,
     Regular(7, 9, 8, 6),
     1200,
     0,
     {"P = 2 x 6", "P = 12 cm"}},
};

TEST(Formulas, EveryFigureKindInBothModesMatchesTheHandWorkedTable) {
    for (const FormulaCase& c : kCases) {
        SCOPED_TRACE(std::string(c.perimeterMode ? "perimeter: " : "area: ") + c.name);
        FormulaSheet sheet(c.figure);
        const TFormulaFigure f = sheet.Figure(c.type, c.perimeterMode, c.decimal);
        // Before the child measures anything the values are already known, and no label shows.
        EXPECT_EQ(Perimeter(f), c.perimeter);
        if (!c.perimeterMode) {
            EXPECT_EQ(Area(f), c.area);
        }
        for (TElement* e = sheet.area.segments.First(); e; e = e->next)
            EXPECT_EQ(static_cast<TSegmento*>(e)->lengthTenths, 0);
        sheet.MeasureAll(c.decimal);
        EXPECT_EQ(FormulaLines(f), c.lines);
    }
}

} // namespace

namespace {

TEST(Formulas, AreasThatCannotBeComputedWithoutTheRightHeight) {
    const FigureSpec trapezium = Poly({G(0, 2), G(6, 2), G(5, 0), G(2, 0)});
    struct Case {
        const char* name;
        int type;
        FigureSpec figure;
        int area;
    } const cases[] = {
        {"triangle without height", kAreaTriangle, Poly({G(0, 3), G(5, 3), G(2, 0)}),
         kAreaNoHeight},
        {"parallelogram without height", kFigParallelogram,
         Poly({G(0, 3), G(5, 3), G(6, 0), G(1, 0)}), kAreaNoHeight},
        {"trapezium without height", kFigTrapezium, trapezium, kAreaNoHeight},
        // from (6,2) onto the short base (5,0)-(2,0): a height, but not on segment 0
        {"trapezium, height on the short base", kFigTrapezium,
         Poly({G(0, 2), G(6, 2), G(5, 0), G(2, 0)}, 1, 2), kAreaHeightOffBase},
    };
    for (const Case& c : cases) {
        FormulaSheet sheet(c.figure);
        EXPECT_EQ(Area(sheet.Figure(c.type, false, false)), c.area) << c.name;
    }
}

TEST(Formulas, AnUnmeasuredSideShowsZeroWhileTheValuesStillMeasureIt) {
    FormulaSheet sheet(Poly({G(0, 4), G(3, 4), G(0, 0)}));
    MeasureSegment(sheet.Segment(0), false);
    MeasureSegment(sheet.Segment(2), false);
    const TFormulaFigure f = sheet.Figure(kPerimTriangle, true, false);
    EXPECT_EQ(FormulaLines(f), (std::vector<std::string>{"P = 3+0+4", "P = 12 cm"}));
    EXPECT_EQ(sheet.Segment(1)->lengthTenths, 0); // still no label on the unmeasured side
}

TEST(Formulas, NoFigureNoSegmentsNoNonsense) {
    FormulaSheet empty{FigureSpec{}};
    for (int type = 1; type <= 9; ++type) {
        const TFormulaFigure f = empty.Figure(type, true, false);
        EXPECT_EQ(Perimeter(f), 0) << type;
    }
    EXPECT_EQ(Area(empty.Figure(kFigCircle, false, false)), 0);
    EXPECT_TRUE(FormulaLines(empty.Figure(0, false, false)).empty());
    EXPECT_TRUE(FormulaLines(empty.Figure(12, true, false)).empty());
}

} // namespace
