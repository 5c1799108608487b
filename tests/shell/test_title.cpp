// The title screen: what it shows, its title lettering, and the ways out of it.
#include "shell_fixture.h"

#include <unistd.h>

#include "gfx/font.h"
#include "gfx/screen.h"
#include "gui/button.h"
#include "gui/image.h"
#include "gui/stddialogs.h"
#include "gui/view.h"
#include "shell/project.h"

namespace {

class TitleTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        title = new TProjectContext();
        h->SetFirstContext(title);
        Frames(2);
        dialog = dynamic_cast<TProjectDialog*>(title->topDialog);
        ASSERT_NE(dialog, nullptr);
    }
    // Pixels of the title band (around y 45) in scheme colour `index`.
    int TitlePixels(int index) {
        int n = 0;
        const Uint32 c = UIColor(index);
        for (int y = 25; y <= 65; ++y)
            for (int x = 200; x <= 440; ++x)
                n += theScreen->GetPixel(x, y) == c;
        return n;
    }
    TProjectContext* title = nullptr;
    TProjectDialog* dialog = nullptr;
};

TEST_F(TitleTest, ShowsBothPicturesTheTextsAndTheStartButtonHasTheFocus) {
    EXPECT_EQ(dialog->Bounds(), TRect(10, 10, 630, 470));
    std::vector<TImage*> images;
    std::vector<TTextButton*> buttons;
    for (TView* v = dialog->FirstChild(); v; v = TGroup::NextOf(v)) {
        if (auto* i = dynamic_cast<TImage*>(v)) images.push_back(i);
        if (auto* b = dynamic_cast<TTextButton*>(v)) buttons.push_back(b);
    }
    ASSERT_EQ(images.size(), 2u);
    for (TImage* i : images) {
        ASSERT_NE(i->image, nullptr);
        // Each picture fits inside its view.
        EXPECT_LE(i->image->w, i->x2 - i->x1 + 1);
        EXPECT_LE(i->image->h, i->y2 - i->y1 + 1);
    }
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0]->command, cmHelp);
    EXPECT_EQ(buttons[1]->command, cmStart);
    EXPECT_EQ(dialog->current, buttons[1]);
    // The title is lettered with the file font, in white with its relief.
    ASSERT_NE(dialog->titleFont, nullptr);
    EXPECT_FALSE(dialog->titleFont->IsRaster());
    EXPECT_GT(TitlePixels(4), 50);
}

TEST_F(TitleTest, WithoutTheFontFileTheTitleUsesThePackFont) {
    // fonts/title.ttf is looked up in the current folder; the pack is read from there too.
    TempFolder elsewhere;
    char old[4096];
    ASSERT_NE(getcwd(old, sizeof old), nullptr);
    const std::string pack = std::string(old) + "/resource.bin";
    ASSERT_EQ(symlink(pack.c_str(), (elsewhere.path + "resource.bin").c_str()), 0);
    ASSERT_EQ(chdir(elsewhere.path.c_str()), 0);
    TFont* f = OpenTitleFont();
    ASSERT_EQ(chdir(old), 0);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->IsRaster());
    EXPECT_GT(TextWidth(f, GetText(2, 1)), 0);
    ReleaseTitleFont(f);
}

TEST_F(TitleTest, ReturnLeadsToTheMainMenu) {
    Key(SDLK_RETURN, 13);
    auto* menu = dynamic_cast<TMainMenuContext*>(h->app()->child);
    ASSERT_NE(menu, nullptr);
    EXPECT_NE(menu->mainDialog, nullptr);
    EXPECT_EQ(menu->topDialog, menu->mainDialog);
}

TEST_F(TitleTest, TheLeaveQuestionGreysTheTitleAndNoKeepsTheTitleScreen) {
    Key(SDLK_ESCAPE, 27);
    auto* question = dynamic_cast<TQueryDialog*>(title->topDialog);
    ASSERT_NE(question, nullptr);
    // Covered, the title loses its white letters.
    EXPECT_EQ(TitlePixels(4), 0);
    Key(SDLK_n, 'n');
    EXPECT_EQ(title->topDialog, dialog);
    EXPECT_FALSE(dialog->quitAnswer);
    EXPECT_GT(TitlePixels(4), 50);
    Frames(10);
    EXPECT_FALSE(h->Ended());
    // Return still means "start", not "close" again.
    Key(SDLK_RETURN, 13);
    EXPECT_NE(dynamic_cast<TMainMenuContext*>(h->app()->child), nullptr);
}

TEST_F(TitleTest, YesToTheLeaveQuestionEndsTheProgram) {
    Key(SDLK_ESCAPE, 27);
    Key(SDLK_s, 's');
    EXPECT_TRUE(h->RunUntil([this] { return h->Ended(); }, 50));
}

} // namespace
