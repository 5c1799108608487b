// Perimeter and area of the figure on the drawing area, and the formula lines written beside
// it once it is solved. Lengths are tenths of a centimetre, perimeters and areas hundredths;
// every number is written with the decimal comma.
#pragma once

#include <string>
#include <vector>

class TObjectArea;
class TAltezza;

// The figure numbers (figureType). 1 to 3 name different figures in the two modes.
enum {
    kPerimTriangle = 1,
    kPerimRectangle = 2,
    kPerimSquare = 3,
    kAreaRectangle = 1,
    kAreaSquare = 2,
    kAreaTriangle = 3,
    kFigParallelogram = 4,
    kFigRhombus = 5,
    kFigTrapezium = 6,
    kFigCircle = 7,
    kFigPentagon = 8,
    kFigHexagon = 9,
};

// Area results that are no area.
enum { kAreaNoHeight = -10, kAreaHeightOffBase = -20 };

// The figure of a drawing area as the formulas see it. The segments are the area's, in order
// round the figure (segment 0 first); for the circle segment 0 is the radius; the rhombus of
// the area lessons has its two diagonals as segments 4 and 5.
struct TFormulaFigure {
    TObjectArea* area = nullptr;
    TAltezza* height = nullptr; // the area's height, or null
    int figureType = 0;         // 1..9
    bool perimeterMode = false; // school class 4: perimeters; class 5: areas
    bool decimalMeasures = false;
    bool circleExercise = false;
};

// The numbers a formula reads. A missing segment counts 0.
struct TFigureMeasures {
    int figureType = 0;
    bool perimeterMode = false;
    int side[6] = {0, 0, 0, 0, 0, 0}; // s0..s5 in tenths
    int count = 0;                    // number of segments
    bool hasHeight = false;
    int height = 0;     // h, tenths
    int heightBase = 0; // b, the length of the segment the height stands on
    bool heightOnFirstSide = false;
};

// Every length measured, also where the child has not measured yet (no label appears).
TFigureMeasures PeekMeasures(const TFormulaFigure& figure);
// The lengths as their labels show them: 0 for an unmeasured segment.
TFigureMeasures ShownMeasures(const TFormulaFigure& figure);

// Hundredths of a centimetre. Circle: RoundNearest(r × 3,14 × 2); others: the sum of sides.
int Perimeter(const TFigureMeasures& m);
int Perimeter(const TFormulaFigure& figure);
// Hundredths of a square centimetre, by the area-mode meaning of figureType; kAreaNoHeight
// when the figure needs a height and has none, kAreaHeightOffBase when the trapezium's height
// does not stand on segment 0.
int Area(const TFigureMeasures& m);
int Area(const TFormulaFigure& figure);

// The formula lines of a finished figure, at most four, each shorter than 100 characters.
// A line that ends in '@' is followed by a superscript 2 (square centimetres).
std::vector<std::string> FormulaLines(const TFigureMeasures& shown, int perimeter, int area);
std::vector<std::string> FormulaLines(const TFormulaFigure& figure);

// Draws the lines in the default font, black, in the designer's strip right of the sheet.
void DrawFormulaLines(const std::vector<std::string>& lines);
void ShowFormulaLines(const TFormulaFigure& figure);
