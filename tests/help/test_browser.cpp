// The mini browser's file buttons: saving the shown text under a typed name, the question
// before overwriting, a save that fails, and a child pressing everything.
#include "help_fixture.h"

#include <sys/stat.h>

#include <random>

#include "data/strings.h"
#include "gui/button.h"
#include "gui/getname.h"
#include "gui/inputline.h"
#include "gui/statictext.h"
#include "gui/stddialogs.h"
#include "help/html_viewer.h"
#include "help/minibrowser.h"
#include "texts.h"

namespace {

class BrowserTest : public HelpTest {
  protected:
    void SetUp() override {
        HelpTest::SetUp();
        report = dir.Write("LAST.TXT", "Mario - classe 4\r\n\r\nEsercizi giusti: 5\r\n");
    }
    void TearDown() override {
        // Back to the program folder, where the harness expects to end.
        if (chdir(MERO_GAME_DIR) != 0) ADD_FAILURE();
    }
    // The report in a browser with the file buttons, as the archive dialog opens it; then
    // the current folder (the data folder of these tests) becomes the scratch folder.
    TMiniBrowser* OpenReport() {
        browser = new TMiniBrowser(30, 30, 610, 450, "Relazione", report.c_str(),
                                   fileButtons | plainTextOption);
        menu->OpenDialog(browser);
        Frames(2);
        EXPECT_EQ(chdir(dir.path.c_str()), 0);
        return browser;
    }
    TButton* Button(int command) {
        for (TView* v = browser->FirstChild(); v; v = TGroup::NextOf(v))
            if (auto* b = dynamic_cast<TButton*>(v); b && b->command == command) return b;
        return nullptr;
    }
    void Click(TView* v) {
        ASSERT_NE(v, nullptr);
        h.Click((v->x1 + v->x2) / 2, (v->y1 + v->y2) / 2);
        Frames(6);
    }
    TGetNameDialog* NameDialog() { return dynamic_cast<TGetNameDialog*>(menu->topDialog); }
    // The first line of the notice on top, "" when none.
    std::string Notice() {
        auto* d = dynamic_cast<TMessageDialog*>(menu->topDialog);
        if (!d) return "";
        for (TView* v = d->FirstChild(); v; v = TGroup::NextOf(v))
            if (auto* t = dynamic_cast<TStaticText*>(v)) return t->text;
        return "";
    }
    // Presses save, types the name and confirms it with Return.
    void SaveAs(const char* name) {
        Click(Button(cmBrowserSave));
        ASSERT_NE(NameDialog(), nullptr);
        Type(name);
        Key(SDLK_RETURN, '\r');
    }
    ScratchFolder dir;
    std::string report;
    TMiniBrowser* browser = nullptr;
};

TEST_F(BrowserTest, ABrowserForAHelpPageHasNoFileButtons) {
    browser = new TMiniBrowser(20, 20, 620, 460, "Aiuto", "", 0);
    menu->OpenDialog(browser);
    EXPECT_EQ(Button(cmBrowserSave), nullptr);
    EXPECT_EQ(Button(cmBrowserCopy), nullptr);
    EXPECT_EQ(browser->viewer->y2, 460 - 20);
    OpenReport();
    EXPECT_NE(Button(cmBrowserSave), nullptr);
    EXPECT_EQ(browser->viewer->y2, 450 - 20 - 60);
}

TEST_F(BrowserTest, SavingWritesOneLinePerRunIntoTheTextFolderAndSaysWhere) {
    OpenReport();
    Screenshot("browser-report");
    SaveAs("relazione_1");
    const std::string path = dir.path + "/txt/relazione_1.txt";
    EXPECT_EQ(ReadText(path), "Mario - classe 4\r\n\r\nEsercizi giusti: 5\r\n");
    EXPECT_EQ(Notice(), GetText(txt::SAVE_DONE));
    Screenshot("browser-saved");
    Key(SDLK_RETURN, '\r');
    EXPECT_EQ(menu->topDialog, browser);
}

TEST_F(BrowserTest, AnExistingNameIsAskedAboutNoAsksAgainYesOverwrites) {
    OpenReport();
    mkdir((dir.path + "/txt").c_str(), 0755);
    const std::string path = dir.Write("txt/mio.txt", "old");
    SaveAs("mio");
    ASSERT_NE(dynamic_cast<TQueryDialog*>(menu->topDialog), nullptr);
    Key(SDLKey('n'), 'n');
    // No: the name dialog again, with the name typed before.
    ASSERT_NE(NameDialog(), nullptr);
    EXPECT_STREQ(NameDialog()->name, "mio");
    EXPECT_EQ(ReadText(path), "old");
    Key(SDLK_RETURN, '\r');
    ASSERT_NE(dynamic_cast<TQueryDialog*>(menu->topDialog), nullptr);
    Key(SDLKey('s'), 's');
    EXPECT_EQ(ReadText(path), "Mario - classe 4\r\n\r\nEsercizi giusti: 5\r\n");
    EXPECT_EQ(Notice(), GetText(txt::SAVE_DONE));
}

TEST_F(BrowserTest, ClosingTheNameDialogSavesNothing) {
    OpenReport();
    Click(Button(cmBrowserSave));
    Type("niente");
    Screenshot("browser-name");
    Key(SDLK_ESCAPE);
    Frames(6);
    EXPECT_EQ(menu->topDialog, browser);
    struct stat st;
    EXPECT_NE(stat((dir.path + "/txt/niente.txt").c_str(), &st), 0);
}

// The folder or the file cannot be written (a read-only folder for a user; here a file
// where the folder should be, and a folder where the file should be, which stop the
// superuser too): the notice says the text was not saved.
TEST_F(BrowserTest, ASaveThatCannotBeWrittenSaysSo) {
    struct Case {
        const char* setup;
        const char* name;
    };
    const Case cases[] = {
        {"file-for-folder", "uno"}, {"folder-for-file", "due"}, {"read-only", "tre"}};
    for (const Case& c : cases) {
        const std::string txt = dir.path + "/txt";
        if (std::system(("rm -rf '" + txt + "'").c_str()) != 0) {
        }
        if (std::string(c.setup) == "file-for-folder") {
            dir.Write("txt", "not a folder");
        } else if (std::string(c.setup) == "folder-for-file") {
            mkdir(txt.c_str(), 0755);
            mkdir((txt + "/due.txt").c_str(), 0755);
        } else {
            if (geteuid() == 0) continue; // the superuser writes into read-only folders
            mkdir(txt.c_str(), 0555);
        }
        OpenReport();
        SaveAs(c.name);
        EXPECT_EQ(Notice(), GetText(txt::SAVE_FAILED)) << c.setup;
        Key(SDLK_ESCAPE);
        Key(SDLK_ESCAPE);
        EXPECT_EQ(menu->topDialog, nullptr);
        EXPECT_EQ(chdir(MERO_GAME_DIR), 0);
    }
}

// A child presses everything: random keys, clicks and drags, some outside the window,
// over the browser and whatever it opens. The program keeps running and Escape gets out.
TEST_F(BrowserTest, RandomInputNeverBreaksTheBrowser) {
    std::mt19937 random(2026);
    const SDLKey keys[] = {SDLK_PAGEUP, SDLK_PAGEDOWN, SDLK_RETURN, SDLK_TAB,  SDLK_SPACE,
                           SDLK_s,      SDLK_c,        SDLK_n,      SDLK_UP,   SDLK_DOWN,
                           SDLK_a,      SDLK_ESCAPE,   SDLK_F1,     SDLK_HOME, SDLK_BACKSPACE};
    for (int round = 0; round < 3; ++round) {
        OpenReport();
        for (int i = 0; i < 400; ++i) {
            switch (random() % 4) {
            case 0: {
                const SDLKey k = keys[random() % (sizeof keys / sizeof keys[0])];
                if (k == SDLK_ESCAPE && random() % 4) break; // not too often
                h.PressKey(k, KMOD_NONE, Uint16(k < 128 ? k : 0));
                break;
            }
            case 1:
                h.Click(int(random() % 700) - 30, int(random() % 540) - 30);
                break;
            case 2:
                h.MoveMouse(int(random() % 640), int(random() % 480));
                h.MouseDown();
                h.MoveMouse(int(random() % 760) - 60, int(random() % 600) - 60);
                h.MouseUp();
                break;
            default:
                break;
            }
            ASSERT_TRUE(h.RunFrames(2));
        }
        for (int i = 0; i < 10 && menu->topDialog; ++i)
            Key(SDLK_ESCAPE);
        EXPECT_EQ(menu->topDialog, nullptr);
        EXPECT_EQ(chdir(MERO_GAME_DIR), 0);
    }
}

} // namespace
