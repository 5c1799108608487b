// The main menu: the name, the class and what to work on, the start, the leave question,
// and the last user found again on the next start.
#include "shell_fixture.h"

#include "data/le.h"
#include "gui/button.h"
#include "gui/inputline.h"
#include "gui/selector.h"
#include "gui/stddialogs.h"
#include "shell/bytecheck.h"
#include "shell/menu.h"

namespace {

class MainMenuTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        GameProbe::entered = 0;
    }
    // Opens the main menu as the title screen's start does.
    void OpenMenu() {
        menu = new TMainMenuContext();
        h->SetFirstContext(menu);
        Frames(2);
        dialog = menu->mainDialog;
        ASSERT_NE(dialog, nullptr);
    }
    bool Shown(TView* v) { return v && (v->state & vsVisible); }
    bool Enabled(TView* v) { return v && (v->state & vsEnabled); }
    TView* Item(TCustomSelector* g, int i) { return static_cast<TView*>(g->children->At(i)); }
    std::string Caption(TCustomSelector* g, int i) {
        auto* item = dynamic_cast<TSelectorItem*>(Item(g, i));
        return item ? item->caption : std::string();
    }
    // The profile byte (as stored) that item i of the exercise group is bound to.
    int BoundByte(int i) {
        auto* box = dynamic_cast<TByteCheckBox*>(Item(dialog->exerciseGroup, i));
        if (!box) return -1;
        return int(box->flag - theProfile.exerciseFlags) + 28;
    }
    // Leaves the name field (the class group comes next) and presses a choice's hotkey.
    void Choose(char hotkey) {
        if (dialog->current == dialog->nameLine) Key(SDLK_TAB, 9);
        Key(SDLKey(hotkey), Uint16(hotkey));
    }
    TMessageDialog* Message() { return dynamic_cast<TMessageDialog*>(menu->topDialog); }
    bool InMenu() { return h->app()->child == menu; }

    TMainMenuContext* menu = nullptr;
    TMainDialog* dialog = nullptr;
};

TEST(MenuFrame, TheMarginIsASixtyFourthOfTheScreenWidth) {
    EXPECT_EQ(MenuFrame(640, 480), TRect(10, 10, 630, 470));
    EXPECT_EQ(MenuFrame(800, 600), TRect(12, 12, 788, 588));
    EXPECT_EQ(MenuFrame(1024, 768), TRect(16, 16, 1008, 752));
}

TEST_F(MainMenuTest, AFirstRunStartsWithAnEmptyNameInTheNameField) {
    OpenMenu();
    EXPECT_EQ(theUserName[0], '\0');
    EXPECT_EQ(theProfile.schoolClass, 1);
    EXPECT_EQ(dialog->current, dialog->nameLine);
    Type("Luca");
    EXPECT_STREQ(theUserName, "Luca");
    // The letters went into the name, not to the choices' hotkeys (l, c, a).
    EXPECT_EQ(theProfile.schoolClass, 1);
    EXPECT_EQ(theProfile.topicFlags[0], 1);
}

TEST_F(MainMenuTest, AKnownUserStartsOnTheHelpButton) {
    std::strcpy(theUserName, "Anna");
    WriteLastUserFile(LastUserFile().c_str(), theUserName, theProfile);
    ResetCurrentUser();
    OpenMenu();
    EXPECT_STREQ(theUserName, "Anna");
    EXPECT_EQ(dialog->current, dialog->firstButton);
}

TEST_F(MainMenuTest, EachClassShowsItsOwnChoices) {
    OpenMenu();
    struct Case {
        char key;
        bool classTwo, level, topics, designer;
    };
    const Case cases[] = {
        {'2', true, false, false, false},  {'3', false, true, false, false},
        {'4', false, true, true, true},    {'5', false, true, true, true},
        {'1', false, false, false, false},
    };
    for (const Case& c : cases) {
        Choose(c.key);
        ASSERT_EQ(theProfile.schoolClass, c.key - '0');
        EXPECT_EQ(Shown(dialog->classTwoGroup), c.classTwo) << c.key;
        EXPECT_EQ(Shown(dialog->levelGroup), c.level) << c.key;
        EXPECT_EQ(Shown(dialog->topicGroup), c.topics) << c.key;
        EXPECT_EQ(Shown(dialog->exerciseGroup), c.topics) << c.key;
        EXPECT_EQ(Enabled(dialog->designerButton), c.designer) << c.key;
    }
}

TEST_F(MainMenuTest, LevelThreeOfClassFourOffersNoFreeDrawingAndOtherFigures) {
    OpenMenu();
    Choose('4');
    Choose('m');
    ASSERT_EQ(theProfile.levelChoice, 2);
    EXPECT_TRUE(Enabled(Item(dialog->topicGroup, 2)));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Caption(dialog->exerciseGroup, i), GetText(4, 93 + i));
        EXPECT_EQ(BoundByte(i), 31 + i);
    }
    TView* firstButton = dialog->firstButton;
    Choose('d');
    ASSERT_EQ(theProfile.levelChoice, 3);
    EXPECT_FALSE(Enabled(Item(dialog->topicGroup, 2)));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Caption(dialog->exerciseGroup, i), GetText(4, 96 + i));
        EXPECT_EQ(BoundByte(i), 34 + i);
    }
    // The new group keeps its place in the focus order: right before the help button.
    EXPECT_EQ(TGroup::NextOf(dialog->exerciseGroup), firstButton);
    EXPECT_EQ(TGroup::PrevOf(dialog->exerciseGroup), dialog->topicGroup);
    // Its boxes edit the profile: 'c' unticks the circle of level 3.
    Key(SDLK_c, 'c');
    EXPECT_EQ(theProfile.exerciseFlags[34 - 28], 0);
    EXPECT_EQ(theProfile.exerciseFlags[31 - 28], 1);
}

TEST_F(MainMenuTest, ClassFiveLevelOneListsRectangleSquareTriangleFromItsOwnTable) {
    OpenMenu();
    Choose('5');
    Choose('f');
    const int texts[3] = {91, 92, 90};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Caption(dialog->exerciseGroup, i), GetText(4, texts[i]));
        EXPECT_EQ(BoundByte(i), 37 + i);
    }
    // Back to class 4: the same level binds class 4's bytes again.
    Choose('4');
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(BoundByte(i), 28 + i);
}

TEST_F(MainMenuTest, AStartWithoutANameIsRefusedAndTheMenuStays) {
    SetGameFactory(MakeGame);
    OpenMenu();
    Key(SDLK_F10);
    TMessageDialog* m = Message();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(GameProbe::entered, 0);
    EXPECT_TRUE(InMenu());
    Key(SDLK_RETURN, 13); // OK
    EXPECT_EQ(menu->topDialog, dialog);
    // The focus waits in the name field.
    EXPECT_EQ(dialog->current, dialog->nameLine);
}

TEST_F(MainMenuTest, ClassFourWithoutAnySectionIsRefused) {
    SetGameFactory(MakeGame);
    OpenMenu();
    Type("Sara");
    Choose('4');
    Choose('l');
    Choose('e');
    Choose('i');
    for (uint8_t t : theProfile.topicFlags)
        ASSERT_EQ(t, 0);
    Key(SDLK_F10);
    ASSERT_NE(Message(), nullptr);
    EXPECT_EQ(GameProbe::entered, 0);
}

TEST_F(MainMenuTest, AStartThatPassesSavesTheUserAndRunsTheGame) {
    SetGameFactory(MakeGame);
    OpenMenu();
    Type("Sara");
    Choose('3');
    Key(SDLK_F10);
    EXPECT_EQ(GameProbe::entered, 1);
    EXPECT_NE(dynamic_cast<GameProbe*>(h->app()->child), nullptr);
    const std::vector<unsigned char> bytes = ReadBytes(LastUserFile());
    ASSERT_EQ(bytes.size(), 116u);
    EXPECT_STREQ(reinterpret_cast<const char*>(bytes.data()), "Sara");
    EXPECT_EQ(ReadU32LE(&bytes[24 + 8]), 3u);
}

TEST_F(MainMenuTest, WithoutAGameAStartSavesTheUserAndStaysInTheMenu) {
    OpenMenu();
    Type("Sara");
    Key(SDLK_F10);
    EXPECT_TRUE(InMenu());
    EXPECT_EQ(menu->topDialog, dialog);
    EXPECT_EQ(ReadBytes(LastUserFile()).size(), 116u);
}

TEST_F(MainMenuTest, TheDesignerButtonStartsEvenWithoutAName) {
    SetGameFactory(MakeGame);
    OpenMenu();
    Choose('4');
    // No section at all would stop a normal start; the demonstration needs none.
    Choose('l');
    Choose('e');
    Choose('i');
    Key(SDLK_F3);
    EXPECT_EQ(GameProbe::entered, 1);
    EXPECT_TRUE(designerMode);
}

TEST_F(MainMenuTest, TheDesignerButtonDoesNothingBelowClassFour) {
    SetGameFactory(MakeGame);
    OpenMenu();
    Choose('3');
    Key(SDLK_F3);
    EXPECT_EQ(GameProbe::entered, 0);
    EXPECT_FALSE(designerMode);
}

TEST_F(MainMenuTest, NoToTheLeaveQuestionKeepsTheMenuAsItWas) {
    OpenMenu();
    Type("Eva");
    Choose('2');
    Key(SDLK_ESCAPE, 27);
    ASSERT_NE(dynamic_cast<TQueryDialog*>(menu->topDialog), nullptr);
    Key(SDLK_n, 'n');
    EXPECT_EQ(menu->topDialog, dialog);
    Frames(10);
    EXPECT_FALSE(h->Ended());
    EXPECT_STREQ(theUserName, "Eva");
    EXPECT_EQ(theProfile.schoolClass, 2);
    // The focus is back on the class buttons, not on the close button.
    EXPECT_EQ(dialog->current, dialog->classGroup);
}

TEST_F(MainMenuTest, YesToTheLeaveQuestionEndsTheProgramAndSavesTheUser) {
    OpenMenu();
    Type("Eva");
    Key(SDLK_ESCAPE, 27);
    Key(SDLK_s, 's');
    ASSERT_TRUE(h->RunUntil([this] { return h->Ended(); }, 50));
    const std::string file = LastUserFile(); // needs the string table
    h.reset();                               // the application takes the menu down
    const std::vector<unsigned char> bytes = ReadBytes(file);
    ASSERT_EQ(bytes.size(), 116u);
    EXPECT_STREQ(reinterpret_cast<const char*>(bytes.data()), "Eva");
}

TEST_F(MainMenuTest, TheNextStartFindsTheNameAndTheChoicesAgain) {
    OpenMenu();
    Type("Giulia");
    Choose('3');
    Choose('m');
    Restart();
    EXPECT_EQ(theUserName[0], '\0');
    OpenMenu();
    EXPECT_STREQ(theUserName, "Giulia");
    EXPECT_EQ(theProfile.schoolClass, 3);
    EXPECT_EQ(theProfile.levelChoice, 2);
    EXPECT_TRUE(Shown(dialog->levelGroup));
    auto* line = dialog->nameLine;
    EXPECT_STREQ(line->buffer, "Giulia");
}

} // namespace
