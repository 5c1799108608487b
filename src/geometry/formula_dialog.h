// TFormulaDialog: the formula card of a plane figure, its perimeter and area formulas in
// words ("Perimetro = lato x 4", "Area = raggio x raggio x 3,14"), opened from the glossary.
#pragma once
#include <string>

#include "gui/dialog.h"

// Figures of the card, in the glossary's order.
enum {
    kCardTriangle,
    kCardRectangle,
    kCardSquare,
    kCardParallelogram,
    kCardRhombus,
    kCardTrapezium,
    kCardCircle,
    kCardPentagon,
    kCardHexagon,
    kCardFigures
};

// The longest formula line, in characters.
constexpr size_t kFormulaLineLength = 99;

// The two lines of a figure's card: the perimeter's word, " = " and its formula; the area's
// likewise. An index outside 0..8 leaves the formulas empty.
void FormulaCardLines(int figure, std::string& perimeterLine, std::string& areaLine);

class TFormulaDialog : public TDialog {
  public:
    // The dialog is made narrower or wider to fit the longer line, centred where it was.
    TFormulaDialog(int x1, int y1, int x2, int y2, int figure);
    std::string perimeterLine;
    std::string areaLine;
};
