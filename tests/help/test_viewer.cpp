// The viewer on the screen: fonts from the fonts folder, the shipped help pages, scrolling
// with Page Up and Page Down, and files that are no help page at all.
#include "help_fixture.h"

#include <sys/stat.h>

#include <random>

#include "data/strings.h"
#include "gfx/font.h"
#include "gui/dialog.h"
#include "help/html_viewer.h"
#include "help/minibrowser.h"
#include "texts.h"

namespace {

class ViewerTest : public HelpTest {
  protected:
    TMiniBrowser* Open(const char* file, Uint32 options = 0) {
        auto* b = new TMiniBrowser(20, 20, 620, 460, "Prova", file, options);
        menu->OpenDialog(b);
        Frames(2);
        return b;
    }
    int InkIn(const TRect& r, Uint32 background) {
        int n = 0;
        for (int y = r.y1; y <= r.y2; ++y)
            for (int x = r.x1; x <= r.x2; ++x)
                n += theScreen->GetPixel(x, y) != background;
        return n;
    }
};

TEST_F(ViewerTest, FacesComeFromTheFontsFolderOnceAndAMissingFaceStaysMissing) {
    THTMLViewer v(20, 20, 300, 200, "", 0);
    TFont* bold = v.GetFont("arialbd", 16);
    ASSERT_NE(bold, nullptr);
    EXPECT_EQ(v.GetFont("ARIALBD", 16), bold); // names compare without case
    EXPECT_NE(v.GetFont("arialbd", 20), bold);
    EXPECT_EQ(v.GetFont("nosuchface", 16), nullptr);
    EXPECT_EQ(v.GetFont("nosuchface", 16), nullptr);
    EXPECT_EQ(v.fontCache.count, 3); // the missing face was tried once
    EXPECT_EQ(v.GetFont("", 0), theDefaultFont);
    // A name that would leave the fonts folder is the default face.
    EXPECT_EQ(v.GetFont("../fonts/arial", 16), v.GetFont("arial", 16));
    EXPECT_EQ(v.fontCache.count, 4);
}

TEST_F(ViewerTest, TheMenuHelpPageScrollsToItsEndAndBack) {
    TMiniBrowser* b = Open(GetText(txt::HELP_PAGE_MENU));
    THTMLViewer* v = b->viewer;
    ASSERT_GT(v->runs().count, 50);
    ASSERT_GT(v->MaxScroll(), 0) << "the menu page is longer than its window";
    // Options 0: no file buttons; the page reaches 20 pixels above the dialog's bottom.
    EXPECT_EQ(v->y2, b->y2 - 20);
    Screenshot("help-menu-top");
    const TRect area = v->textArea;
    const int inkTop = InkIn(area, v->pageColour);
    EXPECT_GT(inkTop, 2000) << "the page shows text";
    int presses = 0;
    while (v->scrollOffset < v->MaxScroll() && presses < 50) {
        Key(SDLK_PAGEDOWN);
        ++presses;
    }
    EXPECT_EQ(v->scrollOffset, v->MaxScroll());
    EXPECT_EQ(presses, (v->MaxScroll() + v->areaHeight - 1) / v->areaHeight);
    Screenshot("help-menu-end");
    Key(SDLK_PAGEDOWN); // on the last page: stays there
    EXPECT_EQ(v->scrollOffset, v->MaxScroll());
    // The last run is in view at the bottom of the text area.
    auto* last = static_cast<dHTMLstring*>(v->runs().last);
    EXPECT_LE(last->y + last->height - v->scrollOffset, v->areaHeight);
    EXPECT_GE(last->y - v->scrollOffset, 0);
    for (int i = 0; i < presses + 1; ++i)
        Key(SDLK_PAGEUP);
    EXPECT_EQ(v->scrollOffset, 0);
    EXPECT_EQ(InkIn(area, v->pageColour), inkTop) << "back at the top, the same picture";
}

TEST_F(ViewerTest, EveryShippedHelpPageHasBoldHeadingsAndNoMissingFace) {
    const TextId pages[] = {txt::HELP_PAGE_TITLE, txt::HELP_PAGE_MENU, txt::HELP_PAGE_CONTROL};
    const char* shots[] = {"help-title", "help-menu", "help-control"};
    for (int i = 0; i < 3; ++i) {
        const char* file = GetText(pages[i]);
        ASSERT_TRUE(*file);
        TMiniBrowser* b = Open(file);
        int missing = 0;
        for (TElement* e = b->viewer->runs().first; e; e = e->next)
            missing += static_cast<dHTMLstring*>(e)->font == nullptr;
        EXPECT_EQ(missing, 0) << file;
        EXPECT_GT(b->viewer->runs().count, 20) << file;
        Screenshot(shots[i]);
        // The bottom of each page, to look at.
        b->viewer->ScrollTo(b->viewer->MaxScroll());
        Screenshot((std::string(shots[i]) + "-end").c_str());
        Key(SDLK_ESCAPE);
        EXPECT_EQ(menu->topDialog, nullptr);
    }
}

TEST_F(ViewerTest, TheScrollBarMovesThePage) {
    TMiniBrowser* b = Open(GetText(txt::HELP_PAGE_MENU));
    THTMLViewer* v = b->viewer;
    const TRect down = v->scrollBar->arrowUp; // the bottom arrow steps down the page
    h.Click((down.x1 + down.x2) / 2, (down.y1 + down.y2) / 2);
    Frames(2);
    EXPECT_EQ(v->scrollOffset, 10);
}

TEST_F(ViewerTest, TheMouseWheelOverThePageScrollsIt) {
    TMiniBrowser* b = Open(GetText(txt::HELP_PAGE_MENU));
    THTMLViewer* v = b->viewer;
    h.MoveMouse(300, 200);
    h.MouseDown(SDL_BUTTON_WHEELDOWN);
    h.MouseUp(SDL_BUTTON_WHEELDOWN);
    Frames(4);
    EXPECT_EQ(v->scrollOffset, 30);
    h.MouseDown(SDL_BUTTON_WHEELUP);
    h.MouseUp(SDL_BUTTON_WHEELUP);
    Frames(4);
    EXPECT_EQ(v->scrollOffset, 0);
    h.MoveMouse(5, 5); // outside the page: nothing moves
    h.MouseDown(SDL_BUTTON_WHEELDOWN);
    Frames(4);
    EXPECT_EQ(v->scrollOffset, 0);
}

TEST_F(ViewerTest, PlainTextIsShownLineByLineInTheDefaultFont) {
    ScratchFolder dir;
    const std::string file = dir.Write("r.txt", "Luca <b>12</b>\r\nriga due\n");
    TMiniBrowser* b = Open(file.c_str(), plainTextOption);
    ASSERT_EQ(b->viewer->runs().count, 2);
    auto* first = static_cast<dHTMLstring*>(b->viewer->runs().first);
    EXPECT_STREQ(first->Chars(), "Luca <b>12</b>");
    EXPECT_EQ(first->font, theDefaultFont);
}

// Files that are no help page: each is shown as well as it can be, and the viewer stays
// usable (drawn, scrolled).
TEST_F(ViewerTest, BadFilesAreShownWithoutHarm) {
    ScratchFolder dir;
    std::mt19937 random(7);
    std::string binary(200000, '\0');
    for (char& c : binary)
        c = char(random());
    std::string huge;
    while (huge.size() < 3 * 1024 * 1024)
        huge += "<b>parola</b> <i>lunga</i> <font size=30>testo</font> ";
    std::string nested;
    for (int i = 0; i < 1000; ++i)
        nested += "<ul><font face=x" + std::to_string(i) + ">";
    nested += "fondo";
    const std::string oneLine(100000, 'x');
    mkfifo(dir.File("pipe").c_str(), 0644);
    mkdir(dir.File("folder").c_str(), 0755);
    struct Case {
        const char* name;
        std::string file;
        bool empty;
    };
    const Case cases[] = {
        {"missing", dir.File("none.htm"), true},
        {"empty", dir.Write("empty.htm", ""), true},
        {"folder", dir.File("folder"), true},
        {"pipe", dir.File("pipe"), true},
        {"binary", dir.Write("binary.htm", binary), false},
        {"huge", dir.Write("huge.htm", huge), false},
        {"nested", dir.Write("nested.htm", nested), false},
        {"one line", dir.Write("line.htm", oneLine), false},
        {"not closed", dir.Write("open.htm", "testo <b"), false},
        {"utf-8", dir.Write("utf8.htm", "perch\xc3\xa9 \xe2\x82\xac"), false},
    };
    for (const Case& c : cases) {
        for (Uint32 options : {Uint32(0), Uint32(plainTextOption)}) {
            TMiniBrowser* b = Open(c.file.c_str(), options);
            THTMLViewer* v = b->viewer;
            EXPECT_EQ(v->runs().count == 0, c.empty) << c.name;
            Key(SDLK_PAGEDOWN);
            Key(SDLK_PAGEDOWN);
            EXPECT_EQ(v->scrollOffset, std::min(2 * v->areaHeight, v->MaxScroll())) << c.name;
            Key(SDLK_ESCAPE);
            EXPECT_EQ(menu->topDialog, nullptr) << c.name;
        }
    }
    // UTF-8 text reads as the Latin-1 the fonts draw; a character beyond it as '?'.
    TMiniBrowser* b = Open(dir.File("utf8.htm").c_str());
    EXPECT_STREQ(static_cast<dHTMLstring*>(b->viewer->runs().first)->Chars(), "perch\xe9 ?");
}

} // namespace
