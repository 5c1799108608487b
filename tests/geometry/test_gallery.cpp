// With the real program's screen and font: the length label, and a gallery of every figure
// kind and the grid objects on one screen, saved as geometry-gallery.bmp in the build folder
// for a person to look at.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "geometry/figura.h"
#include "geometry/measure.h"
#include "geometry/measure_text.h"
#include "geometry/object_area.h"
#include "geometry/oggetto.h"
#include "gfx/font.h"
#include "gfx/screen.h"
#include "harness/harness.h"

namespace {

class Sheet : public TObjectArea {
  public:
    explicit Sheet(const TRect& r) { PublishGrid(r); }
    TPunto* Point(int gx, int gy) {
        auto* p = new TPunto(this, gx0 + kGridStep * gx, gy0 + kGridStep * gy);
        points.Append(p);
        return p;
    }
    TSegmento* Segment(TPunto* a, TPunto* b) {
        auto* s = new TSegmento(this, a, b);
        segments.Append(s);
        return s;
    }
    // White squared paper with a black frame, as the drawing area shows it.
    void DrawPaper() {
        theScreen->FillRect(sheet.x1, sheet.y1, sheet.x2, sheet.y2, 15);
        theScreen->SetPen(3);
        for (int x = sheet.x1; x <= sheet.x2; x += kGridStep)
            theScreen->Line(x, sheet.y1, x, sheet.y2);
        for (int y = sheet.y1; y <= sheet.y2; y += kGridStep)
            theScreen->Line(sheet.x1, y, sheet.x2, y);
        theScreen->SetPen(0);
        theScreen->Rect(sheet.x1, sheet.y1, sheet.x2, sheet.y2);
    }
};

// The box of pixels of one colour inside a rectangle.
TRect ColourBox(const TRect& in, Uint32 pixel) {
    TRect box;
    for (int y = in.y1; y <= in.y2; ++y)
        for (int x = in.x1; x <= in.x2; ++x)
            if (theScreen->GetPixel(x, y) == pixel) box.Unite(TRect(x, y, x, y));
    return box;
}

} // namespace

TEST(LengthLabel, BoxSizedToTheTextInTheDefaultFont) {
    MeroHarness h;
    ASSERT_NE(theDefaultFont, nullptr);
    theScreen->ClearScreen(0);
    Sheet sheet(TRect(0, 0, 639, 479));
    TPunto* a = sheet.Point(5, 10);
    TPunto* b = sheet.Point(10, 10); // 100 pixels: 5 cm
    TSegmento* s = sheet.Segment(a, b);
    a->x += 5; // 95 pixels: 4,8 cm with tenths
    MeasureSegment(s, true);
    ASSERT_EQ(s->lengthTenths, 48);
    s->Paint();
    const int w = TextWidth(theDefaultFont, "4,8"), hgt = LineSkip(theDefaultFont);
    ASSERT_GT(w, 0);
    const int mx = (a->x + b->x) / 2, my = a->y;
    const int halfW = (w + 8) / 2, halfH = (hgt + 4) / 2;
    // The frame is black over the green line at the box's left and right edges.
    const Uint32 green = theScreen->MapColor(25), black = 0;
    EXPECT_EQ(theScreen->GetPixel(mx - halfW, my), black);
    EXPECT_EQ(theScreen->GetPixel(mx + halfW, my), black);
    EXPECT_EQ(theScreen->GetPixel(mx - halfW - 1, my), green);
    EXPECT_EQ(theScreen->GetPixel(mx + halfW + 1, my), green);
    // Inside: white paper and the text in purple, within the box and about centred on it.
    const TRect ink =
        ColourBox(TRect(mx - halfW, my - halfH, mx + halfW, my + halfH), theScreen->MapColor(20));
    ASSERT_FALSE(ink.Empty());
    EXPECT_LE(std::abs((ink.x1 + ink.x2) / 2 - mx), 2);
    EXPECT_LE(std::abs((ink.y1 + ink.y2) / 2 - my), 3);
    EXPECT_EQ(ColourBox(TRect(0, 0, 639, 479), theScreen->MapColor(20)), ink);
}

TEST(Gallery, EveryFigureAndTheGridObjects) {
    MeroHarness h;
    TScreen& scr = *theScreen;
    scr.ClearScreen(23);
    std::vector<std::unique_ptr<TFiguraGeometrica>> figures;
    auto show = [&](TFiguraGeometrica* f, int fill, int outline, bool thin, bool filled) {
        f->fillColour = fill;
        f->outlineColour = outline;
        f->thin = thin;
        f->filled = filled;
        f->Render();
        figures.emplace_back(f);
        return f;
    };
    // Row 1: filled, thick outline.
    show(TTriangolo::Equilateral(40, 45, 60), 4, 0, false, true);
    show(TTriangolo::Isosceles(115, 45, 50, 65), 6, 0, false, true);
    show(TTriangolo::ByOffsets(190, 50, -35, 20, 35, 20, 12, -25), 8, 0, false, true);
    show(TQuadrilatero::Square(265, 45, 56), 10, 0, false, true);
    show(TQuadrilatero::Rectangle(345, 45, 70, 40), 11, 0, false, true);
    show(TQuadrilatero::Parallelogram(430, 45, 70, 45, 20), 16, 0, false, true);
    show(TQuadrilatero::Rhombus(510, 45, 70, 56), 17, 0, false, true);
    show(TQuadrilatero::ByPoints(550, 70, 630, 70, 610, 20, 575, 20), 19, 0, false, true)->family =
        kFamilyTrapezium;
    // Row 2: outlines, thick and thin, and the lines.
    show(new TCerchio(40, 125, 30), 2, 15, false, false);
    show(new TPoligono(115, 125, 33, 5), 2, 15, false, false);
    show(new TPoligono(190, 125, 33, 6), 2, 15, true, false);
    show(new TPerpendicolari(265, 125, 60, 60), 2, 15, false, false);
    show(new TParallele(345, 125, 70, 40), 2, 15, false, false);
    show(TTriangolo::ByPoints(395, 150, 465, 150, 440, 95), 2, 15, true, false);
    show(TQuadrilatero::Square(510, 125, 56), 2, 15, true, false);
    show(new TCerchio(590, 125, 30), 22, 15, true, true);
    // Row 3: turned and scaled, filled.
    auto turn = [](TFiguraGeometrica* f, int degrees, int scale) {
        f->rotation = degrees;
        f->scalePercent = scale;
        return f;
    };
    show(turn(TQuadrilatero::Square(40, 210, 50), 45, 100), 30, 0, false, true);
    show(turn(TQuadrilatero::Rectangle(115, 210, 70, 30), 90, 100), 27, 0, false, true);
    show(turn(new TPoligono(190, 210, 35, 5), 36, 100), 20, 0, false, true);
    show(turn(new TPoligono(265, 210, 40, 6), 30, 75), 22, 0, false, true);
    show(turn(TTriangolo::Equilateral(345, 215, 80), 0, 50), 8, 0, false, true);
    show(turn(TQuadrilatero::Rhombus(430, 210, 70, 40), 20, 100), 5, 0, true, true);
    show(turn(new TCerchio(510, 210, 40), 0, 50), 26, 0, false, true);
    show(turn(TQuadrilatero::Parallelogram(590, 210, 70, 40, 20), 170, 100), 13, 0, false, true);

    // The grid objects on a sheet of centimetre squares: a measured right triangle, its
    // height, a circle, a hovered point and a highlighted segment.
    Sheet sheet(TRect(10, 255, 409, 474));
    sheet.DrawPaper();
    TPunto* p1 = sheet.Point(2, 9);
    TPunto* p2 = sheet.Point(10, 9);
    TPunto* p3 = sheet.Point(4, 2);
    TSegmento* s1 = sheet.Segment(p1, p2);
    TSegmento* s2 = sheet.Segment(p2, p3);
    TSegmento* s3 = sheet.Segment(p3, p1);
    MeasureSegment(s1, true);
    MeasureSegment(s2, true);
    MeasureSegment(s3, false);
    TAltezza height(&sheet, p3, s1);
    MeasureSegment(&height, true);
    TPunto* c = sheet.Point(15, 5);
    TPunto* rim = sheet.Point(17, 7);
    auto* circle = new TCirconferenza(&sheet, c, rim);
    sheet.circles.Append(circle);
    for (TElement* e = sheet.circles.First(); e; e = e->next)
        static_cast<TOggetto*>(e)->Paint();
    height.Paint();
    for (TElement* e = sheet.segments.First(); e; e = e->next)
        static_cast<TOggetto*>(e)->Paint();
    for (TElement* e = sheet.points.First(); e; e = e->next)
        static_cast<TOggetto*>(e)->Paint();
    p2->PaintHighlighted();
    TPunto* q1 = sheet.Point(12, 9);
    TPunto* q2 = sheet.Point(18, 9);
    TSegmento* hl = sheet.Segment(q1, q2);
    MeasureSegment(hl, true);
    hl->PaintHighlighted();
    circle->PaintHighlighted();

    // A lesson board: dots, an edge, an angle and a radius.
    scr.FillRect(420, 255, 629, 474, 1);
    TQuadrilatero* board = TQuadrilatero::Square(480, 320, 80);
    board->thin = true;
    board->outlineColour = 15;
    board->Render();
    board->DrawAngle(0, 25, 8);
    board->DrawEdge(1, 27);
    board->DrawVertexDot(2, 22);
    board->DrawCentreDot(8);
    figures.emplace_back(board);
    auto* clock = new TCerchio(575, 320, 35);
    clock->outlineColour = 15;
    clock->Render();
    clock->TurnRadius(60);
    clock->DrawRadius(8);
    figures.emplace_back(clock);
    TTriangolo* tri = TTriangolo::Equilateral(525, 430, 90);
    tri->outlineColour = 15;
    tri->Render();
    for (int i = 0; i < 3; ++i)
        tri->DrawAngle(i, 18, i == 0 ? 8 : i == 1 ? 27 : 22);
    figures.emplace_back(tri);

    // Every figure left its outline colour in its own box.
    for (const auto& f : figures) {
        const TRect box(f->originX + f->x1, f->originY + f->y1, f->originX + f->x2,
                        f->originY + f->y2);
        EXPECT_FALSE(ColourBox(box, scr.MapColor(Uint32(f->outlineColour))).Empty())
            << "shape " << f->shape << " at " << f->originX << "," << f->originY;
    }
    const std::string path = std::string(MERO_BINARY_DIR) + "/geometry-gallery.bmp";
    ASSERT_EQ(SDL_SaveBMP(scr.surface, path.c_str()), 0) << SDL_GetError();
}
