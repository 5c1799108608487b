// The designer's glossary and the formula cards it opens: the formulas in Italian words with
// the decimal comma, the card's width, and the lesson buttons left to the designer.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "../help/help_fixture.h"
#include "data/strings.h"
#include "geometry/formula_dialog.h"
#include "geometry/glossario.h"
#include "gfx/font.h"
#include "gui/button.h"
#include "gui/statictext.h"
#include "texts.h"

namespace {

// Fixture helpers that work on dialogs as a user would: buttons are found by the command they send
// and clicked by position, so the tests need no knowledge of the layout.
class GlossaryTest : public HelpTest {
  protected:
    TGlossario* OpenGlossary() {
        auto* g = new TGlossario(40, 40, 600, 440);
        menu->OpenDialog(g);
        Frames(2);
        return g;
    }
    // Returns the first TTextButton with this command, or null when there is none. Buttons of
    // other classes are passed over even if they carry the same command.
    TButton* RowButton(TDialog* d, int command) {
        for (TView* v = d->FirstChild(); v; v = TGroup::NextOf(v))
            if (auto* b = dynamic_cast<TTextButton*>(v); b && b->command == command) return b;
        return nullptr;
    }
    // The ASSERT leaves only this helper, not the calling test, so a missing button fails here and
    // the test goes on without a click. The frames let the click take effect before the caller
    // looks at the result.
    void Click(TView* v) {
        ASSERT_NE(v, nullptr);
        h.Click((v->x1 + v->x2) / 2, (v->y1 + v->y2) / 2);
        Frames(6);
    }
    // The texts come in child order, so a comparison with a fixed list also checks the order in
    // which the dialog holds them.
    std::vector<std::string> Texts(TDialog* d) {
        std::vector<std::string> out;
        for (TView* v = d->FirstChild(); v; v = TGroup::NextOf(v))
            if (auto* t = dynamic_cast<TStaticText*>(v)) out.push_back(t->text);
        return out;
    }
};

TEST_F(GlossaryTest, EveryFigureHasItsFormulasInWordsWithTheDecimalComma) {
    struct Case {
        const char* perimeter;
        const char* area;
    };
    // Rows follow the index given to FormulaCardLines. Too many rows do not compile, but too few
    // would leave null pointers for the comparisons below.
    const Case cards[kCardFigures] = {
        {"Perimetro = somma dei lati", "Area = base x altezza : 2"},
        {"Perimetro = somma dei lati", "Area = base x altezza"},
        {"Perimetro = lato x 4", "Area = lato x lato"},
        {"Perimetro = somma dei lati", "Area = base x altezza"},
        {"Perimetro = lato x 4", "Area = diagonale maggiore x diagonale minore : 2"},
        {"Perimetro = somma dei lati", "Area = (base maggiore + base minore) x altezza : 2"},
        {"Perimetro = raggio x 6,28", "Area = raggio x raggio x 3,14"},
        {"Perimetro = lato x 5", "Area = lato x lato x 1,72"},
        {"Perimetro = lato x 6", "Area = lato x lato x 2,598"},
    };
    for (int i = 0; i < kCardFigures; ++i) {
        std::string p, a;
        FormulaCardLines(i, p, a);
        EXPECT_EQ(p, cards[i].perimeter) << i;
        EXPECT_EQ(a, cards[i].area) << i;
        EXPECT_EQ((p + a).find('.'), std::string::npos) << "no decimal point in card " << i;
    }
    // Outside the valid indexes both labels remain, with nothing after the equals sign.
    for (int outside : {-1, 9, 1000}) {
        std::string p, a;
        FormulaCardLines(outside, p, a);
        EXPECT_EQ(p, "Perimetro = ");
        EXPECT_EQ(a, "Area = ");
    }
}

TEST_F(GlossaryTest, EachRowOpensItsFiguresFormulaCard) {
    TGlossario* g = OpenGlossary();
    Screenshot("glossary");
    for (int r = 0; r < kCardFigures; ++r) {
        // The row number is added to the command, to the text id and to the card index, so all
        // three must keep the same figure order.
        Click(RowButton(g, cmGlossaryFormula + r));
        auto* card = dynamic_cast<TFormulaDialog*>(menu->topDialog);
        ASSERT_NE(card, nullptr) << r;
        std::string p, a;
        FormulaCardLines(r, p, a);
        EXPECT_EQ(Texts(card),
                  (std::vector<std::string>{GetText(txt::GLOSSARY_TRIANGLE + r), p, a}));
        Screenshot(("formula-card-" + std::to_string(r)).c_str());
        Key(SDLK_RETURN, '\r'); // the OK button has the focus
        // The glossary must be on top again, since the next round clicks a button of the same
        // dialog.
        EXPECT_EQ(menu->topDialog, g) << r;
    }
}

TEST_F(GlossaryTest, TheLessonButtonsAreLeftToTheDesigner) {
    TGlossario* g = OpenGlossary();
    Click(RowButton(g, cmGlossaryLesson + 6));
    EXPECT_TRUE(menu->Saw(cmGlossaryLesson + 6));
    EXPECT_EQ(menu->topDialog, g);
    // Chapters do not simply follow the rows: row 6 gives 7 but row 8 gives 16, and a row past the
    // end gives -1.
    EXPECT_EQ(GlossaryLessonChapter(6), 7); // the circle
    EXPECT_EQ(GlossaryLessonChapter(0), 0);
    EXPECT_EQ(GlossaryLessonChapter(8), 16);
    EXPECT_EQ(GlossaryLessonChapter(9), -1);
}

TEST_F(GlossaryTest, ACardIsAsWideAsItsLongerLineAndStaysCentred) {
    for (int figure : {kCardSquare, kCardTrapezium}) {
        auto* card = new TFormulaDialog(30, 120, 610, 360, figure);
        menu->OpenDialog(card);
        const int w = std::max(TextWidth(theDefaultFont, card->perimeterLine.c_str()),
                               TextWidth(theDefaultFont, card->areaLine.c_str()));
        // Half the text plus a margin of 30 on each side of x = 320. The halving drops the odd
        // pixel: a width of 201 gives 190 to 450.
        EXPECT_EQ(card->x1, 320 - w / 2 - 30);
        EXPECT_EQ(card->x2, 320 + 30 + w / 2);
        EXPECT_EQ(card->y1, 120);
        EXPECT_EQ(card->y2, 360);
        TButton* ok = RowButton(card, cmCloseDialog);
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->x2 - ok->x1, 100);
        // Comparing the sum avoids rounding a midpoint; with the width of 100 the button runs from
        // 270 to 370.
        EXPECT_EQ(ok->x1 + ok->x2, 2 * 320);
        // The close button sits in the new corner.
        EXPECT_LE(card->closeButton->x2, card->x2);
        Key(SDLK_ESCAPE);
        EXPECT_EQ(menu->topDialog, nullptr);
    }
    // The square's card is narrower than the glossary.
    auto* square = new TFormulaDialog(30, 120, 610, 360, kCardSquare);
    EXPECT_LT(square->x2 - square->x1, 600 - 40);
    // This card was never handed to OpenDialog, so the test frees it itself.
    delete square;
}

TEST_F(GlossaryTest, RandomInputNeverBreaksTheGlossary) {
    // The fixed seed lets a failing run be repeated.
    std::mt19937 random(99);
    const SDLKey keys[] = {SDLK_RETURN, SDLK_TAB, SDLK_SPACE, SDLK_ESCAPE, SDLK_UP, SDLK_DOWN};
    OpenGlossary();
    for (int i = 0; i < 600; ++i) {
        if (!menu->topDialog) OpenGlossary();
        if (random() % 2) {
            const SDLKey k = keys[random() % 6];
            // Codes below 128 are also sent as the typed character; the arrow keys lie above that
            // and send 0.
            h.PressKey(k, KMOD_NONE, Uint16(k < 128 ? k : 0));
        } else {
            // x runs from -20 to 659 and y from -20 to 499, so some clicks land just off the
            // screen.
            h.Click(int(random() % 680) - 20, int(random() % 520) - 20);
        }
        ASSERT_TRUE(h.RunFrames(2));
    }
    // The limit makes a dialog that ignores Escape fail the check below instead of looping
    // forever.
    for (int i = 0; i < 5 && menu->topDialog; ++i)
        Key(SDLK_ESCAPE);
    EXPECT_EQ(menu->topDialog, nullptr);
}

} // namespace
