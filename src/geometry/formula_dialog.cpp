/*
 * Builds the perimeter and area lines of one plane figure and shows them in a dialog whose width
 * follows the longer line. FormulaCardLines joins words looked up by text id with fixed numbers;
 * the constructor keeps the results in perimeterLine and areaLine, hands them to static texts and
 * then measures them to set the final left and right edges. The texts are placed from the caller's
 * rectangle and stay in the middle because the new edges keep the same centre.
 */
#include "geometry/formula_dialog.h"
#include "texts.h"

#include <algorithm>

#include "core/commands.h"
#include "data/strings.h"
#include "gfx/font.h"
#include "gfx/screen.h"
#include "gui/button.h"
#include "gui/statictext.h"

namespace {

std::string W(TextId id) {
    return GetText(id);
}

} // namespace

void FormulaCardLines(int figure, std::string& perimeterLine, std::string& areaLine) {
    perimeterLine = W(txt::WORD_PERIMETER) + " = ";
    areaLine = W(txt::WORD_AREA) + " = ";
    const std::string base = W(txt::FACTOR_BASE), height = W(txt::FACTOR_HEIGHT);
    const std::string side = W(txt::FACTOR_SIDE), sum = W(txt::FACTOR_SUM_OF_SIDES);
    const std::string radius = W(txt::FACTOR_RADIUS);
    switch (figure) {
    case kCardTriangle:
        perimeterLine += sum;
        areaLine += base + " x " + height + " : 2";
        break;
    case kCardRectangle:
    case kCardParallelogram:
        perimeterLine += sum;
        areaLine += base + " x " + height;
        break;
    case kCardSquare:
        perimeterLine += side + " x 4";
        areaLine += side + " x " + side;
        break;
    case kCardRhombus:
        perimeterLine += side + " x 4";
        areaLine += W(txt::FACTOR_MAJOR_DIAGONAL) + " x " + W(txt::FACTOR_MINOR_DIAGONAL) + " : 2";
        break;
    case kCardTrapezium:
        perimeterLine += sum;
        areaLine += "(" + W(txt::FACTOR_MAJOR_BASE) + " + " + W(txt::FACTOR_MINOR_BASE) + ") x " +
                    height + " : 2";
        break;
    case kCardCircle:
        // 6,28 is 2 x 3,14, so the circumference takes a single multiplication of the radius.
        perimeterLine += radius + " x 6,28";
        areaLine += radius + " x " + radius + " x 3,14";
        break;
    case kCardPentagon:
        perimeterLine += side + " x 5";
        areaLine += side + " x " + side + " x 1,72";
        break;
    case kCardHexagon:
        perimeterLine += side + " x 6";
        areaLine += side + " x " + side + " x 2,598";
        break;
    default:
        break;
    }
    // Words too long for a line are cut at its end.
    if (perimeterLine.size() > kFormulaLineLength) perimeterLine.resize(kFormulaLineLength);
    // The limit covers the whole string, with the leading word and " = ", not just the formula.
    if (areaLine.size() > kFormulaLineLength) areaLine.resize(kFormulaLineLength);
}

TFormulaDialog::TFormulaDialog(int ax1, int ay1, int ax2, int ay2, int figure)
    : TDialog(ax1, ay1, ax2, ay2, 0) {
    // GLOSSARY_TRIANGLE + figure would name an unrelated text outside this range, so such a card
    // gets an empty title.
    const bool known = figure >= 0 && figure < kCardFigures;
    TRect r = RelativeRect(this, 20, 20, -20, 40);
    auto* title = new TStaticText(r.x1, r.y1, r.x2, r.y2,
                                  known ? GetText(txt::GLOSSARY_TRIANGLE + figure) : "",
                                  toCenterH | toCenterV);
    title->activeColor = 21;   // blue
    title->inactiveColor = 24; // teal
    title->colourNumbers = true;
    Insert(title);
    FormulaCardLines(figure, perimeterLine, areaLine);
    r = RelativeRect(this, 20, 80, -20, 100);
    Insert(new TStaticText(r.x1, r.y1, r.x2, r.y2, perimeterLine.c_str(), toCenterH | toCenterV));
    r = RelativeRect(this, 20, 120, -20, 140);
    Insert(new TStaticText(r.x1, r.y1, r.x2, r.y2, areaLine.c_str(), toCenterH | toCenterV));
    const int w = x2 - x1;
    // The offsets leave a button 100 pixels wide in the middle: with w = 580 they are 240 from the
    // left edge and -240 from the right.
    r = RelativeRect(this, w / 2 - 50, -60, 50 - w / 2, -20);
    TView* ok = Insert(
        new TTextButton(r.x1, r.y1, r.x2, r.y2, GetText(txt::FORMULA_OK), ' ', cmCloseDialog, 0x3));
    // The card as wide as its longer line, about the same centre.
    const int textWidth = std::max(TextWidth(theDefaultFont, perimeterLine.c_str()),
                                   TextWidth(theDefaultFont, areaLine.c_str()));
    // The centre is taken before x1 changes, since both new edges are measured from it. With
    // centre 320 and a text 200 pixels wide, x1 becomes 190 and x2 450, a margin of 30 on either
    // side.
    const int cx = (x1 + x2) / 2;
    x1 = cx - textWidth / 2 - 30;
    x2 = cx + 30 + textWidth / 2;
    PlaceCloseButton();
    LockDraw();
    SetCurrent(ok);
    UnlockDraw();
}
