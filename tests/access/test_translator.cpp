// The translator's timing and pointer rules, with the program clock advanced by the test.
#include "access_fixture.h"

#include "gfx/actor.h"
#include "gfx/screen.h"

#include <cmath>
#include <string>

namespace {

const int A = aiA, B = aiB;
const int kAllA = AccessPressed(A) | AccessHeld(A) | AccessReleased(A);

// Holds one switch (the keyboard's Return, two switches) for holdMs with a delay, events 10 ms
// apart; returns when (ms after the press) A was pressed, -1 for never, and what else came.
struct Press {
    int pressedAt = -1, pressedCount = 0, heldCount = 0, releasedCount = 0;
};

class Translator : public AccessTest {
  protected:
    Press HoldReturn(TAccessDevice& d, int holdMs) {
        Press p;
        int t = 0;
        int bits = Bits(d, 10, kKeyPressed, SDLK_RETURN);
        for (;;) {
            if (bits & AccessPressed(A)) {
                ++p.pressedCount;
                p.pressedAt = t;
            }
            if (bits & AccessHeld(A)) ++p.heldCount;
            if (bits & AccessReleased(A)) ++p.releasedCount;
            if (t >= holdMs) break;
            t += 10;
            bits = Bits(d, 10, t >= holdMs ? kKeyReleased : 0, t >= holdMs ? SDLK_RETURN : 0);
        }
        for (int i = 0; i < 5; ++i) {
            bits = Bits(d, 10);
            EXPECT_EQ(bits & AccessHeld(A), 0);
            if (bits & AccessReleased(A)) ++p.releasedCount;
        }
        return p;
    }
};

TEST_F(Translator, AcceptanceDelayLetsOnlyALongEnoughPressCount) {
    struct Case {
        int delay, holdMs;
        bool counts;
    } cases[] = {{4, 600, true}, {4, 300, false}, {5, 400, false}, {5, 600, true}, {0, 20, true}};
    for (const Case& c : cases) {
        DeviceSettings s = Settings(1, 2);
        s.acceptDelay = c.delay;
        TAccessDevice d(s);
        const Press p = HoldReturn(d, c.holdMs);
        SCOPED_TRACE(::testing::Message() << "delay " << c.delay << ", held " << c.holdMs);
        if (!c.counts) {
            EXPECT_EQ(p.pressedCount + p.heldCount + p.releasedCount, 0);
            continue;
        }
        EXPECT_EQ(p.pressedCount, 1);
        // Accepted at the first event more than the delay after the press, then held in
        // every event up to the release, released once.
        EXPECT_EQ(p.pressedAt, c.delay * 100 + 10 - (c.delay == 0 ? 10 : 0));
        EXPECT_EQ(p.heldCount, (c.holdMs - p.pressedAt) / 10);
        EXPECT_EQ(p.releasedCount, 1);
    }
}

// Times (ms since the first event) of B pressed and held, one switch, events every 10 ms.
struct Scan {
    std::vector<int> pressed, heldFrom;
};

TEST_F(Translator, OneSwitchScansEveryPeriodAndAPressRestartsIt) {
    TAccessDevice d(Settings(1, 1)); // one switch: the space bar; scan period 2 s
    std::vector<int> pressed;
    int heldEvents = 0;
    for (int t = 0; t <= 6100; t += 10) {
        const int bits = Bits(d, t == 0 ? 0 : 10);
        if (bits & AccessPressed(B)) pressed.push_back(t);
        if (bits & AccessHeld(B)) ++heldEvents;
        EXPECT_EQ(bits & kAllA, 0);
    }
    // 1.8 s after the start, then every 2 s plus one event.
    EXPECT_EQ(pressed, (std::vector<int>{1810, 3830, 5850}));
    // Lit for the last 200 ms of each period: the events from 1810 to 2010 ms.
    EXPECT_EQ(heldEvents, 3 * 21);

    // A pressed 1 s into a period starts it again.
    TAccessDevice e(Settings(1, 1));
    pressed.clear();
    for (int t = 0; t <= 4000; t += 10) {
        int kind = 0;
        if (t == 1000) kind = kKeyPressed;
        if (t == 1100) kind = kKeyReleased;
        const int bits = Bits(e, t == 0 ? 0 : 10, kind, kind ? SDLK_SPACE : 0);
        if (t == 1000) {
            EXPECT_TRUE(bits & AccessPressed(A));
        }
        if (bits & AccessPressed(B)) pressed.push_back(t);
    }
    EXPECT_EQ(pressed, (std::vector<int>{2810}));
}

TEST_F(Translator, NoAutomaticScanningWithDirectionsOrTwoSwitches) {
    for (const DeviceSettings& s : {Settings(1, 1, true), Settings(1, 2)}) {
        TAccessDevice d(s);
        int any = 0;
        for (int t = 0; t < 5000; t += 10)
            any |= Bits(d, 10);
        EXPECT_EQ(any, 0);
    }
}

TEST_F(Translator, KeyboardDirectionsAndSwitchKeysBelongToTheDevice) {
    TAccessDevice d(Settings(1, 1, true));
    TEvent ev = Feed(d, 10, kKeyPressed, SDLK_LEFT);
    EXPECT_EQ(ev.accessBits, AccessPressed(aiLeft) | AccessHeld(aiLeft));
    EXPECT_EQ(ev.keyKind, 0); // no view sees the key
    ev = Feed(d, 10, kKeyPressed, SDLK_UP);
    EXPECT_EQ(ev.accessBits, AccessHeld(aiLeft) | AccessPressed(aiUp) | AccessHeld(aiUp));
    ev = Feed(d, 10, kKeyReleased, SDLK_LEFT);
    EXPECT_EQ(ev.accessBits, AccessReleased(aiLeft) | AccessHeld(aiUp));
    // Other keys pass untouched.
    ev = Feed(d, 10, kKeyPressed, 'a');
    EXPECT_EQ(ev.keyKind, kKeyPressed);
    // Without directions the arrow keys are the views'.
    TAccessDevice plain(Settings(1, 2));
    ev = Feed(plain, 10, kKeyPressed, SDLK_LEFT);
    EXPECT_EQ(ev.accessBits, 0);
    EXPECT_EQ(ev.keyKind, kKeyPressed);
}

TEST_F(Translator, MouseButtonsAreSwitchesAndMotionGivesDirections) {
    TAccessDevice d(Settings(2, 2, true));
    MeroHarness::AdvanceClock(10);
    TEvent ev;
    ClearEvent(ev);
    ev.pointerX = 320, ev.pointerY = 240;
    ev.mouseFlags = kMouseRightHeld | kMouseRightPressed;
    d.TranslateAccessInput(ev);
    EXPECT_EQ(ev.accessBits, AccessPressed(B) | AccessHeld(B));
    EXPECT_EQ(ev.mouseFlags, 0); // views never see the mouse itself
    ClearEvent(ev);
    ev.pointerX = 340, ev.pointerY = 225; // right by 20, up by 15
    ev.pointerMoved = true;
    d.TranslateAccessInput(ev);
    EXPECT_TRUE(ev.accessBits & AccessPressed(aiRight));
    EXPECT_TRUE(ev.accessBits & AccessPressed(aiUp));
    EXPECT_TRUE(ev.accessBits & AccessReleased(B));
    EXPECT_FALSE(ev.pointerMoved);
    // Still for more than 200 ms: the directions go out.
    EXPECT_TRUE(Bits(d, 150) & AccessHeld(aiRight));
    EXPECT_TRUE(Bits(d, 60) & AccessReleased(aiRight));
}

TEST_F(Translator, JoystickPollAndItsSwitches) {
    TJoystickDevice j(1);
    ASSERT_EQ(j.error, 0);
    FakeJoystick::button[0] = 1;
    FakeJoystick::axis[0] = 16384; // exactly the limit: no bit
    FakeJoystick::axis[1] = -16385;
    EXPECT_EQ(j.Poll(), jbButton1Down | jbButton1Held | jbUp);
    FakeJoystick::button[0] = 0;
    EXPECT_EQ(j.Poll(), jbButton1Up | jbUp);
    FakeJoystick::axes = 0, FakeJoystick::buttons = 1;
    TJoystickDevice one(1);
    FakeJoystick::button[0] = FakeJoystick::button[1] = 1;
    EXPECT_EQ(one.Poll(), jbButton1Down | jbButton1Held);
    EXPECT_EQ(TJoystickDevice(2).error, -1); // only one joystick
    FakeJoystick::count = 0;
    EXPECT_FALSE(CreateAccessDevice(Settings(3, 1)));
    EXPECT_EQ(theAccessDevice, nullptr);

    FakeJoystick::Reset();
    TAccessDevice d(Settings(3, 2, true));
    FakeJoystick::button[1] = 1;
    FakeJoystick::axis[0] = 30000;
    EXPECT_EQ(Bits(d, 10),
              AccessPressed(B) | AccessHeld(B) | AccessPressed(aiRight) | AccessHeld(aiRight));
}

TEST_F(Translator, DamagedSettingsAreBroughtIntoRange) {
    DeviceSettings s = Settings(1, 1);
    s.deviceKind = 9;
    s.scanPeriod = -5;
    s.serialPort = 0;
    s.pointerSpeed = 1000;
    s.acceptDelay = -3;
    TAccessDevice d(s);
    EXPECT_EQ(d.settings.deviceKind, 1);
    EXPECT_EQ(d.settings.scanPeriod, 20);
    EXPECT_EQ(d.settings.serialPort, 1);
    EXPECT_EQ(d.stepInterval, 205 - 100);
    // It scans with the default period.
    int first = -1;
    for (int t = 0; t < 3000 && first < 0; t += 10)
        if (Bits(d, t == 0 ? 0 : 10) & AccessPressed(B)) first = t;
    EXPECT_EQ(first, 1810);
}

// --- pointer mode ---

TEST(Directions, NextDirectionFollowsTheEdgeRules) {
    const int W = 640, H = 480;
    struct Case {
        const char* where;
        int x, y;
        std::vector<int> cycle; // from direction 0, what B gives each time
    } cases[] = {
        {"middle", 320, 240, {1, 2, 3, 4, 5, 6, 7, 8, 0, 1}},
        {"left edge", 0, 240, {1, 2, 3, 4, 5, 0, 1}},
        {"right edge", 639, 240, {6, 7, 8, 0, 6}},
        {"top edge", 320, 0, {3, 4, 5, 6, 7, 0, 3}},
        {"bottom edge", 320, 479, {1, 2, 8, 0, 1}},
        {"top-left", 0, 0, {3, 4, 5, 3}},
        {"top-right", 639, 0, {6, 7, 6}},
        {"bottom-left", 0, 479, {1, 2, 0, 1}},
        {"bottom-right", 639, 479, {8, 0, 8}},
    };
    for (const Case& c : cases) {
        std::vector<int> got;
        int d = 0;
        // From 0 the top-left corner never returns to 0: start where the cycle starts.
        for (size_t i = 0; i < c.cycle.size(); ++i)
            got.push_back(d = NextDirection(d, c.x, c.y, W, H));
        EXPECT_EQ(got, c.cycle) << c.where;
    }
    for (int x : {0, 320, 639})
        for (int y : {0, 240, 479})
            EXPECT_EQ(NextDirection(8, x, y, W, H), 0);
}

class PointerMode : public AccessTest {
  protected:
    // Two switches on the keyboard: Return is A, the space bar B.
    void Make(bool hold, int speed = 200, bool accelerate = false) {
        DeviceSettings s = Settings(1, 2);
        s.holdToMove = hold;
        s.pointerSpeed = speed;
        s.accelerate = accelerate;
        ASSERT_TRUE(CreateAccessDevice(s));
        SetDevicePointerMode(true);
    }
    TAccessDevice& D() { return *theAccessDevice; }
    void ChooseDirection(int wanted) {
        for (int i = 0; i < 9 && currentDirection != wanted; ++i) {
            Feed(D(), 10, kKeyPressed, SDLK_SPACE);
            Feed(D(), 10, kKeyReleased, SDLK_SPACE);
        }
        ASSERT_EQ(currentDirection, wanted);
    }
    int X() {
        int x, y;
        GetPointerPosition(x, y);
        return x;
    }
    int Y() {
        int x, y;
        GetPointerPosition(x, y);
        return y;
    }
};

TEST_F(PointerMode, ArrowsComeAndGoWithPointerMode) {
    Make(true);
    ASSERT_NE(thePointer->subCursor, nullptr);
    EXPECT_EQ(currentDirection, 1);
    SDL_Surface* up = thePointer->subCursor->image;
    ASSERT_NE(up, nullptr);
    // Direction 1: centred across, 40 pixels above the hot spot.
    EXPECT_EQ(thePointer->subCursor->dx, -(up->w / 2));
    EXPECT_EQ(thePointer->subCursor->dy, -40);
    SetPointerArrow(4);
    EXPECT_EQ(thePointer->subCursor->dx, 28 - thePointer->subCursor->image->w);
    EXPECT_EQ(thePointer->subCursor->dy, 28 - thePointer->subCursor->image->h);
    SetDevicePointerMode(false);
    EXPECT_EQ(thePointer->subCursor, nullptr);
    EXPECT_FALSE(pointerMode);
}

TEST_F(PointerMode, ACyclesNothingButBChoosesTheDirection) {
    Make(true);
    WarpPointer(320, 240);
    std::vector<int> seen;
    for (int i = 0; i < 10; ++i) {
        Feed(D(), 10, kKeyPressed, SDLK_SPACE);
        Feed(D(), 10, kKeyReleased, SDLK_SPACE);
        seen.push_back(currentDirection);
    }
    EXPECT_EQ(seen, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 0, 1, 2}));
}

TEST_F(PointerMode, DirectionZeroClicksWhereThePointerIs) {
    Make(true);
    ChooseDirection(0);
    const TEvent ev = Feed(D(), 10, kKeyPressed, SDLK_RETURN);
    EXPECT_EQ(ev.mouseFlags & 0x15, kMouseLeftHeld | kMouseLeftPressed | kMouseLeftReleased);
    EXPECT_FALSE(D().travelling);
    EXPECT_EQ(X(), 320);
    EXPECT_EQ(Y(), 240);
}

TEST_F(PointerMode, HoldToMoveTravelsWhileHeld) {
    Make(true);
    ChooseDirection(3);
    Feed(D(), 10, kKeyPressed, SDLK_RETURN);
    for (int i = 0; i < 10; ++i)
        Feed(D(), 10);
    EXPECT_TRUE(D().travelling);
    EXPECT_EQ(X(), 330); // one step per event: the interval (5 ms) is shorter than an event
    Feed(D(), 10, kKeyReleased, SDLK_RETURN);
    EXPECT_FALSE(D().travelling);
    for (int i = 0; i < 5; ++i)
        Feed(D(), 10);
    EXPECT_EQ(X(), 330);
}

TEST_F(PointerMode, WithoutHoldEachPressToggles) {
    Make(false);
    ChooseDirection(5);
    Feed(D(), 10, kKeyPressed, SDLK_RETURN);
    Feed(D(), 10, kKeyReleased, SDLK_RETURN);
    for (int i = 0; i < 8; ++i)
        Feed(D(), 10);
    EXPECT_TRUE(D().travelling);
    const int y = Y();
    EXPECT_GT(y, 240);
    Feed(D(), 10, kKeyPressed, SDLK_RETURN);
    EXPECT_FALSE(D().travelling);
    Feed(D(), 10, kKeyReleased, SDLK_RETURN);
    Feed(D(), 10);
    EXPECT_EQ(Y(), y);
}

TEST_F(PointerMode, TravelStopsAtTheEdgeAndInTheCorner) {
    struct Case {
        int x, y, direction, endX, endY;
    } cases[] = {
        {3, 240, 7, 0, 240},     // left: x = 0 reached, the step to -1 stops
        {636, 100, 3, 639, 100}, // right
        {2, 2, 8, 0, 0},         // up-left into the corner
        {0, 100, 8, 0, 100},     // at the left edge up-left stops at once, though up could move
        {320, 477, 4, 322, 479},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        Make(false);
        WarpPointer(c.x, c.y);
        SetPointerArrow(c.direction);
        Feed(D(), 10, kKeyPressed, SDLK_RETURN);
        Feed(D(), 10, kKeyReleased, SDLK_RETURN);
        for (int i = 0; i < 10; ++i)
            Feed(D(), 10);
        EXPECT_FALSE(D().travelling);
        EXPECT_EQ(X(), c.endX);
        EXPECT_EQ(Y(), c.endY);
        DeleteAccessDevice();
    }
}

TEST_F(PointerMode, AccelerationShrinksTheIntervalSlowlyAndNeverBelowFive) {
    Make(true, 5, true); // 200 ms between steps at the start
    WarpPointer(0, 240);
    ChooseDirection(3);
    Feed(D(), 1, kKeyPressed, SDLK_RETURN);
    EXPECT_EQ(D().stepInterval, 200);
    for (int t = 0; t < 1000; ++t)
        Feed(D(), 1);
    // At most 1 ms less per 25 ms of travel.
    EXPECT_GE(D().stepInterval, 200 - 1000 / 25);
    EXPECT_LT(D().stepInterval, 200);
    Feed(D(), 1, kKeyReleased, SDLK_RETURN);
    DeleteAccessDevice();

    Make(true, 200, true);
    WarpPointer(0, 240);
    ChooseDirection(3);
    Feed(D(), 1, kKeyPressed, SDLK_RETURN);
    for (int t = 0; t < 500; ++t)
        Feed(D(), 30);
    EXPECT_EQ(D().stepInterval, 5);
}

TEST_F(PointerMode, ArrowKeysSteerADirectionalDevice) {
    DeviceSettings s = Settings(1, 1, true);
    s.pointerSpeed = 200;
    ASSERT_TRUE(CreateAccessDevice(s));
    SetDevicePointerMode(true);
    EXPECT_EQ(thePointer->subCursor, nullptr); // no arrows with a directional device
    Feed(D(), 10, kKeyPressed, SDLK_RIGHT);
    Feed(D(), 10, kKeyPressed, SDLK_UP);
    for (int i = 0; i < 4; ++i)
        Feed(D(), 10);
    EXPECT_EQ(currentDirection, 2);
    EXPECT_GT(X(), 320);
    EXPECT_LT(Y(), 240);
    Feed(D(), 10, kKeyReleased, SDLK_RIGHT);
    Feed(D(), 10, kKeyReleased, SDLK_UP);
    EXPECT_FALSE(D().travelling);
    const TEvent ev = Feed(D(), 10, kKeyPressed, SDLK_SPACE);
    EXPECT_TRUE(ev.mouseFlags & kMouseLeftPressed);
}

// --- the switch box ---

TEST_F(AccessTest, SwitchBoxPortNames) {
    EXPECT_EQ(SerialPortPath(3, "no-such-config.ini"), "/dev/ttyS2");
    EXPECT_EQ(SerialPortPath(0, "no-such-config.ini"), "");
    EXPECT_EQ(SerialPortPath(10, "no-such-config.ini"), "");
    const char* ini = "serial-test.ini";
    FILE* f = std::fopen(ini, "w");
    ASSERT_NE(f, nullptr);
    std::fputs("[global]\nAUDIO=0\n[serial]\nCOM1= /dev/ttyUSB0 \nCOM2=\n", f);
    std::fclose(f);
    EXPECT_EQ(SerialPortPath(1, ini), "/dev/ttyUSB0");
    EXPECT_EQ(SerialPortPath(2, ini), "/dev/ttyS1"); // empty: the default
    std::remove(ini);
}

TEST_F(AccessTest, SwitchBoxThatCannotBeUsedGivesNoDevice) {
    DeviceSettings s = Settings(4, 2);
    s.serialPort = 3;
    FakePort::openError = ENOENT;
    EXPECT_FALSE(CreateAccessDevice(s));
    EXPECT_EQ(theAccessDevice, nullptr);
    ASSERT_FALSE(FakePort::opened.empty());
    EXPECT_EQ(FakePort::opened.back(), "/dev/ttyS2");
    FakePort::openError = EBUSY;
    EXPECT_FALSE(CreateAccessDevice(s));
    FakePort::openError = 0;
    FakePort::serial = false;
    TAccessDevice d(s);
    EXPECT_EQ(d.error, sbNotSerial);
    FakePort::serial = true;
    ASSERT_TRUE(CreateAccessDevice(s));
    EXPECT_EQ(FakePort::set, platform::kLineRTS | platform::kLineDTR); // the switches' power
}

TEST_F(AccessTest, SwitchBoxLinesAreTheSwitches) {
    TAccessDevice two(Settings(4, 2));
    FakePort::lines = platform::kLineCTS;
    EXPECT_EQ(Bits(two, 10), AccessPressed(A) | AccessHeld(A));
    FakePort::lines = platform::kLineDSR;
    EXPECT_EQ(Bits(two, 10), AccessReleased(A) | AccessPressed(B) | AccessHeld(B));
    TAccessDevice one(Settings(4, 1, true)); // directions are forced off for the box
    EXPECT_EQ(one.settings.directional, 0);
    EXPECT_EQ(Bits(one, 10) & kAllA, AccessPressed(A) | AccessHeld(A));
}

TEST_F(AccessTest, UnpluggedSwitchBoxTurnsTheDeviceOffAndLeavesTheMouse) {
    ASSERT_TRUE(CreateAccessDevice(Settings(4, 1)));
    SetDevicePointerMode(true);
    ASSERT_NE(thePointer->subCursor, nullptr);
    TEvent ev;
    ClearEvent(ev);
    EXPECT_TRUE(TranslateAccessInput(ev));
    FakePort::gone = true;
    ClearEvent(ev);
    ev.mouseFlags = kMouseLeftPressed | kMouseLeftHeld;
    EXPECT_FALSE(TranslateAccessInput(ev));
    EXPECT_EQ(theAccessDevice, nullptr);
    EXPECT_FALSE(pointerMode);
    EXPECT_EQ(thePointer->subCursor, nullptr);
    EXPECT_EQ(ev.accessBits, 0);
    EXPECT_EQ(ev.mouseFlags, kMouseLeftPressed | kMouseLeftHeld);
    EXPECT_TRUE(TranslateAccessInput(ev)); // nothing left to translate
}

TEST_F(AccessTest, NoInputDeviceGivesNothing) {
    TAccessDevice d(Settings(5, 1));
    EXPECT_EQ(d.error, 0);
    int any = 0;
    for (int t = 0; t < 3000; t += 10)
        any |= Bits(d, 10, t == 100 ? kKeyPressed : 0, SDLK_SPACE);
    EXPECT_EQ(any, 0);
}

} // namespace

namespace {

// The nine arrows around pointers on a plain screen, kept as a picture for review
// (access_arrows.bmp in the build folder): each arrow's centre lies in its direction from the
// hot spot, 20 to 40 pixels away, and the ring of direction 0 sits where the click lands.
TEST_F(PointerMode, ArrowsStandInTheirDirectionAroundThePointer) {
    Make(true);
    theScreen->ClearScreen(theScreen->MapColor(22));
    theScreen->FillRect(320, 0, 639, 479, theScreen->MapColor(15));
    const int spots[9][2] = {{100, 100}, {100, 240}, {100, 380}, {240, 100}, {240, 240},
                             {240, 380}, {420, 100}, {420, 240}, {420, 380}};
    for (int d = 0; d <= 8; ++d) {
        WarpPointer(spots[d][0], spots[d][1]);
        SetPointerArrow(d);
        TSubCursor* arrow = thePointer->subCursor;
        ASSERT_NE(arrow, nullptr);
        ASSERT_NE(arrow->image, nullptr);
        const int cx = arrow->dx + arrow->image->w / 2, cy = arrow->dy + arrow->image->h / 2;
        SCOPED_TRACE(d);
        if (d == 0) { // the ring is centred on the click point, the pointer's tip
            EXPECT_LE(std::abs(cx - (thePointer->x - thePointer->HotX())), 1);
            EXPECT_LE(std::abs(cy - (thePointer->y - thePointer->HotY())), 1);
        } else {
            EXPECT_EQ((cx > 5) - (cx < -5), kDirectionDx[d]);
            EXPECT_EQ((cy > 5) - (cy < -5), kDirectionDy[d]);
            const double distance = std::sqrt(double(cx * cx + cy * cy));
            EXPECT_GE(distance, 20.0);
            EXPECT_LE(distance, 45.0);
        }
        thePointer->SaveBackground();
        thePointer->DrawImage();
    }
    const std::string path = std::string(MERO_BINARY_DIR) + "/access_arrows.bmp";
    EXPECT_EQ(SDL_SaveBMP(theScreen->surface, path.c_str()), 0);
}

} // namespace
