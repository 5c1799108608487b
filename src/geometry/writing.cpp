#include "geometry/writing.h"

#include "gfx/font.h"
#include "gfx/screen.h"

void DrawWriting(const TWriting& w) {
    if (!theScreen) return;
    theScreen->SetFont(theDefaultFont);
    for (const TWrittenText& t : w.texts) {
        theScreen->SetPen(Uint32(t.colour));
        theScreen->SetTextAlign(t.alignRight ? kAlignRight : kAlignLeft, kAlignTop);
        theScreen->DrawText(t.x, t.y, t.text.c_str());
    }
    theScreen->SetPen(kInkBlack);
    for (const TRuledLine& r : w.rules)
        theScreen->Line(r.x1, r.y, r.x2, r.y);
}
