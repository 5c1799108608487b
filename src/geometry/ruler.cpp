// The ruler laid beside a segment: a blue-grey band with a tick every centimetre, longer ticks
// and larger numbers every five.
#include <cmath>
#include <cstdio>

#include "geometry/drawing_area.h"
#include "geometry/round.h"
#include "gfx/font.h"
#include "gfx/screen.h"

namespace {
enum { kBlack = 0, kRulerColour = 23 };
constexpr int kBeyondEnds = 20;             // the band reaches this far past both ends
constexpr int kNearEdge = 5, kFarEdge = 65; // band edges, across the segment
constexpr int kLongTick = 25, kShortTick = 15;
constexpr int kNumberGap = 7; // from a tick's end to the centre of its number
} // namespace

void TDrawingArea::DrawRuler(const TPunto& a, const TPunto& b) {
    if (!theScreen) return;
    TScreen& scr = *theScreen;
    const int dx = b.x - a.x, dy = b.y - a.y;
    const double theta =
        dx == 0 ? (dy >= 0 ? M_PI / 2 : -M_PI / 2) : std::atan2(double(dy), double(dx));
    const double ax = std::cos(theta), ay = std::sin(theta); // along
    const double cx = -ay, cy = ax;                          // across
    const double len = std::hypot(double(dx), double(dy));

    // A point at `along` pixels from A along the segment and `across` pixels beside it.
    auto at = [&](double along, double across) {
        return TVertex{RoundNearest(a.x + along * ax + across * cx),
                       RoundNearest(a.y + along * ay + across * cy)};
    };

    scr.SetClip(x1, y1, x2, y2);
    const TVertex q1 = at(-kBeyondEnds, kNearEdge), q2 = at(len + kBeyondEnds, kNearEdge);
    const TVertex q3 = at(len + kBeyondEnds, kFarEdge), q4 = at(-kBeyondEnds, kFarEdge);
    scr.SetPen(kRulerColour);
    scr.FillQuad(q1.x, q1.y, q2.x, q2.y, q3.x, q3.y, q4.x, q4.y);
    scr.SetPen(kBlack);
    scr.Line(q1.x, q1.y, q2.x, q2.y);
    scr.Line(q2.x, q2.y, q3.x, q3.y);
    scr.Line(q3.x, q3.y, q4.x, q4.y);
    scr.Line(q4.x, q4.y, q1.x, q1.y);

    TFont* const oldFont = scr.font;
    const int oldH = scr.textAlignH, oldV = scr.textAlignV;
    scr.SetTextAlign(kAlignCenter, kAlignMiddle);
    TFont* const small =
        drawingHooks.smallNumbersFont ? drawingHooks.smallNumbersFont : theDefaultFont;
    // Whole centimetres; a segment shorter than half a centimetre still shows its 0.
    const int n = RoundNearest(len / kGridStep);
    for (int i = 0; i == 0 || (n > 0 && i <= n + 1); ++i) {
        const int d = i == 0 ? 0 : RoundNearest(i * len / n);
        if (d >= len + 10) break;
        const int tick = i % 5 == 0 ? kLongTick : kShortTick;
        const TVertex from = at(d, kNearEdge), to = at(d, kNearEdge + tick);
        scr.Line(from.x, from.y, to.x, to.y);
        const TVertex label = at(d, kNearEdge + tick + kNumberGap);
        char number[12];
        std::snprintf(number, sizeof number, "%d", i);
        scr.SetFont(i % 5 == 0 ? theDefaultFont : small);
        scr.DrawText(label.x, label.y, number);
    }
    scr.SetFont(oldFont);
    scr.SetTextAlign(oldH, oldV);

    scr.Rect(x1, y1, x2, y2);
    scr.ResetClip();
}
