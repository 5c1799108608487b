// The lesson's further explanation: a page made of texts of the string table.
#include "help_fixture.h"

#include "data/strings.h"
#include "gui/button.h"
#include "help/etimo.h"
#include "help/html_viewer.h"
#include "texts.h"

namespace {

class EtimoTest : public HelpTest {};

// Every chapter of the lesson has its page, within its block of texts, bold words and no
// run in a face the fonts folder lacks.
TEST_F(EtimoTest, EveryChapterHasAPageThatFitsItsBlock) {
    for (int chapter = 0; chapter < 17; ++chapter) {
        const TextId first = EtimoPage(chapter);
        EXPECT_EQ(first.index, 510 + 20 * chapter);
        EXPECT_TRUE(*GetText(first)) << chapter;
        // The text after the page's block stays empty, or the page would run on.
        EXPECT_FALSE(*GetText(first + kEtimoPageTexts)) << chapter;
        auto* d = new TEtimoDialog(100, 50, 540, 430, first);
        menu->OpenDialog(d);
        Frames(2);
        int bold = 0, missing = 0;
        for (TElement* e = d->viewer->runs().first; e; e = e->next) {
            auto* r = static_cast<dHTMLstring*>(e);
            missing += r->font == nullptr;
            for (TElement* f = d->viewer->fontCache.first; f; f = f->next) {
                auto* face = static_cast<THTMLFont*>(f);
                bold += r->font && face->font == r->font && face->name == "arialbd";
            }
        }
        EXPECT_EQ(missing, 0) << chapter;
        EXPECT_GT(bold, 0) << chapter;
        // A page fits its window: nothing to scroll for an eight-year-old.
        EXPECT_EQ(d->viewer->MaxScroll(), 0) << chapter;
        if (chapter == 0 || chapter == 10) Screenshot(("etimo-" + std::to_string(chapter)).c_str());
        Key(SDLK_SPACE, ' '); // the close button's key
        EXPECT_EQ(menu->topDialog, nullptr) << chapter;
    }
}

TEST_F(EtimoTest, TheTextsAreOnePageSoBoldRunsOnAcrossThem) {
    TStringList lines;
    lines.Append(new dstring("uno <b>due"));
    lines.Append(new dstring("tre</b> quattro"));
    THTMLViewer v(0, 0, 400, 300, "", 0);
    v.ParseHTML(lines);
    v.LayoutRuns();
    ASSERT_EQ(v.runs().count, 3);
    auto* middle = static_cast<dHTMLstring*>(v.runs().first->next);
    EXPECT_STREQ(middle->Chars(), "due tre");
    EXPECT_EQ(middle->font, v.GetFont("arialbd", 16));
    EXPECT_EQ(middle->y, static_cast<dHTMLstring*>(v.runs().first)->y); // one line
}

TEST_F(EtimoTest, AnEmptyFirstTextGivesAnEmptyPage) {
    auto* d = new TEtimoDialog(100, 50, 540, 430, txt::ETIMO_TRIANGOLO + 9);
    menu->OpenDialog(d);
    EXPECT_EQ(d->viewer->runs().count, 0);
    Key(SDLK_SPACE, ' ');
    EXPECT_EQ(menu->topDialog, nullptr);
}

TEST_F(EtimoTest, TheDialogPutsBackTheScreenUnderIt) {
    theScreen->ClearScreen(theScreen->MapColor(8));
    const Uint32 before = theScreen->GetPixel(300, 200);
    auto* d = new TEtimoDialog(100, 50, 540, 430, EtimoPage(7));
    menu->OpenDialog(d);
    Frames(2);
    EXPECT_NE(theScreen->GetPixel(300, 200), before);
    Key(SDLK_SPACE, ' ');
    EXPECT_EQ(theScreen->GetPixel(300, 200), before);
}

} // namespace
