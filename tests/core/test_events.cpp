// The event record: key and mouse digest, repeat and double-click timing, pointer motion,
// commands and the application's quit keys.
#include <gtest/gtest.h>

#include <vector>

#include "core/clock.h"
#include "harness/harness.h"

namespace {

// Drives the program one frame at a time and checks the event record that each frame leaves
// behind. A test queues input on the harness, then Frame moves the clock, runs one frame and hands
// back that record. Because the clock stands still otherwise, time limits can be checked to the
// millisecond. The quit-key table passes a hand-made record straight to the application, and the
// key translation table needs no harness.
class EventTest : public ::testing::Test {
  protected:
    void SetUp() override {
        h.SetFirstContext(new TContext());
        h.SetMsPerFrame(0); // time moves only when a test says so
    }
    // Runs one frame after advancing the clock by ms, and returns its record.
    TEvent Frame(Uint32 ms = 0) {
        // The clock moves before the frame runs, so input queued beforehand is digested at the new
        // time.
        MeroHarness::AdvanceClock(ms);
        h.RunFrames(1);
        return h.LastEvent();
    }
    MeroHarness h;
};

TEST_F(EventTest, FirstRecordReportsMotionAndAnEmptyFrameStillHasARecord) {
    TEvent first = Frame();
    EXPECT_TRUE(first.pointerMoved); // the last reported position starts at -1,-1
    TEvent second = Frame();
    EXPECT_FALSE(second.pointerMoved);
    EXPECT_EQ(second.sdl.type, SDL_NOEVENT);
    EXPECT_EQ(second.accessValue1, -1);
    EXPECT_EQ(second.accessValue2, -1);
}

TEST_F(EventTest, HeldKeyRepeatsAfter200msThenEvery50ms) {
    h.KeyDown(SDLK_a, KMOD_NONE, 'a');
    TEvent ev = Frame();
    EXPECT_EQ(ev.keyKind, kKeyPressed);
    EXPECT_EQ(ev.keyChar, 'a');
    // Held: 4 every frame; 4+8 first after more than 200 ms, then after more than 50 ms.
    struct Step {
        // Counted from the previous step: 100 + 100 = 200 is not yet over the first delay, 1 more
        // is. Each repeat restarts the count, so 50 stays quiet, 51 repeats, and 30 + 21 = 51
        // repeats again.
        Uint32 advance;
        int kind;
    } steps[] = {
        {100, kKeyHeld},
        {100, kKeyHeld},
        {1, kKeyHeld | kKeyRepeat},
        {50, kKeyHeld},
        {1, kKeyHeld | kKeyRepeat},
        {30, kKeyHeld},
        {21, kKeyHeld | kKeyRepeat},
    };
    for (const Step& s : steps) {
        ev = Frame(s.advance);
        EXPECT_EQ(ev.keyKind, s.kind) << "after " << s.advance;
        EXPECT_EQ(ev.keyChar, 'a');
    }
    h.KeyUp(SDLK_a, KMOD_NONE, 'a');
    EXPECT_EQ(Frame().keyKind, kKeyReleased);
    // The release shows in one record only, and 300 ms later no repeat may come from the key that
    // was let go.
    EXPECT_EQ(Frame(300).keyKind, 0);
}

TEST_F(EventTest, SecondKeyTakesOverAndEitherReleaseForgetsIt) {
    h.KeyDown(SDLK_a, KMOD_NONE, 'a');
    Frame();
    h.KeyDown(SDLK_b, KMOD_NONE, 'b');
    Frame();
    TEvent ev = Frame(10);
    EXPECT_EQ(ev.keyKind, kKeyHeld);
    EXPECT_EQ(ev.keyChar, 'b');
    // The key released is not the one being reported, yet b, still down, must stop being reported
    // as held.
    h.KeyUp(SDLK_a, KMOD_NONE, 'a');
    Frame();
    EXPECT_EQ(Frame(10).keyKind, 0);
}

TEST_F(EventTest, DoubleClickInside250msOnly) {
    struct Case {
        // The release frame takes no time, so this is the time from press to press; exactly 250 ms
        // still counts as double.
        Uint32 gap;
        bool isDouble;
    } cases[] = {{200, true}, {250, true}, {251, false}, {300, false}};
    for (const Case& c : cases) {
        // Keeps this first press too far from the previous case's last press to pair with it.
        MeroHarness::AdvanceClock(1000);
        h.MouseDown();
        TEvent first = Frame();
        // Masked because other flags, such as the held one, may be set in the same record.
        EXPECT_EQ(first.mouseFlags & (kMouseLeftPressed | kMouseLeftDouble), kMouseLeftPressed);
        h.MouseUp();
        Frame();
        h.MouseDown();
        TEvent second = Frame(c.gap);
        EXPECT_TRUE(second.mouseFlags & kMouseLeftPressed);
        EXPECT_EQ(bool(second.mouseFlags & kMouseLeftDouble), c.isDouble) << "gap " << c.gap;
        h.MouseUp();
        EXPECT_TRUE(Frame().mouseFlags & kMouseLeftReleased);
    }
}

TEST_F(EventTest, HeldButtonRepeatsLikeKeysAndMiddleButtonIsIgnored) {
    h.MouseDown(SDL_BUTTON_RIGHT);
    TEvent ev = Frame();
    // Unlike a key, a button is reported as held already in the record of its press.
    EXPECT_EQ(ev.mouseFlags, kMouseRightPressed | kMouseRightHeld);
    EXPECT_EQ(Frame(200).mouseFlags, kMouseRightHeld);
    EXPECT_EQ(Frame(1).mouseFlags, kMouseRightHeld | kMouseRightRepeat);
    EXPECT_EQ(Frame(51).mouseFlags, kMouseRightHeld | kMouseRightRepeat);
    h.MouseUp(SDL_BUTTON_RIGHT);
    EXPECT_EQ(Frame().mouseFlags, kMouseRightReleased);
    h.MouseDown(SDL_BUTTON_MIDDLE);
    EXPECT_EQ(Frame().mouseFlags, 0);
}

TEST_F(EventTest, MotionGoesThroughTheFilterAndWarpEchoIsIgnored) {
    // Uses up the motion that the very first record reports.
    Frame();
    h.MoveMouse(100, 50);
    TEvent ev = Frame();
    EXPECT_TRUE(ev.pointerMoved);
    EXPECT_EQ(ev.pointerX, 100);
    EXPECT_EQ(ev.pointerY, 50);
    WarpPointer(300, 200);
    h.MoveMouse(300, 200); // the echo SDL sends for the warp
    h.MoveMouse(5, 5);     // a real move after it
    // Both moves wait for this one frame, and the echo must not take the place of the real
    // position.
    ev = Frame();
    EXPECT_EQ(ev.pointerX, 5);
    EXPECT_EQ(ev.pointerY, 5);
    SetPointerOrigin(10, 20);
    h.MoveMouse(110, 220);
    ev = Frame();
    // The origin is subtracted from the reported position: 110 - 10 = 100 and 220 - 20 = 200.
    EXPECT_EQ(ev.pointerX, 100);
    EXPECT_EQ(ev.pointerY, 200);
    // The origin is set outside the harness object, so it is put back for the tests that follow.
    SetPointerOrigin(0, 0);
}

TEST_F(EventTest, QuitKeysNeedExactlyOneOfCtrlAndAlt) {
    struct Case {
        SDLKey sym;
        // An int because combining two modifier values with | gives an int in C++; it is cast back
        // below.
        int mods;
        bool quits;
    } cases[] = {
        {SDLK_q, KMOD_LCTRL, true},  {SDLK_q, KMOD_RCTRL, true},
        {SDLK_F4, KMOD_LALT, true},  {SDLK_q, KMOD_RALT, true},
        {SDLK_F4, KMOD_LCTRL, true}, {SDLK_q, KMOD_LCTRL | KMOD_LALT, false},
        {SDLK_q, KMOD_NONE, false},  {SDLK_F4, KMOD_NONE, false},
        {SDLK_w, KMOD_LCTRL, false},
    };
    for (const Case& c : cases) {
        TEvent ev;
        ClearEvent(ev);
        ev.sdl.type = SDL_KEYDOWN;
        ev.sdl.key.keysym.sym = c.sym;
        ev.sdl.key.keysym.mod = SDLMod(c.mods);
        // Without this, the command from a quitting case would still be queued and make the next
        // case seem to quit.
        ClearCommands();
        h.app()->HandleEvent(ev);
        EXPECT_EQ(HasCommands(), c.quits) << "key " << c.sym << " mods " << c.mods;
    }
    ClearCommands();
}

TEST_F(EventTest, CtrlQEndsTheLoop) {
    h.PressKey(SDLK_q, KMOD_LCTRL);
    // Five frames are an upper limit: the loop must end within them, which RunFrames reports as
    // false.
    EXPECT_FALSE(h.RunFrames(5));
    EXPECT_TRUE(h.Ended());
    EXPECT_EQ(h.LastEvent().command, cmQuit);
}

TEST_F(EventTest, QuitKeyAndWindowCloseEndTheLoop) {
    h.CloseWindow();
    EXPECT_FALSE(h.RunFrames(5));
    EXPECT_TRUE(h.Ended());
}

TEST(KeyTranslation, KeypadFollowsNumLockAndUnicodeWins) {
    struct Case {
        SDLKey sym;
        // Zero means the key brought no character, and only then do the symbol and NumLock decide.
        Uint16 unicode;
        bool numLock;
        int expected;
    } cases[] = {
        {SDLK_KP8, 0, false, SDLK_UP},
        {SDLK_KP8, 0, true, '8'},
        {SDLK_KP0, 0, false, SDLK_INSERT},
        {SDLK_KP5, 0, false, SDLK_KP5},
        {SDLK_KP_PERIOD, 0, false, SDLK_DELETE},
        {SDLK_KP_PERIOD, 0, true, '.'},
        {SDLK_KP_ENTER, 0, false, 13},
        {SDLK_KP_DIVIDE, 0, true, '/'},
        {SDLK_KP8, '8', false, '8'},
        {SDLK_UP, 0, false, SDLK_UP},
        {SDLK_e, 0xE8, false, 0xE8},
    };
    for (const Case& c : cases) {
        // Zeroed so that the fields the table does not set hold no stray values.
        SDL_keysym key{};
        key.sym = c.sym;
        key.unicode = c.unicode;
        EXPECT_EQ(TranslateKey(key, c.numLock), c.expected) << "sym " << c.sym;
    }
}

TEST_F(EventTest, KeypadKeyKeepsItsSymbol) {
    h.KeyDown(SDLK_KP8);
    TEvent ev = Frame();
    EXPECT_EQ(ev.keySym, SDLK_KP8);
    // The test does not set NumLock, so either translation is accepted.
    EXPECT_TRUE(ev.keyChar == SDLK_UP || ev.keyChar == '8');
}

TEST_F(EventTest, ShowPointerCountsHides) {
    ShowPointer(false);
    ShowPointer(false);
    ShowPointer(true);
    EXPECT_EQ(PointerHideCount(), 1);
    ShowPointer(true);
    // One show more than there were hides: the count stays at 0 instead of going negative.
    ShowPointer(true);
    EXPECT_EQ(PointerHideCount(), 0);
}

} // namespace
