/*
 * Paints, hover-tests and drags the points, segments, heights and circumferences of the sheet.
 * Segments and circumferences hold pointers to their points, so moving a point reshapes whatever
 * uses it. A hover test records the hit in the area and redraws the sheet when needed. A drag
 * needs BeginDrag first, which stores offsets that each DragTo applies to the current pointer
 * position. Composite objects drag through their points, which do the limiting and clear the
 * labels.
 */
#include "geometry/oggetto.h"

#include <algorithm>
#include <cmath>

#include "geometry/measure.h"
#include "geometry/measure_text.h"
#include "geometry/object_area.h"
#include "geometry/round.h"
#include "geometry/thick.h"
#include "gfx/font.h"
#include "gfx/screen.h"

namespace {

// Colour numbers of the objects.
enum { kRed = 8, kBlue = 21, kDarkGreen = 25, kLabelText = 20, kWhite = 15, kBlack = 0 };

// How far (pixels, exclusive) the pointer may be from an object and still be over it.
constexpr int kReach = 10;
// How far inside the grid limits a dragged point stays.
constexpr int kMargin = 20;

// Painting of one object: the pen in its colour and the clip on the sheet for the time of
// the painting, the screen's whole-screen clip afterwards.
class SheetPainting {
  public:
    // Without an area the pen is set but the clip stays as it was; without a screen the object
    // tests false and the caller must not paint.
    SheetPainting(const TObjectArea* area, int colour) {
        if (!theScreen) return;
        theScreen->SetPen(Uint32(colour));
        if (area)
            theScreen->SetClip(area->sheet.x1, area->sheet.y1, area->sheet.x2, area->sheet.y2);
    }
    // Runs at the end of the caller's scope, so everything painted there, a segment's label
    // included, is still clipped to the sheet.
    ~SheetPainting() {
        if (theScreen) theScreen->ResetClip();
    }
    explicit operator bool() const { return theScreen != nullptr; }
};

int Limit(int v, int low, int high) {
    if (v < low) return low;
    if (v > high) return high;
    return v;
}

// Common end of every hover test: a hit names the object (done by the caller), a change of
// hover redraws the sheet (a hit redraws when `redrawOnHit`).
void SettleHover(TOggetto& o, bool hit, bool redrawOnHit) {
    // A miss redraws only if the object was hovered before, to remove its highlight. The redraw
    // comes before the flag is updated, so painting still sees the old value of hovered.
    const bool redraw = hit ? redrawOnHit : o.hovered;
    if (redraw && o.area) o.area->RedrawArea();
    o.hovered = hit;
}

} // namespace

// --- TPunto ---

void TPunto::Paint() {
    SheetPainting p(area, kRed);
    if (p) theScreen->FillEllipse(x, y, 2, 2);
}

void TPunto::PaintHighlighted() {
    SheetPainting p(area, kBlue);
    if (p) theScreen->Ellipse(x, y, 8, 8);
}

void TPunto::TrackPointer(const TEvent& ev) {
    const int px = ev.pointerX, py = ev.pointerY;
    const bool hit = x - kReach < px && px < x + kReach && y - kReach < py && py < y + kReach;
    // The area's field is set before SettleHover, because the redraw started there may need to
    // know the object under the pointer.
    if (hit && area) area->hoveredPoint = this;
    SettleHover(*this, hit, !hovered);
}

void TPunto::BeginDrag(int px, int py) {
    // The offset from pointer to point, so that the point doesn't jump onto the pointer when
    // grabbed off centre.
    dragDx = x - px;
    dragDy = y - py;
}

void TPunto::DragTo(int px, int py) {
    x = px + dragDx;
    y = py + dragDy;
    // Without an area there are neither limits to apply nor segments whose labels could be
    // cleared.
    if (!area) return;
    x = Limit(x, area->gx0 + kMargin, area->xLimit - kMargin);
    y = Limit(y, area->gy0 + kMargin, area->bottom - kMargin);
    // A moved figure loses its labels.
    for (TElement* e = area->segments.First(); e; e = e->next) {
        TSegmento* s = static_cast<TSegmento*>(e);
        // A length of 0 means unmeasured. The search goes by shared end point, so it also clears
        // the neighbouring sides that meet here.
        if (s->a == this || s->b == this) s->lengthTenths = 0;
    }
}

// --- TSegmento ---

void TSegmento::PaintIn(int colour) {
    if (!a || !b) return;
    SheetPainting p(area, colour);
    if (!p) return;
    ThickLine(a->x, a->y, b->x, b->y);
    DrawLengthLabel(*this);
}

void TSegmento::Paint() {
    PaintIn(kDarkGreen);
}

void TSegmento::PaintHighlighted() {
    PaintIn(kRed);
}

void TSegmento::TrackPointer(const TEvent& ev) {
    if (!a || !b) return;
    const int px = ev.pointerX, py = ev.pointerY;
    const int minX = std::min(a->x, b->x), maxX = std::max(a->x, b->x);
    const int minY = std::min(a->y, b->y), maxY = std::max(a->y, b->y);
    bool hit = false;
    // A coarse test on the bounding box widened by the reach; it keeps the extended line beyond
    // the ends from counting.
    if (minX - kReach < px && px < maxX + kReach && minY - kReach <= py && py <= maxY + kReach) {
        bool nearY = false, nearX = false;
        // The distance is taken vertically and horizontally, and either one suffices. On (0,
        // 0)-(100, 200) the pointer (45, 100) is 10 below the line, just out of reach, but 5 to
        // its left, so it hits. Each test is skipped where its division would be by 0.
        if (a->x != b->x) {
            const int cx = Limit(px, minX, maxX);
            const int yLine = (cx - a->x) * (b->y - a->y) / (b->x - a->x) + a->y;
            nearY = yLine - kReach < py && py < yLine + kReach;
        }
        if (a->y != b->y) {
            const int cy = Limit(py, minY, maxY);
            const int xLine = (cy - a->y) * (b->x - a->x) / (b->y - a->y) + a->x;
            nearX = xLine - kReach < px && px < xLine + kReach;
        }
        hit = nearX || nearY;
    }
    if (hit && area) area->hoveredSegment = this;
    SettleHover(*this, hit, ev.pointerMoved);
}

void TSegmento::BeginDrag(int px, int py) {
    if (!a || !b) return;
    a->BeginDrag(px, py);
    // The second end is tied to the first, not to the pointer: its offset is the vector from a to
    // b, which DragTo uses to rebuild the shape.
    b->BeginDrag(a->x, a->y);
}

void TSegmento::DragTo(int px, int py) {
    if (!a || !b) return;
    a->DragTo(px, py);
    // Must follow the move of a, since b is placed from where a really ended up after its own
    // limits. With a at 100, b at 200 and a limit of 250, dragging 80 to the right puts a at 180
    // and b at 250, and a then returns to 150.
    b->DragTo(a->x, a->y);
    // When a limit stopped b, a comes back with it: the segment keeps its shape.
    a->x = b->x - b->dragDx;
    a->y = b->y - b->dragDy;
}

// --- TAltezza ---

TAltezza::TAltezza(TObjectArea* area, TPunto* apexPoint, TSegmento* baseSegment)
    : TSegmento(area, apexPoint, new TPunto(area, 0, 0)), base(baseSegment) {
    kind = kObjectHeight;
    PlaceFoot();
}

TAltezza::~TAltezza() {
    // The foot was created by the constructor and belongs to the height; the apex and the base are
    // borrowed.
    delete b;
}

void TAltezza::PlaceFoot() {
    if (!a || !b || !base || !base->a || !base->b) return;
    // The foot lies on the line through the base, so it may fall beyond the ends of the base
    // itself.
    const TVertex f = FootOfPerpendicular(*a, *base->a, *base->b);
    b->x = f.x;
    b->y = f.y;
}

void TAltezza::Paint() {
    PaintIn(kBlue);
}

void TAltezza::TrackPointer(const TEvent& ev) {
    // Only the foot reacts to the pointer, so a hit sets hoveredPoint and not hoveredSegment.
    if (b) b->TrackPointer(ev);
}

void TAltezza::BeginDrag(int px, int py) {
    if (a) a->BeginDrag(px, py);
    if (base) base->BeginDrag(px, py);
}

void TAltezza::DragTo(int px, int py) {
    if (a) a->DragTo(px, py);
    if (base) base->DragTo(px, py);
    // Apex and base are limited separately and may move by different amounts, so the foot is
    // computed again from both.
    PlaceFoot();
    lengthTenths = 0;
}

// --- TCirconferenza ---

double TCirconferenza::Radius() const {
    if (!centre || !rim) return 0;
    return std::hypot(double(rim->x - centre->x), double(rim->y - centre->y));
}

void TCirconferenza::PaintIn(int colour) {
    if (!centre || !rim) return;
    SheetPainting p(area, colour);
    if (p) ThickCircle(centre->x, centre->y, RoundNearest(Radius()));
}

void TCirconferenza::Paint() {
    PaintIn(kBlue);
}

void TCirconferenza::PaintHighlighted() {
    PaintIn(kRed);
}

void TCirconferenza::TrackPointer(const TEvent& ev) {
    if (!centre || !rim || !area) return;
    const int px = ev.pointerX, py = ev.pointerY;
    // Outside the grid nothing changes.
    if (px < area->gx0 || px > area->xLimit || py < area->gy0 || py > area->bottom) return;
    // Measures against the ring, not the disc: with radius 50, distances 41 to 59 hit and the
    // centre doesn't. With a radius below 10 the whole inside hits.
    const int d = RoundNearest(std::hypot(double(px - centre->x), double(py - centre->y)));
    const int r = RoundNearest(Radius());
    const bool hit = r - kReach < d && d < r + kReach;
    if (hit) area->hoveredCircle = this;
    SettleHover(*this, hit, ev.pointerMoved);
}

void TCirconferenza::BeginDrag(int px, int py) {
    if (!centre || !rim) return;
    centre->BeginDrag(px, py);
    // As with a segment, the rim follows the centre, and DragTo brings the centre back when a
    // limit stops the rim, which preserves the radius.
    rim->BeginDrag(centre->x, centre->y);
}

void TCirconferenza::DragTo(int px, int py) {
    if (!centre || !rim) return;
    centre->DragTo(px, py);
    rim->DragTo(centre->x, centre->y);
    centre->x = rim->x - rim->dragDx;
    centre->y = rim->y - rim->dragDy;
}

// --- the length label ---

void DrawLengthLabel(const TSegmento& s) {
    if (s.lengthTenths == 0 || !s.a || !s.b || !theScreen) return;
    const char* text = FormatTenths(s.lengthTenths);
    // Integer arithmetic on the ends: from 100 to 180 the label sits at 140, or at 160 when placed
    // at three quarters.
    const int ax =
        s.labelAtThreeQuarters ? s.a->x + 3 * (s.b->x - s.a->x) / 4 : (s.a->x + s.b->x) / 2;
    const int ay =
        s.labelAtThreeQuarters ? s.a->y + 3 * (s.b->y - s.a->y) / 4 : (s.a->y + s.b->y) / 2;
    TScreen& scr = *theScreen;
    TFont* const font = theDefaultFont;
    // Half sizes, because the box is centred on the anchor; the text gets about 4 pixels of room
    // at each side and 2 above and below.
    const int halfW = (TextWidth(font, text) + 8) / 2;
    const int halfH = (LineSkip(font) + 4) / 2;
    // The white box goes first, to hide the segment under the digits.
    scr.FillRect(ax - halfW, ay - halfH, ax + halfW, ay + halfH, kWhite);
    scr.SetPen(kBlack);
    scr.Rect(ax - halfW, ay - halfH, ax + halfW, ay + halfH);
    // Font and alignment are shared drawing state: set for the label, then given back.
    TFont* const oldFont = scr.font;
    const int oldH = scr.textAlignH, oldV = scr.textAlignV;
    scr.SetFont(font);
    scr.SetTextAlign(kAlignCenter, kAlignMiddle);
    scr.SetPen(kLabelText);
    scr.DrawText(ax, ay, text);
    scr.SetFont(oldFont);
    scr.SetTextAlign(oldH, oldV);
}
