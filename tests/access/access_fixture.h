// Shared pieces of the access-device tests: the real application headless (its program clock
// is the test's), event records fed straight to a translator, and stand-ins for the serial
// port and the joystick.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "access/access_device.h"
#include "access/joystick.h"
#include "access/switchbox.h"
#include "core/event.h"
#include "data/profile.h"
#include "harness/harness.h"
#include "platform/serial.h"

inline DeviceSettings Settings(int kind, int switches, bool directional = false) {
    DeviceSettings s;
    s.deviceOn = 1;
    s.deviceKind = kind;
    s.switchCount = switches;
    s.directional = directional ? 1 : 0;
    s.acceptDelay = 0;
    s.scanPeriod = 20;
    s.pointerSpeed = 100;
    s.holdToMove = 1;
    s.accelerate = 0;
    s.fifthKindOffered = 1;
    return s;
}

// A serial port that lives in the test: its lines are the test's to set.
struct FakePort {
    static inline int openError = 0; // errno for open, 0 = opens
    static inline bool serial = true;
    static inline int lines = 0; // kLineCTS | kLineDSR as the box reports them
    static inline bool gone = false;
    static inline int set = 0; // RTS and DTR as the program set them
    static inline std::vector<std::string> opened;
    static void Reset() {
        openError = 0;
        serial = true;
        lines = 0;
        gone = false;
        set = 0;
        opened.clear();
    }
    static int Open(const char* path, int* error) {
        opened.push_back(path);
        if (openError) {
            *error = openError;
            return -1;
        }
        return 7;
    }
    static bool IsSerial(int) { return serial; }
    static bool SetLine(int, int line, bool on) {
        set = on ? set | line : set & ~line;
        return true;
    }
    static int ReadLines(int) { return gone ? -1 : lines | set; }
    static void Close(int) {}
    static const platform::TSerialOps* Ops() {
        static const platform::TSerialOps ops = {Open, IsSerial, SetLine, ReadLines, Close};
        return &ops;
    }
};

// A joystick that lives in the test.
struct FakeJoystick {
    static inline int count = 1;
    static inline int axes = 2, buttons = 2;
    static inline Uint8 button[2] = {0, 0};
    static inline Sint16 axis[2] = {0, 0};
    static void Reset() {
        count = 1;
        axes = buttons = 2;
        button[0] = button[1] = 0;
        axis[0] = axis[1] = 0;
    }
    static SDL_Joystick* Handle() { return reinterpret_cast<SDL_Joystick*>(&count); }
    static const TJoystickOps* Ops() {
        static const TJoystickOps ops = {
            [] { return count; },
            [](int) { return Handle(); },
            [](SDL_Joystick*) { return axes; },
            [](SDL_Joystick*) { return buttons; },
            [] {},
            [](SDL_Joystick*, int b) { return button[b]; },
            [](SDL_Joystick*, int a) { return axis[a]; },
            [](SDL_Joystick*) {},
        };
        return &ops;
    }
};

class AccessTest : public ::testing::Test {
  protected:
    void SetUp() override {
        FakePort::Reset();
        FakeJoystick::Reset();
        platform::SetSerialOps(FakePort::Ops());
        SetJoystickOps(FakeJoystick::Ops());
        WarpPointer(320, 240);
    }
    void TearDown() override {
        DeleteAccessDevice();
        pointerMode = false;
        platform::SetSerialOps(nullptr);
        SetJoystickOps(nullptr);
    }
    // One event record, ms after the previous one, through the translator.
    TEvent Feed(TAccessDevice& d, Uint32 ms, int keyKind = 0, int sym = 0) {
        MeroHarness::AdvanceClock(ms);
        TEvent ev;
        ClearEvent(ev);
        GetPointerPosition(ev.pointerX, ev.pointerY);
        ev.keyKind = keyKind;
        ev.keySym = ev.keyChar = sym;
        d.TranslateAccessInput(ev);
        return ev;
    }
    int Bits(TAccessDevice& d, Uint32 ms, int keyKind = 0, int sym = 0) {
        return Feed(d, ms, keyKind, sym).accessBits;
    }
    MeroHarness h;
};
