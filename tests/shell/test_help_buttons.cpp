// The help buttons of the title screen (F10) and the main menu (F1) open their pages in the
// mini browser; Escape brings the screen back.
#include "shell_fixture.h"

#include "help/html_viewer.h"
#include "help/minibrowser.h"
#include "shell/mainmenu.h"
#include "shell/project.h"
#include "texts.h"

namespace {

class HelpButtonTest : public ShellTest {
  protected:
    // The cast gives null when another kind of dialog is on top, so each test checks the result
    // before reading the page name.
    TMiniBrowser* Browser(TMenuContext* c) { return dynamic_cast<TMiniBrowser*>(c->topDialog); }
    // The browser shows its page and Page Down reaches the end of it.
    void ReadToTheEnd(TMiniBrowser* b) {
        THTMLViewer* v = b->viewer;
        // A failed ASSERT leaves only this helper; the calling test still goes on to press Escape.
        ASSERT_GT(v->runs().count, 20);
        // The limit of 40 presses ends the loop even if Page Down stops moving the page; the check
        // below then fails instead of the test hanging.
        for (int i = 0; i < 40 && v->scrollOffset < v->MaxScroll(); ++i)
            Key(SDLK_PAGEDOWN);
        EXPECT_EQ(v->scrollOffset, v->MaxScroll());
    }
};

TEST_F(HelpButtonTest, F10OnTheTitleScreenOpensWhatTheProgramIs) {
    auto* title = new TProjectContext();
    h->SetFirstContext(title);
    Frames(2);
    // Kept from before F10, so the last check proves that the same dialog object is on top again,
    // not a new one.
    TDialog* dialog = title->topDialog;
    Key(SDLK_F10);
    TMiniBrowser* b = Browser(title);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->fileName, GetText(txt::HELP_PAGE_TITLE));
    EXPECT_EQ(b->Bounds(), TRect(20, 20, 620, 460));
    ReadToTheEnd(b);
    Key(SDLK_ESCAPE);
    EXPECT_EQ(title->topDialog, dialog);
}

TEST_F(HelpButtonTest, F1OnTheMainMenuOpensTheMenuPageEvenWhileTheNameIsTyped) {
    auto* menu = new TMainMenuContext();
    h->SetFirstContext(menu);
    Frames(2);
    // Typed before F1 so that the last check can show that neither F1, paging nor Escape changed
    // the name.
    Type("Ada");
    Key(SDLK_F1);
    TMiniBrowser* b = Browser(menu);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->fileName, GetText(txt::HELP_PAGE_MENU));
    ReadToTheEnd(b);
    Key(SDLK_ESCAPE);
    EXPECT_EQ(menu->topDialog, menu->mainDialog);
    EXPECT_STREQ(theUserName, "Ada");
}

TEST_F(HelpButtonTest, TheControlDialogsHelpOpensThePageOnSwitchesAndScanning) {
    auto* menu = new TMainMenuContext();
    h->SetFirstContext(menu);
    Frames(2);
    Key(SDLK_F6);
    TDialog* control = menu->topDialog;
    // Without this, an F6 that opened nothing would leave control equal to the main dialog, and
    // the final comparison could not tell.
    ASSERT_NE(control, menu->mainDialog);
    Key(SDLK_F1);
    TMiniBrowser* b = Browser(menu);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->fileName, GetText(txt::HELP_PAGE_CONTROL));
    ReadToTheEnd(b);
    Key(SDLK_ESCAPE);
    EXPECT_EQ(menu->topDialog, control);
}

} // namespace
