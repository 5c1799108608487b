// The answer field, the on-screen keypad and the calculator dialog in the real main loop:
// typed by keyboard, clicked, and worked by one switch with automatic scanning.
#include "gui/gui_fixture.h"
#include "gui/menu_probe.h"

#include <functional>
#include <random>

#include "access/access_device.h"
#include "answer_probe.h"
#include "core/commands.h"
#include "data/packimage.h"
#include "gfx/font.h"
#include "resources.h"

namespace {

class AnswerTest : public GuiTest {
  protected:
    void Open(bool deviceOn) {
        menu = new MenuProbe();
        h.SetFirstContext(menu);
        probe = new AnswerProbe(deviceOn);
        menu->OpenDialog(probe);
        h.RunFrames(2);
    }
    void Type(const char* text) {
        for (const char* p = text; *p; ++p) {
            const unsigned char c = static_cast<unsigned char>(*p);
            h.PressKey(SDLKey(c), 0, c);
        }
        h.RunFrames(int(std::strlen(text)) * 2 + 4);
    }
    std::string Answer() const { return probe->answerText; }
    TDialog* Top() const { return menu->topDialog; }
    TTastierino* Keypad() const { return dynamic_cast<TTastierino*>(Top()); }
    TCalcolatrice* Calculator() const { return dynamic_cast<TCalcolatrice*>(Top()); }
    TTextButton* Key(TDialog* d, const char* caption) {
        for (TView* v = d->FirstChild(); v; v = TGroup::NextOf(v))
            if (auto* b = dynamic_cast<TTextButton*>(v))
                if (b->caption == caption) return b;
        return nullptr;
    }
    void ClickOn(TView* v) {
        h.Click((v->x1 + v->x2) / 2, (v->y1 + v->y2) / 2);
        h.RunFrames(4);
    }

    MenuProbe* menu = nullptr;
    AnswerProbe* probe = nullptr;
};

TEST_F(AnswerTest, TypedFullStopIsACommaAndBadKeysAreRefusedOneByOne) {
    Open(false);
    struct Case {
        const char* typed;
        const char* shown;
    } const cases[] = {
        {"12.5", "12,5"},
        {"12,5", "12,5"},
        {"1,2,3", "1,23"}, // one comma only
        {"1.2.3", "1,23"},
        {"ab-1+2", "12"}, // letters and signs are not typed
        {",", ","},       // a lone comma stays: the check answers it as no number
        {"1234567890123456789012345678901234567890", "123456789"}, // nine characters
    };
    for (const Case& c : cases) {
        probe->answerText[0] = 0;
        probe->answer->cursor = probe->answer->firstVisible = 0;
        Type(c.typed);
        EXPECT_EQ(Answer(), c.shown) << c.typed;
    }
}

TEST_F(AnswerTest, AClickOpensTheKeypadOnlyWithAnAccessDevice) {
    Open(false);
    ClickOn(probe->answer);
    EXPECT_TRUE(menu->Saw(cmOpenKeypad));
    EXPECT_EQ(Top(), probe); // no device: nothing opens
    menu->commands.clear();

    Open(true);
    ClickOn(probe->answer);
    ASSERT_NE(Keypad(), nullptr);
    EXPECT_EQ(Keypad()->target, probe->answer);
    // The keypad's layout with the designer's bounds: keys 33 × 32, 10 pixels apart.
    TTextButton* seven = Key(Top(), "7");
    TTextButton* clear = Key(Top(), "C");
    ASSERT_TRUE(seven && clear);
    EXPECT_EQ(seven->Bounds(), TRect(470, 260, 503, 292));
    EXPECT_EQ(clear->Bounds(), TRect(556, 386, 589, 418));
    EXPECT_EQ(Top()->current, Top()->closeButton);
    // The answer line looks focused although its dialog lies below.
    EXPECT_TRUE(probe->answer->Has(vsActive | vsFocused | vsEnabled));
}

TEST_F(AnswerTest, KeypadTypesClicksAndKeysIntoTheAnswerAndClearEmptiesIt) {
    Open(true);
    ClickOn(probe->answer);
    ASSERT_NE(Keypad(), nullptr);
    ClickOn(Key(Top(), "4"));
    ClickOn(Key(Top(), ","));
    ClickOn(Key(Top(), "2"));
    EXPECT_EQ(Answer(), "4,2");
    Type(",.7"); // keyboard comma and full stop press the comma key; the second is refused
    EXPECT_EQ(Answer(), "4,27");
    ClickOn(Key(Top(), "C"));
    EXPECT_EQ(Answer(), "");
    EXPECT_EQ(probe->answer->cursor, 0);
    EXPECT_EQ(probe->answer->firstVisible, 0);
    Type("3");
    // Enter confirms: the keypad closes, also while the last key typed keeps the focus.
    h.PressKey(SDLK_RETURN, 0, 13);
    h.RunFrames(6);
    EXPECT_EQ(Top(), probe);
    EXPECT_EQ(Answer(), "3");
}

// Automatic scanning with one switch, as the access device gives it: the focus steps on by
// itself every scan period of the program clock; the child presses the switch when the key
// it wants is lit.
class OneSwitchScanner {
  public:
    OneSwitchScanner(MeroHarness& h, MenuProbe* menu, Uint32 periodMs)
        : h_(h), menu_(menu), period_(periodMs) {}

    // Selects each view of the list in turn; false when one is not reached in time.
    bool Select(const std::function<TView*()>& wanted, int maxSteps = 40) {
        for (int step = 0; step < maxSteps; ++step) {
            TDialog* d = menu_->topDialog;
            if (d && d->current == wanted()) {
                menu_->QueueAccess({abSelectPressed});
                h_.RunFrames(4);
                return true;
            }
            // Nothing to do until the scan period has passed on the program clock.
            const Uint32 until = MeroHarness::Ticks() + period_;
            h_.RunUntil([&] { return MeroHarness::Ticks() >= until; }, 100000);
            menu_->QueueAccess({abNextPressed});
            h_.RunFrames(3);
        }
        return false;
    }

  private:
    MeroHarness& h_;
    MenuProbe* menu_;
    Uint32 period_;
};

TEST_F(AnswerTest, OneSwitchWithAutomaticScanningTypes12Comma5AndConfirms) {
    Open(true);
    h.SetMsPerFrame(50);
    // The device pointer clicks the answer field; the keypad opens and is scanned.
    ClickOn(probe->answer);
    ASSERT_NE(Keypad(), nullptr);
    OneSwitchScanner scanner(h, menu, 1500);
    for (const char* key : {"1", "2", ",", "5"}) {
        const std::string k = key;
        ASSERT_TRUE(scanner.Select([&] { return Keypad() ? Key(Keypad(), k.c_str()) : nullptr; }))
            << "key " << k;
    }
    EXPECT_EQ(Answer(), "12,5");
    ASSERT_TRUE(scanner.Select([&] { return Keypad() ? Keypad()->closeButton : nullptr; }));
    EXPECT_EQ(Top(), probe); // confirmed: the keypad is closed, the answer stays
    EXPECT_EQ(Answer(), "12,5");
}

// The same, with nothing injected: the real access-device translator, made from a profile's
// device settings (the space bar as the one switch, a scan step every second), steps the focus
// over the keypad by itself; the test only presses the space bar when the wanted key is lit.
class ScannedMenu : public MenuProbe {
  public:
    void Enter() override {
        DeviceSettings s;
        s.deviceOn = 1;
        s.deviceKind = 1; // the keyboard
        s.switchCount = 1;
        s.scanPeriod = 10; // tenths of a second
        s.pointerSpeed = 100;
        s.holdToMove = 1;
        made = CreateAccessDevice(s);
        MenuProbe::Enter();
    }
    void HandleEvent(TEvent& ev) override {
        TranslateAccessInput(ev);
        MenuProbe::HandleEvent(ev);
    }
    void Leave() override {
        DeleteAccessDevice();
        MenuProbe::Leave();
    }
    bool made = false;
};

TEST_F(AnswerTest, TheRealTranslatorScansTheKeypadForOneSwitch) {
    auto* scanned = new ScannedMenu();
    menu = scanned;
    h.SetFirstContext(menu);
    probe = new AnswerProbe(true);
    menu->OpenDialog(probe);
    h.SetMsPerFrame(20);
    h.RunFrames(2);
    ASSERT_TRUE(scanned->made);
    ClickOn(probe->answer);
    ASSERT_NE(Keypad(), nullptr);
    auto press = [&] {
        h.KeyDown(SDLK_SPACE);
        h.RunFrames(3);
        h.KeyUp(SDLK_SPACE);
        h.RunFrames(3);
    };
    // Waits for the scan to light the view, then presses the switch.
    auto select = [&](const std::function<TView*()>& wanted) {
        if (!h.RunUntil([&] { return Top() && Top()->current == wanted(); }, 2000)) return false;
        press();
        return true;
    };
    for (const char* key : {"1", "2", ",", "5"}) {
        const std::string k = key;
        ASSERT_TRUE(select([&] { return Keypad() ? Key(Keypad(), k.c_str()) : nullptr; }))
            << "key " << k;
    }
    EXPECT_EQ(Answer(), "12,5");
    // Between two periods the focus stays where it is: nothing is typed without a press.
    h.RunFrames(20);
    EXPECT_EQ(Answer(), "12,5");
    ASSERT_TRUE(select([&] { return Keypad() ? Keypad()->closeButton : nullptr; }));
    EXPECT_EQ(Top(), probe);
    EXPECT_EQ(Answer(), "12,5");
}

TEST_F(AnswerTest, CalculatorByKeyboardAndMouse) {
    Open(false);
    h.PressKey(SDLK_F3);
    h.RunFrames(4);
    ASSERT_NE(Calculator(), nullptr);
    TCalcolatrice* c = Calculator();
    // The layout with the designer's bounds: keys 32 × 32, the display over three columns.
    EXPECT_EQ(c->display->Bounds(), TRect(440, 240, 558, 272));
    EXPECT_EQ(Key(c, "C")->Bounds(), TRect(568, 240, 600, 272));
    EXPECT_EQ(Key(c, "7")->Bounds(), TRect(440, 282, 472, 314));
    EXPECT_EQ(Key(c, "+")->Bounds(), TRect(566, 408, 598, 440));
    EXPECT_EQ(c->current, c->closeButton);

    Type("12+3");
    EXPECT_STREQ(c->calc.entry, "3");
    // Enter is "=" even though the "3" key, pressed last, has the focus.
    h.PressKey(SDLK_RETURN, 0, 13);
    h.RunFrames(6);
    EXPECT_STREQ(c->calc.entry, "15");
    Type("*2=");
    EXPECT_STREQ(c->calc.entry, "30");
    // The signs as the keys show them work too; the blank is "C".
    Type(" 3x3=");
    EXPECT_STREQ(c->calc.entry, "9");
    Type(" 6:4=");
    EXPECT_STREQ(c->calc.entry, "1,5");
    Type(" 7/0=");
    EXPECT_STREQ(c->calc.entry, "E");
    Type("5");
    EXPECT_STREQ(c->calc.entry, "E");
    ClickOn(Key(c, "C"));
    EXPECT_STREQ(c->calc.entry, "0");
    ClickOn(Key(c, "1"));
    Type(",");
    Type(".");
    ClickOn(Key(c, "5"));
    EXPECT_STREQ(c->calc.entry, "1,5"); // a comma typed twice counts once
    // The display shows the number in white, right-aligned 20 pixels before its right edge.
    const Uint32 white = theScreen->MapColor(15);
    const TRect d = c->display->Bounds();
    int whiteLeft = 640, whiteRight = -1;
    for (int y = d.y1 + 3; y <= d.y2 - 3; ++y)
        for (int x = d.x1 + 3; x <= d.x2 - 3; ++x)
            if (Pixel(x, y) == white) {
                whiteLeft = std::min(whiteLeft, x);
                whiteRight = std::max(whiteRight, x);
            }
    EXPECT_LE(whiteRight, d.x2 - 20);
    EXPECT_GE(whiteRight, d.x2 - 24);
    EXPECT_NEAR(whiteRight - whiteLeft + 1, TextWidth(theDefaultFont, "1,5"), 3);
}

// A child presses everything: random clicks anywhere (also outside the window), drags, keys
// and switch bits over the answer field, the keypad and the calculator. Nothing crashes, the
// field keeps at most nine characters and one comma, the display at most eight.
TEST_F(AnswerTest, RandomInputLeavesEveryPieceSound) {
    Open(true);
    std::mt19937 rng(20261215);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const char keys[] = "0123456789,.+-*/=abcE \r\x1b";
    for (int round = 0; round < 1500; ++round) {
        switch (pick(0, 9)) {
        case 0:
        case 1:
        case 2:
            h.Click(pick(-40, 680), pick(-40, 520));
            break;
        case 3:
            h.MoveMouse(pick(0, 639), pick(0, 479));
            h.MouseDown();
            h.MoveMouse(pick(-100, 740), pick(-100, 580));
            h.MouseUp();
            break;
        case 4:
        case 5:
        case 6: {
            const unsigned char c = keys[pick(0, int(sizeof keys) - 2)];
            h.PressKey(SDLKey(c), 0, c);
            break;
        }
        case 7:
            menu->QueueAccess({pick(0, 1) ? abNextPressed : abSelectPressed});
            break;
        case 8:
            if (pick(0, 3) == 0) h.PressKey(SDLK_F3);
            break;
        default:
            h.PressKey(SDLK_BACKSPACE, 0, 8);
            break;
        }
        h.RunFrames(pick(1, 3));
        ASSERT_FALSE(h.Ended());
        const std::string a = Answer();
        ASSERT_LE(a.size(), 9u) << a;
        ASSERT_LE(std::count(a.begin(), a.end(), ','), 1) << a;
        ASSERT_EQ(a.find_first_not_of("0123456789,"), std::string::npos) << a;
        if (TCalcolatrice* c = Calculator()) {
            ASSERT_LE(std::strlen(c->calc.entry), 8u);
        }
    }
    // Escape closes whatever is open, down to the designer's dialog.
    for (int i = 0; i < 4 && Top() != probe; ++i) {
        h.PressKey(SDLK_ESCAPE, 0, 27);
        h.RunFrames(4);
    }
    EXPECT_EQ(Top(), probe);
}

// Pictures for a person to look at: the keypad over the answer field, and the calculator
// showing 1 : 3 (keypad.bmp and calculator.bmp in the build folder).
TEST_F(AnswerTest, PicturesOfTheKeypadAndTheCalculator) {
    Open(true);
    ClickOn(probe->answer);
    ASSERT_NE(Keypad(), nullptr);
    for (const char* k : {"1", "2", ",", "5"})
        ClickOn(Key(Top(), k));
    h.MoveMouse(620, 470);
    h.RunFrames(2);
    SDL_SaveBMP(theScreen->surface, (std::string(MERO_BINARY_DIR) + "/keypad.bmp").c_str());
    EXPECT_EQ(Answer(), "12,5");
    h.PressKey(SDLK_ESCAPE, 0, 27);
    h.RunFrames(4);
    h.PressKey(SDLK_F3);
    h.RunFrames(4);
    ASSERT_NE(Calculator(), nullptr);
    Type("1/3=");
    h.RunFrames(2);
    SDL_SaveBMP(theScreen->surface, (std::string(MERO_BINARY_DIR) + "/calculator.bmp").c_str());
    EXPECT_STREQ(Calculator()->calc.entry, "0,333333");
}

// The designer's pictures in place: the seven tool buttons down the left edge and the
// calculator button at the top right, as the designer builds them (designer-buttons.bmp), and
// the pencil, eraser and mover pictures as pointers over the sheet.
TEST_F(AnswerTest, PicturesOfTheDesignerButtonsInPlace) {
    Open(false);
    SDL_Surface* tools[7] = {};
    ASSERT_TRUE(LoadShapes(tools, res::TOOLS_RULER.bookmark, res::TOOLS_RULER.offset, 7, 24));
    const int hotkeys[7] = {'r', 'd', 'g', 'm', 'a', 's', SDLK_F1};
    for (int i = 0; i < 7; ++i)
        probe->Insert(new TImageButton(20, 20 + 64 * i, 80, 78 + 64 * i, tools[i], hotkeys[i],
                                       3400 + i, boNoColorKey | boNoDither));
    probe->Insert(new TImageButton(520, 20, 570, 70, nullptr, res::TOOLS_CALC.bookmark,
                                   res::TOOLS_CALC.offset, SDLK_F3, cmOpenCalculator, boNoDither));
    theScreen->FillRect(95, 85, 400, 325, theScreen->MapColor(15));
    probe->Draw();
    for (int i = 1; i <= 3; ++i)
        theScreen->PutImage(120 + 80 * i, 200, tools[i]);
    SDL_SaveBMP(theScreen->surface,
                (std::string(MERO_BINARY_DIR) + "/designer-buttons.bmp").c_str());
    // The calculator picture is keyed by its corner: the button's face shows there.
    EXPECT_EQ(theScreen->GetPixel(521 + 5, 21 + 5), theScreen->GetPixel(521 + 3, 21 + 3));
    // Clicking it opens the calculator.
    h.Click(545, 45);
    h.RunFrames(4);
    EXPECT_NE(Calculator(), nullptr);
    // The pointer pictures work at their top-left pixel: it is drawn.
    for (int i = 1; i <= 3; ++i)
        EXPECT_NE(theScreen->GetPixel(120 + 80 * i, 200), theScreen->MapColor(15)) << i;
    FreeShapes(tools, 7);
}

} // namespace
