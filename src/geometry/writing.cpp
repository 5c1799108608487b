#include "geometry/writing.h"

#include "gfx/font.h"
#include "gfx/screen.h"

void DrawWriting(const TWriting& w) {
    if (!theScreen) return;
    theScreen->SetFont(theDefaultFont);
    for (const TWrittenText& t : w.texts) {
        theScreen->SetPen(Uint32(t.colour));
        theScreen->SetTextAlign(t.align, kAlignTop);
        theScreen->DrawText(t.x, t.y, t.text.c_str());
    }
    theScreen->SetPen(kInkBlack);
    for (const TRuledLine& r : w.rules)
        theScreen->Line(r.x1, r.y, r.x2, r.y);
}

int DecimalsOf(const std::string& number) {
    const size_t comma = number.find(',');
    return comma == std::string::npos ? 0 : int(number.size() - comma - 1);
}

void WriteInSquares(TWriting& w, const std::string& number, int unitsRight, int y, int colour,
                    int step) {
    const size_t comma = number.find(',');
    const std::string whole = number.substr(0, comma);
    // Left to right: the whole part ending in the units square (a minus sign takes a square
    // of its own), the comma on the line, then the decimals.
    for (size_t i = 0; i < whole.size(); ++i) {
        const int centre = unitsRight - step * int(whole.size() - i) + step / 2;
        w.Put(std::string(1, whole[i]), centre, y, colour, kAlignCenter);
    }
    if (comma == std::string::npos) return;
    w.Put(",", unitsRight, y, colour, kAlignCenter);
    for (size_t j = comma + 1; j < number.size(); ++j) {
        const int centre = unitsRight + step * int(j - comma - 1) + step / 2;
        w.Put(std::string(1, number[j]), centre, y, colour, kAlignCenter);
    }
}
