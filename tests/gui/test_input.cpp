// The input line: its filter, typing, overwrite mode, maximum length, cursor keys and Enter,
// typed through the real main loop.
#include "gui_fixture.h"
#include "menu_probe.h"

#include <cstring>

#include "gui/button.h"
#include "gui/dialog.h"
#include "gui/inputline.h"

namespace {

// Each case builds a line with one set of flags and passes it a single character; the result is
// the character to store, possibly converted, or 0 when it is refused.
TEST(InputFilter, AcceptsWhatItsFlagsAllow) {
    struct Case {
        Uint32 flags;
        int in;
        int out;
    } cases[] = {
        {ifToUpper | ifDigits, 'a', 'A'},
        {ifToUpper | ifDigits, '7', '7'},
        {ifToUpper | ifDigits, ',', 0},
        {ifToUpper | ifDigits, ' ', 0},
        {ifToUpper | ifLower, 'b', 'B'}, // conversion wins over lower case
        {ifLower, 'b', 'b'},
        {ifLower, 'B', 0},
        {ifUpper, 'B', 'B'},
        {ifUpper, 'b', 0},
        {ifToUpper, 0xE8, 0xC8}, // è becomes È
        {ifLower, 0xE8, 0xE8},
        {ifUpper, 0xC0, 0xC0},
        {ifUnderscore, '_', '_'},
        {ifBlank, ' ', ' '},
        {ifComma, ',', ','},
        {ifApostrophe, '\'', '\''},
        {ifApostrophe | ifApostropheToGrave, '\'', '`'},
        {ifApostropheToGrave, '\'', 0},
        {ifGrave, '`', '`'},
        {ifMinus, '-', '-'},
        {ifOther, '.', '.'},
        {ifOther, '!', '!'},
        {ifOther, 'a', 0}, // letters are not "other"
        {ifOther, '5', 0},
        {0xFFFF, 0x7F, 0}, // not printable
        {0xFFFF, 0xA0, 0},
        {0xFFFF, 9, 0},
        {0xFFFF, SDLK_LEFT, 0},
    };
    char buf[4] = "";
    for (const Case& c : cases) {
        // The maximum of 3 leaves room for the terminator in the four-byte buffer.
        TInputLine line(0, 0, 100, 20, 0, buf, 3, c.flags);
        EXPECT_EQ(line.FilterChar(c.in), c.out) << std::hex << c.flags << " " << c.in;
    }
}

class InputTest : public GuiTest {
  protected:
    void SetUp() override {
        GuiTest::SetUp();
        menu = new MenuProbe();
        h.SetFirstContext(menu);
    }
    // A dialog with one input line over buf (current) and a button after it.
    TInputLine* Open(char* buf, int maxLength, Uint32 filter) {
        auto* d = new TDialog(100, 100, 500, 300, doSaveBackground);
        line = new TInputLine(120, 150, 380, 176, 0, buf, maxLength, filter);
        other = new TTextButton(120, 200, 240, 240, "~V~ai", -1, 300, boCentered);
        // Insertion order puts the button after the line, while SetCurrent below gives the line
        // the focus, so typed keys reach it first.
        d->Insert(line);
        d->Insert(other);
        d->SetCurrent(line);
        menu->OpenDialog(d);
        return line;
    }
    void Type(const char* text) {
        for (const char* p = text; *p; ++p) {
            const unsigned char c = static_cast<unsigned char>(*p);
            // The key symbol is the unshifted key, so 'A' (65) is sent as 'a' (97); the real
            // character goes separately as the unicode value. Bytes from 128 up have no symbol
            // here and send 0.
            const SDLKey sym = (c >= 'A' && c <= 'Z') ? SDLKey(c + 32) : SDLKey(c < 128 ? c : 0);
            h.PressKey(sym, 0, c);
        }
        // All keys are queued first, then the loop runs two frames for each plus two spare: 14
        // frames for the six characters of "ab, 12".
        h.RunFrames(int(std::strlen(text)) * 2 + 2);
    }
    void Key(SDLKey sym, Uint16 unicode = 0, int mods = 0) {
        h.PressKey(sym, mods, unicode);
        h.RunFrames(3);
    }
    MenuProbe* menu = nullptr;
    TInputLine* line = nullptr;
    TTextButton* other = nullptr;
};

// The comma and the space are refused without moving the cursor, so six keys leave four characters
// and the cursor at 4. After Home, the z goes in before the rest and the cursor follows it to 1.
TEST_F(InputTest, TypingInsertsFilteredCharactersAtTheCursor) {
    char buf[21] = "";
    Open(buf, 20, ifToUpper | ifDigits);
    Type("ab, 12");
    EXPECT_STREQ(buf, "AB12");
    EXPECT_EQ(line->cursor, 4);
    Key(SDLK_HOME);
    Type("z");
    EXPECT_STREQ(buf, "ZAB12");
    EXPECT_EQ(line->cursor, 1);
    Key(SDLK_END);
    EXPECT_EQ(line->cursor, 5);
    // Typed letters went to the line, not to the button's hotkey.
    EXPECT_FALSE(menu->Saw(300));
}

TEST_F(InputTest, AtMaximumLengthTypingStopsButCursorAndDeletionWork) {
    char buf[5] = "";
    Open(buf, 4, ifLower);
    Type("abcdef");
    EXPECT_STREQ(buf, "abcd");
    Key(SDLK_LEFT);
    Key(SDLK_LEFT);
    EXPECT_EQ(line->cursor, 2);
    Type("x");
    EXPECT_STREQ(buf, "abcd");
    // With the cursor at 2 in "abcd", Backspace removes the b before it and steps back to 1;
    // Delete then removes the c at the cursor, which stays at 1.
    Key(SDLK_BACKSPACE, 8);
    EXPECT_STREQ(buf, "acd");
    EXPECT_EQ(line->cursor, 1);
    Key(SDLK_DELETE, 127);
    EXPECT_STREQ(buf, "ad");
    EXPECT_EQ(line->cursor, 1);
    Key(SDLK_RIGHT);
    Key(SDLK_RIGHT);
    Key(SDLK_RIGHT); // stops at the end
    EXPECT_EQ(line->cursor, 2);
    Key(SDLK_LEFT);
    Key(SDLK_LEFT);
    Key(SDLK_LEFT);
    Key(SDLK_BACKSPACE, 8); // nothing before the cursor
    EXPECT_STREQ(buf, "ad");
    EXPECT_EQ(line->cursor, 0);
}

// Overwriting does not lengthen the text, so it works in a full line as long as there is a
// character under the cursor. At the end a key would have to append, and the limit of 4 refuses
// it.
TEST_F(InputTest, InsertTogglesOverwriteMode) {
    char buf[5] = "abcd";
    Open(buf, 4, ifLower);
    Key(SDLK_HOME);
    Key(SDLK_INSERT);
    EXPECT_TRUE(line->options & ioOverwrite);
    Type("xy");
    EXPECT_STREQ(buf, "xycd"); // replaced even at the maximum length
    Key(SDLK_END);
    Type("z"); // nothing to replace at the end, and the line is full
    EXPECT_STREQ(buf, "xycd");
    Key(SDLK_INSERT);
    Key(SDLK_HOME);
    Type("q");
    EXPECT_STREQ(buf, "xycd"); // insert mode again: full
}

TEST_F(InputTest, OverwriteCursorCoversTheWholeLineHeight) {
    char buf[21] = "abc";
    Open(buf, 20, ifLower);
    Key(SDLK_HOME);
    const Uint32 cursor = UIColor(13);
    // Counts the rows holding at least one pixel in the cursor colour, which measures the height
    // of the cursor whatever its width. Only a 12-pixel strip near the left edge is searched,
    // where the cursor stands after Home.
    auto cursorRows = [&] {
        int rows = 0;
        for (int y = line->y1; y <= line->y2; ++y) {
            bool any = false;
            for (int x = line->x1 + 8; x < line->x1 + 20; ++x)
                any |= Pixel(x, y) == cursor;
            rows += any ? 1 : 0;
        }
        return rows;
    };
    const int insertRows = cursorRows();
    Key(SDLK_INSERT);
    const int overwriteRows = cursorRows();
    EXPECT_GT(insertRows, 0);
    // The margin of 4 rows asks for a clearly taller cursor without tying the test to the exact
    // font height.
    EXPECT_GT(overwriteRows, insertRows + 4);
}

TEST_F(InputTest, CtrlKeysAreNotTyped) {
    char buf[21] = "";
    Open(buf, 20, ifLower);
    h.PressKey(SDLK_a, KMOD_LCTRL, 1);
    // This press carries a printable 'b' that the ifLower filter would accept, so only the held
    // Ctrl can keep it out; the press before carries the control code 1.
    h.PressKey(SDLK_b, KMOD_LCTRL, 'b');
    h.RunFrames(6);
    EXPECT_STREQ(buf, "");
}

TEST_F(InputTest, EnterPostsTenOrFocusesTheLinkedView) {
    char buf[21] = "abc";
    Open(buf, 20, ifLower);
    Key(SDLK_RETURN, 13);
    EXPECT_TRUE(menu->Saw(cmInputEnter));
    line->linked = other;
    // The first Enter already left cmInputEnter in the log; without clearing it the check that no
    // second one is posted would fail.
    menu->commands.clear();
    Key(SDLK_RETURN, 13);
    EXPECT_FALSE(menu->Saw(cmInputEnter));
    EXPECT_EQ(menu->topDialog->current, other);
}

TEST_F(InputTest, LosingTheFocusResetsTheCursor) {
    char buf[21] = "abcdef";
    Open(buf, 20, ifLower);
    Key(SDLK_END);
    EXPECT_EQ(line->cursor, 6);
    // The point lies inside the button, which spans 120 to 240 across and 200 to 240 down.
    h.Click(180, 220); // on the button
    h.RunFrames(4);
    EXPECT_EQ(menu->topDialog->current, other);
    EXPECT_EQ(line->cursor, 0);
    EXPECT_EQ(line->firstVisible, 0);
    // An unfocused line ignores typing.
    Type("zz");
    EXPECT_STREQ(buf, "abcdef");
}

// The text has 52 characters, well under the maximum of 80, so it is the 260-pixel field that runs
// out and forces the scrolling.
TEST_F(InputTest, LongTextScrollsSoTheCursorStaysInTheField) {
    char buf[81] = "";
    Open(buf, 80, ifLower | ifBlank);
    Type("una riga davvero molto lunga che non entra nel campo");
    EXPECT_GT(line->firstVisible, 0);
    Key(SDLK_HOME);
    EXPECT_EQ(line->firstVisible, 0);
}

// The constructor shortens the caller's own buffer: no key is pressed and nothing is drawn before
// buf is read back.
TEST(InputLine, ALongerTextThanTheMaximumIsCut) {
    char buf[16] = "troppo lungo";
    TInputLine line(0, 0, 100, 20, 0, buf, 6, ifLower);
    EXPECT_STREQ(buf, "troppo");
}

} // namespace
