// The name-entry dialog: what it accepts, how it is confirmed, and its place on the screen.
#include "gui_fixture.h"
#include "menu_probe.h"

#include "gfx/font.h"
#include "gui/getname.h"
#include "gui/inputline.h"

namespace {

class GetNameTest : public GuiTest {
  protected:
    // The probe menu becomes the first context, so dialogs opened through it and the commands they
    // post can be read back from it.
    void SetUp() override {
        GuiTest::SetUp();
        menu = new MenuProbe();
        h.SetFirstContext(menu);
    }
    // The dialog works on the fixture's name and confirmed through pointers, so both can be read
    // after it has closed, and a second Open starts from the text left by the first.
    TGetNameDialog* Open() {
        auto* d = new TGetNameDialog(320, 200, "Nome?", name, 20, 0, &confirmed);
        menu->OpenDialog(d);
        h.RunFrames(2);
        return d;
    }
    void Type(const char* text) {
        // Reading through unsigned char keeps \xe9 at 233; as a signed char it would be negative
        // and pass the c < 128 test below.
        for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
            const int c = *p;
            h.PressKey(SDLKey(c >= 'A' && c <= 'Z' ? c - 'A' + 'a'
                              : c < 128            ? c
                                                   : 0),
                       KMOD_NONE, Uint16(c));
            h.RunFrames(2);
        }
    }
    MenuProbe* menu = nullptr;
    char name[21] = "";
    bool confirmed = false;
};

TEST_F(GetNameTest, AcceptsLettersDigitsAndUnderscoreUpToTheMaximum) {
    TGetNameDialog* d = Open();
    // u is 10, so the expected width is the caption plus 70 pixels, centred on x = 320.
    const int u = 640 / 64, w = TextWidth(theDefaultFont, "Nome?") + 7 * u;
    EXPECT_EQ(d->x1, 320 - w / 2);
    EXPECT_EQ(d->x2, 320 + w / 2);
    EXPECT_EQ(d->current, static_cast<TView*>(d->input));
    Type("Ab_1 ./\xe9x");
    EXPECT_STREQ(name, "Ab_1\xe9x"); // accented letters are letters
    // Six characters are already in, so only 14 of these 26 fit before the limit of 20.
    Type("abcdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(strlen(name), 20u);
}

TEST_F(GetNameTest, ReturnConfirmsEscapeDoesNotAndTheTextStays) {
    Open();
    Type("Luca");
    h.PressKey(SDLK_ESCAPE);
    h.RunFrames(4);
    EXPECT_EQ(menu->topDialog, nullptr);
    EXPECT_FALSE(confirmed);
    EXPECT_STREQ(name, "Luca"); // offered again next time
    TGetNameDialog* d = Open();
    EXPECT_TRUE(d->active);
    h.PressKey(SDLK_RETURN, KMOD_NONE, '\r');
    h.RunFrames(6);
    EXPECT_TRUE(confirmed);
    EXPECT_EQ(menu->topDialog, nullptr);
    EXPECT_TRUE(menu->Saw(cmNameConfirmed));
}

} // namespace
