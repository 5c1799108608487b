// A sheet of every primitive and both kinds of font, drawn by the real program headless and
// saved as gfx_sheet.bmp in the build folder for a person to look at.
#include <gtest/gtest.h>

#include <string>

#include "gfx/actor.h"
#include "gfx/font.h"
#include "gfx/screen.h"
#include "harness/harness.h"

namespace {

// "Perché l'età è più facile? Così: àèéìòù ÀÈÉÌÒÙ" in Latin-1.
const char* kItalian = "Perch\xE9 l'et\xE0 \xE8 pi\xF9 facile? Cos\xEC: "
                       "\xE0\xE8\xE9\xEC\xF2\xF9 \xC0\xC8\xC9\xCC\xD2\xD9";

void Cross(TScreen* s, int x, int y) {
    s->SetPen(8);
    s->Line(x - 4, y, x + 4, y);
    s->Line(x, y - 4, x, y + 4);
}

void DrawSheet(TScreen* s, TFont* sans, TFont* title) {
    s->ClearScreen(15);

    // Lines in every direction, outlines and rounded rectangles.
    s->SetPen(21);
    for (int i = 0; i <= 8; ++i)
        s->Line(60, 50, 20 + 10 * i, 10);
    for (int i = 0; i <= 8; ++i)
        s->Line(60, 50, 100, 10 + 10 * i);
    s->SetPen(0);
    s->Rect(120, 10, 180, 60);
    s->RoundRect(195, 10, 265, 60, 12);
    s->SetPen(26);
    s->FillRoundRect(280, 10, 350, 60, 12);
    s->SetPen(0);
    s->RoundRect(280, 10, 350, 60, 12);

    // Ellipses: outline, filled, a circle, a clipped one.
    s->SetPen(9);
    s->Ellipse(400, 35, 35, 22);
    s->SetPen(5);
    s->FillEllipse(480, 35, 30, 25);
    s->SetPen(0);
    s->Ellipse(480, 35, 30, 25);
    s->SetPen(22);
    s->SetClip(530, 10, 629, 40);
    s->FillEllipse(580, 40, 45, 30);
    s->ResetClip();
    s->SetPen(2);
    s->Rect(530, 10, 629, 40);

    // Filled quadrilaterals and polygons with their outlines.
    s->SetPen(12);
    s->FillQuad(20, 150, 50, 100, 130, 100, 100, 150); // parallelogram
    s->SetPen(0);
    s->Line(20, 150, 50, 100);
    s->Line(50, 100, 130, 100);
    s->Line(130, 100, 100, 150);
    s->Line(100, 150, 20, 150);
    s->SetPen(18);
    s->FillQuad(150, 150, 175, 100, 215, 100, 240, 150); // trapezium
    const int hx[] = {300, 330, 330, 300, 270, 270}, hy[] = {95, 112, 138, 155, 138, 112};
    s->SetPen(20);
    s->FillPolygon(6, hx, hy); // hexagon
    const int sx[] = {400, 411, 445, 418, 428, 400, 372, 382, 355, 389};
    const int sy[] = {95, 120, 120, 136, 165, 148, 165, 136, 120, 120};
    s->SetPen(7);
    s->FillPolygon(10, sx, sy); // star: concave
    s->HorizontalGradient(470, 100, 629, 150, s->MapColor(21), s->MapColor(4), 16);

    // The 31 standard colours.
    for (int c = 1; c <= 31; ++c) {
        const int x = 20 + (c - 1) * 19;
        s->FillRectDirty(x, 180, x + 16, 200, Uint32(c));
        s->SetPen(2);
        s->Rect(x - 1, 179, x + 17, 201); // so that white shows on white
    }

    // Raster text in the default font: left, centre and right of the crosses, and the three
    // vertical alignments.
    s->SetFont(theDefaultFont);
    s->SetPen(0);
    s->SetTextAlign(kAlignLeft, kAlignTop);
    s->DrawText(20, 215, kItalian);
    s->SetTextAlign(kAlignCenter, kAlignTop);
    s->DrawText(320, 240, "centrato");
    Cross(s, 320, 240);
    s->SetPen(0);
    s->SetTextAlign(kAlignRight, kAlignTop);
    s->DrawText(620, 240, "a destra");
    Cross(s, 620, 240);
    s->SetPen(0);
    s->SetTextAlign(kAlignLeft, kAlignBottom);
    s->DrawText(20, 280, "in basso");
    Cross(s, 20, 280);
    s->SetPen(0);
    s->SetTextAlign(kAlignLeft, kAlignMiddle);
    s->DrawText(150, 280, "al centro");
    Cross(s, 150, 280);

    // TrueType text.
    if (sans) {
        s->SetFont(sans);
        s->SetPen(25);
        s->SetTextAlign(kAlignLeft, kAlignTop);
        s->DrawText(20, 300, kItalian);
        s->SetTextAlign(kAlignCenter, kAlignBottom);
        s->SetPen(9);
        s->DrawText(320, 360, "Il perimetro \xE8 la somma dei lati");
        Cross(s, 320, 360);
    }
    if (title) {
        s->SetFont(title);
        s->SetPen(22);
        s->SetTextAlign(kAlignLeft, kAlignTop);
        s->DrawText(20, 370, "Geometria: com'\xE8 bello!");
    }
    s->SetFont(theDefaultFont);

    // Pictures: the pointer image with its transparent colour, centred on a mark.
    s->FillRectDirty(20, 420, 200, 470, 3);
    s->PutImage(40, 430, theCursorImage);
    s->PutImageCentered(140, 445, theCursorImage);
    Cross(s, 140, 445);
    s->PutImagePart(0, 0, 12, 12, 170, 430, theCursorImage);
}

} // namespace

TEST(Sheet, EveryPrimitiveAndBothFonts) {
    MeroHarness h;
    h.SetFirstContext(new TContext());
    TScreen* s = theScreen;
    TFont* sans = OpenFontFile("fonts/arial.ttf", 20);
    TFont* title = OpenFontFile("fonts/title.ttf", 28);
    EXPECT_NE(sans, nullptr);
    EXPECT_NE(title, nullptr);

    // Every accented letter of the sample is in the default font.
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(kItalian); *p; ++p)
        EXPECT_TRUE(theDefaultFont->Has(*p)) << "code " << int(*p);

    DrawSheet(s, sans, title);
    EXPECT_EQ(s->dirty, TRect(0, 0, 639, 479));
    h.RunFrames(1);
    const std::string path = std::string(MERO_BINARY_DIR) + "/gfx_sheet.bmp";
    EXPECT_EQ(SDL_SaveBMP(s->surface, path.c_str()), 0);
    s->SetFont(theDefaultFont);
    FreeFont(sans);
    FreeFont(title);
}
