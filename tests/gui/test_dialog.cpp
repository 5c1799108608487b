// Dialogs, buttons, the standard dialogs and the dialog stack of a menu context, driven
// through the real main loop with keys, the mouse and injected access bits.
#include "gui_fixture.h"
#include "menu_probe.h"

#include "data/strings.h"
#include "gfx/font.h"
#include "gui/button.h"
#include "gui/dialog.h"
#include "gui/hotkey.h"
#include "gui/stddialogs.h"

namespace {

// Opens dialogs in a menu context, feeds them input and checks the focus, the button states, the
// commands and the screen. ThreeButtons builds the usual dialog and OpenDialog puts it on the
// stack; queued input takes effect when Frames runs the loop. Button presses come back as commands
// that MenuProbe notes, so tests ask Saw and Count. Those notes add up over a whole test, which is
// why later counts also vouch for earlier steps. Some tests go around the loop and call a dialog
// or the context directly.
enum { cmA = 301, cmB = 302, cmC = 303 };

class DialogTest : public GuiTest {
  protected:
    void SetUp() override {
        GuiTest::SetUp();
        menu = new MenuProbe();
        h.SetFirstContext(menu);
        // Gives the screen one plain colour after the context is in place, so snapshots start from
        // a known background.
        theScreen->ClearScreen(22);
    }
    // A dialog with three text buttons in a row, commands cmA, cmB, cmC.
    TDialog* ThreeButtons(Uint32 options = doSaveBackground) {
        // Insertion order is the Tab order, with the close button ahead of the three. The fields
        // a, b and c point into the dialog built last, so a second call loses the earlier buttons
        // unless the test has kept them.
        auto* d = new TDialog(100, 100, 500, 250, options);
        a = new TTextButton(120, 180, 230, 220, "~A~pri", -1, cmA, boCentered);
        b = new TTextButton(240, 180, 350, 220, "~B~asta", -1, cmB, boCentered);
        c = new TTextButton(360, 180, 470, 220, "~C~ome", -1, cmC, boCentered);
        d->Insert(a);
        d->Insert(b);
        d->Insert(c);
        // The focus tests count their steps from this button.
        d->SetCurrent(a);
        return d;
    }
    void Frames(int n = 1) { h.RunFrames(n); }
    MenuProbe* menu = nullptr;
    TTextButton *a = nullptr, *b = nullptr, *c = nullptr;
};

TEST_F(DialogTest, EscapeClosesADialogWithCloseButton) {
    menu->OpenDialog(ThreeButtons());
    // Stops here if there is no close button, since the next check goes through the pointer. The
    // dialog ends at x 500 and starts at y 100, hence right edge 490 and top edge 110.
    ASSERT_NE(menu->topDialog->closeButton, nullptr);
    // The close button sits in the top-right corner, 10 pixels in.
    EXPECT_EQ(menu->topDialog->closeButton->Bounds(), TRect(470, 110, 490, 130));
    h.PressKey(SDLK_ESCAPE);
    // Escape works by way of the cmCloseDialog command, which has to travel through the menu
    // context, so a few frames are allowed.
    Frames(4);
    EXPECT_EQ(menu->topDialog, nullptr);
    EXPECT_TRUE(menu->Saw(cmCloseDialog));
}

TEST_F(DialogTest, TabWrapsForwardAndShiftTabGoesBack) {
    menu->OpenDialog(ThreeButtons());
    TDialog* d = menu->topDialog;
    // Starts at the end of the ring close button, a, b, c, so the first Tab has to wrap. The first
    // Shift+Tab then has to wrap the other way.
    d->SetCurrent(c);
    h.PressKey(SDLK_TAB);
    Frames(4);
    // After the last button comes the first child: the close button.
    EXPECT_EQ(d->current, d->closeButton);
    h.PressKey(SDLK_TAB, KMOD_LSHIFT);
    Frames(4);
    EXPECT_EQ(d->current, c);
    h.PressKey(SDLK_TAB, KMOD_RSHIFT);
    Frames(4);
    EXPECT_EQ(d->current, b);
}

TEST_F(DialogTest, HotkeyFocusesAndPressesOnRelease) {
    menu->OpenDialog(ThreeButtons());
    // Down and up are sent separately to see the state in between: focus and sunken look come with
    // the press, the command only with the release.
    h.KeyDown(SDLK_b);
    Frames(2);
    EXPECT_EQ(menu->topDialog->current, b);
    EXPECT_TRUE(b->state & vsPressedDeep);
    EXPECT_FALSE(menu->Saw(cmB));
    h.KeyUp(SDLK_b);
    Frames(3);
    EXPECT_FALSE(b->state & vsPressedDeep);
    EXPECT_EQ(menu->Count(cmB), 1);
}

TEST_F(DialogTest, EnterSinksTheFocusedButtonUntilReleased) {
    menu->OpenDialog(ThreeButtons());
    // Taken before the key goes down and 5 pixels inside the left edge, so it is the colour of the
    // button's face. The later sample at 121 lies on the bevel.
    const Uint32 flat = Pixel(125, 200);
    h.KeyDown(SDLK_RETURN, 0, 13);
    Frames(2);
    EXPECT_TRUE(a->state & vsPressedDeep);
    // The sunken bevel swaps the light and the dark edge.
    EXPECT_NE(Pixel(121, 200), flat);
    h.KeyUp(SDLK_RETURN);
    Frames(3);
    EXPECT_EQ(menu->Count(cmA), 1);
    EXPECT_EQ(menu->Count(cmB) + menu->Count(cmC), 0);
}

TEST_F(DialogTest, DraggingOffAButtonCancelsAndComingBackPresses) {
    menu->OpenDialog(ThreeButtons());
    // The point is inside the second button, which covers 240 to 350 by 180 to 220. At y 300 the
    // pointer is below the whole dialog, which ends at 250.
    h.MoveMouse(290, 200);
    h.MouseDown();
    Frames(2);
    EXPECT_TRUE(b->state & vsPressedDeep);
    h.MoveMouse(290, 300); // off the button, still held
    Frames(2);
    EXPECT_FALSE(b->state & vsPressedDeep);
    h.MouseUp();
    Frames(3);
    EXPECT_FALSE(menu->Saw(cmB));

    // The place of the press decides: sliding onto the button with the mouse already held must not
    // arm it.
    h.MouseDown(); // pressed outside: nothing
    Frames(1);
    h.MoveMouse(290, 200);
    Frames(1);
    h.MouseUp();
    Frames(3);
    EXPECT_FALSE(menu->Saw(cmB));

    // The pointer still rests on the button from the step before, so this press arms it.
    h.MouseDown();
    Frames(1);
    h.MoveMouse(290, 300);
    Frames(1);
    h.MoveMouse(291, 201); // back before releasing
    Frames(1);
    EXPECT_TRUE(b->state & vsPressedDeep);
    h.MouseUp();
    Frames(3);
    // One press in total, so neither of the two cancelled attempts arrived late.
    EXPECT_EQ(menu->Count(cmB), 1);
}

TEST_F(DialogTest, AutoRepeatButtonPressesOnEveryRepeatTickAndOnRelease) {
    TDialog* d = ThreeButtons();
    b->options |= boAutoRepeat;
    menu->OpenDialog(d);
    // A fixed 10 ms per frame makes the times exact: the first repeat, due after more than 200 ms,
    // falls in the frame at 210.
    h.SetMsPerFrame(10);
    h.MoveMouse(290, 200);
    h.MouseDown();
    Frames(1);
    const Uint32 pressedAt = MeroHarness::Ticks();
    std::vector<Uint32> ticks;
    // The loop covers 450 ms. Even with the longest allowed gap of 60 ms the repeats come at 210,
    // 270, 330, 390 and 450, so at least four are seen.
    for (int i = 0; i < 45; ++i) {
        Frames(1);
        if (h.LastEvent().mouseFlags & kMouseLeftRepeat) ticks.push_back(MeroHarness::Ticks());
    }
    ASSERT_GE(ticks.size(), 4u);
    EXPECT_GT(ticks[0] - pressedAt, 200u);
    EXPECT_LE(ticks[0] - pressedAt, 210u);
    for (size_t i = 1; i < ticks.size(); ++i)
        EXPECT_LE(ticks[i] - ticks[i - 1], 60u);
    h.MouseUp();
    Frames(4);
    // The expected number comes from the repeats really delivered, plus one for the release. The
    // initial press adds none.
    EXPECT_EQ(menu->Count(cmB), int(ticks.size()) + 1);
}

TEST_F(DialogTest, DisabledButtonIgnoresClicksAndHotkeys) {
    menu->OpenDialog(ThreeButtons());
    b->SetState(vsEnabled, false);
    h.Click(290, 200);
    h.PressKey(SDLK_b);
    Frames(6);
    EXPECT_FALSE(menu->Saw(cmB));
    // The click must not even move the focus to a disabled button.
    EXPECT_EQ(menu->topDialog->current, a);
}

// The switch-steered pointer clicks with one record that holds the press and the release.
TEST_F(DialogTest, AClickPressedAndReleasedInOneRecordPressesTheButton) {
    menu->OpenDialog(ThreeButtons());
    TEvent ev;
    ClearEvent(ev);
    ev.pointerX = 290;
    ev.pointerY = 200;
    ev.pointerMoved = true;
    ev.mouseFlags = kMouseLeftHeld | kMouseLeftPressed | kMouseLeftReleased;
    // Given straight to the dialog, because the record itself is under test. The frames that
    // follow only carry the resulting command to the menu.
    menu->topDialog->HandleEvent(ev);
    Frames(4);
    EXPECT_EQ(menu->Count(cmB), 1);
    EXPECT_EQ(menu->topDialog->current, b);
    // Beside the buttons it presses nothing.
    ev.pointerX = 20;
    menu->topDialog->HandleEvent(ev);
    Frames(4);
    EXPECT_EQ(menu->Count(cmB), 1);
}

TEST_F(DialogTest, QueryDialogAnswers) {
    struct Case {
        SDLKey key;
        bool start;
        bool expected;
    } cases[] = {
        {SDLK_s, false, true},     // first button (hotkey from "Sì")
        {SDLK_n, true, false},     // second button
        {SDLK_ESCAPE, true, true}, // closed without answer: untouched
        {SDLK_ESCAPE, false, false},
    };
    for (const Case& k : cases) {
        // The dialog writes through this pointer, so the variable has to outlive it. The start
        // value is the opposite of the expected answer for the two keys, and Escape is tried with
        // both values to show that nothing is written.
        bool answer = k.start;
        menu->OpenDialog(
            new TQueryDialog(320, 240, "Vuoi proprio uscire?", &answer, doSaveBackground));
        // Confirms that the first answer's hotkey is the key used in the first case.
        EXPECT_EQ(Hotkey(GetText(0, 3)), 's');
        h.PressKey(k.key);
        Frames(6);
        EXPECT_EQ(menu->topDialog, nullptr) << k.key;
        EXPECT_EQ(answer, k.expected) << k.key;
    }
}

TEST_F(DialogTest, QueryDialogLayoutFollowsTheQuestion) {
    bool answer = false;
    auto* q = new TQueryDialog(320, 240, "Vuoi proprio uscire?", &answer, 0);
    const int L = theScreen->LineSkip();
    // The question plus 70 pixels, but at least 160. A text of 141 gives 211, and W / 2 = 105 puts
    // the edges at 215 and 425.
    const int W = std::max(TextWidth(theDefaultFont, "Vuoi proprio uscire?") + 70, 160);
    EXPECT_EQ(q->Bounds(), TRect(320 - W / 2, 240 - (L + 40), 320 + W / 2, 240 + (L + 40)));
    EXPECT_EQ(q->closeButton->x2, q->x2 - 10);
    // The first answer button is current.
    ASSERT_NE(q->current, nullptr);
    EXPECT_EQ(static_cast<TButton*>(q->current)->command, cmAnswerYes);
    // It was never opened, so no menu context holds it and the test deletes it.
    delete q;
}

TEST_F(DialogTest, MessageDialogClosesWithEnter) {
    menu->OpenDialog(new TMessageDialog(320, 240, "Prima riga", "Seconda riga", doSaveBackground));
    TDialog* d = menu->topDialog;
    EXPECT_GE(d->x2 - d->x1, 240);
    h.PressKey(SDLK_RETURN, 0, 13);
    Frames(5);
    EXPECT_EQ(menu->topDialog, nullptr);
}

TEST_F(DialogTest, ClosingADialogOverAnotherRestoresTheScreenExactly) {
    menu->OpenDialog(ThreeButtons());
    Frames(2);
    // Taken after two frames, so that it shows the settled dialog.
    const std::vector<Uint8> before = GrabScreen();
    bool answer = false;
    menu->OpenDialog(new TQueryDialog(300, 200, "Davvero?", &answer, doSaveBackground));
    EXPECT_FALSE(menu->bottomDialog->state & vsActive);
    EXPECT_EQ(menu->topDialog->below, menu->bottomDialog);
    Frames(2);
    EXPECT_NE(GrabScreen(), before);
    menu->CloseTopDialog();
    EXPECT_TRUE(menu->bottomDialog->state & vsActive);
    EXPECT_EQ(menu->topDialog, menu->bottomDialog);
    EXPECT_EQ(menu->topDialog->above, nullptr);
    // No frame runs after the close, so the saved background has to be put back by CloseTopDialog
    // itself.
    EXPECT_TRUE(GrabScreen() == before);
}

TEST_F(DialogTest, DeletingTheBottomOfThreeRestoresEachScreen) {
    const std::vector<Uint8> empty = GrabScreen();
    menu->OpenDialog(new TDialog(50, 50, 400, 300, doSaveBackground));
    menu->OpenDialog(new TDialog(150, 100, 500, 350, doSaveBackground));
    menu->OpenDialog(new TDialog(250, 150, 600, 450, doSaveBackground));
    TDialog* bottom = menu->bottomDialog;
    // The context would otherwise keep pointers to deleted dialogs.
    menu->bottomDialog = menu->topDialog = nullptr;
    // Deleting the lowest dialog has to take the two above with it. They overlap, so the
    // backgrounds must be put back from the top down, or parts of a dialog would reappear.
    delete bottom;
    EXPECT_TRUE(GrabScreen() == empty);
}

TEST_F(DialogTest, CommandFourWithNoDialogDoesNothingAndExitCommandRepeats) {
    PostCommand(cmCloseDialog);
    Frames(2);
    EXPECT_TRUE(menu->Saw(cmCloseDialog));
    auto* exiting = new MenuProbe(7);
    h.SetFirstContext(exiting);
    exiting->OpenDialog(new TDialog(100, 100, 300, 200, 0));
    Frames(3);
    // The context was built with command 7, and an open dialog holds it back.
    EXPECT_FALSE(exiting->Saw(7));
    exiting->CloseTopDialog();
    Frames(5);
    // Posted by every Idle from then on; one arrives per frame.
    EXPECT_GE(exiting->Count(7), 4);
}

TEST_F(DialogTest, OnlyTheTopDialogGetsEvents) {
    menu->OpenDialog(ThreeButtons());
    TTextButton* lowA = a;
    auto* top = new TDialog(400, 300, 600, 420, doNoCloseButton);
    auto* x = new TTextButton(420, 340, 580, 380, "~X~", -1, cmC, boCentered);
    top->Insert(x);
    menu->OpenDialog(top);
    // The top dialog has no button for this key but the covered one has, so a command from it
    // would show that the event leaked down.
    h.PressKey(SDLK_a);
    h.PressKey(SDLK_x);
    Frames(8);
    EXPECT_FALSE(menu->Saw(cmA));
    EXPECT_TRUE(menu->Saw(cmC));
    EXPECT_FALSE(lowA->state & vsActive);
}

TEST_F(DialogTest, AccessBitsMoveTheFocusAndPress) {
    menu->OpenDialog(ThreeButtons(doSaveBackground | doSwitchNavigation));
    TDialog* d = menu->topDialog;
    struct Step {
        // The steps build on each other, starting from the first button: down wraps from the last
        // button to the close button, and up wraps back.
        int bits;
        TView* expected;
    } steps[] = {
        {abNextPressed, b}, {abRightPressed, c}, {abDownPressed, d->closeButton},
        {abUpPressed, c},   {abLeftPressed, b},
    };
    for (const Step& s : steps) {
        menu->QueueAccess({s.bits});
        Frames(3);
        EXPECT_EQ(d->current, s.expected) << s.bits;
    }
    menu->QueueAccess({abSelectPressed});
    Frames(3);
    EXPECT_EQ(menu->Count(cmB), 1);
    EXPECT_EQ(menu->Count(cmA) + menu->Count(cmC), 0);
}

TEST_F(DialogTest, AccessBitsAreIgnoredWithoutSwitchNavigation) {
    menu->OpenDialog(ThreeButtons());
    // One entry per frame; the zeros leave two quiet frames after each bit, so the two presses
    // stay apart.
    menu->QueueAccess({abNextPressed, 0, 0, abSelectPressed, 0, 0});
    Frames(6);
    EXPECT_EQ(menu->topDialog->current, a);
    EXPECT_FALSE(menu->Saw(cmA));
}

} // namespace
