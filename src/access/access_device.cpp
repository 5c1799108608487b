/*
 * Each event runs through one pipeline: ReadRawStates fills current[] from the chosen device,
 * AcceptSwitch and AutoScan decide which presses count, and the comparison with previous[] yields
 * the pressed, held and released bits. In pointer mode those bits then drive clicks and one-pixel
 * steps of the pointer. The open devices are shared by all translators and belong to the one
 * constructed last, so an older one reads nothing and closes nothing. Pointer mode and the
 * direction are global too, and SetDevicePointerMode works on theAccessDevice, which is why some
 * paths swap that pointer for a moment.
 */
#include "access/access_device.h"
#include "texts.h"

#include <cstdio>

#include "access/joystick.h"
#include "access/switchbox.h"
#include "core/clock.h"
#include "core/event.h"
#include "data/strings.h"
#include "gfx/screen.h"
#include "gui/devicepointer.h"
#include "gui/stddialogs.h"

// Indexed clockwise from 1 = up to 8 = up and left, with y growing downwards: direction 2 is (1,
// -1), up and right. NextDirection and PointerStepDirections rely on this numbering.
const int kDirectionDx[9] = {0, 0, 1, 1, 1, 0, -1, -1, -1};
const int kDirectionDy[9] = {0, -1, -1, 0, 1, 1, 1, 0, -1};

TAccessDevice* theAccessDevice = nullptr;
bool pointerMode = false;
int currentDirection = 0;

namespace {

// These numbers are stored in the settings as deviceKind, and the test dialog compares against 4
// and 5 directly, so they must not be renumbered.
enum { kKeyboard = 1, kMouse = 2, kJoystick = 3, kSwitchBox = 4, kNoInput = 5 };

// Only one of each device can be open; a new translator closes what an earlier one opened.
TSwitchBox* openSwitchBox = nullptr;
TJoystickDevice* openJoystick = nullptr;
bool noInputOpen = false;
const TAccessDevice* devicesOwner = nullptr; // the translator that opened them

// Can be called with nothing open, and twice in a row, because each pointer is null after its
// delete. It also drops the ownership, so a constructor must claim devicesOwner after this call.
void CloseDevices() {
    devicesOwner = nullptr;
    delete openSwitchBox;
    openSwitchBox = nullptr;
    delete openJoystick;
    openJoystick = nullptr;
    noInputOpen = false;
}

// Time stamps use 0 for "not set"; a clock that reads 0 still gives a set stamp.
Uint32 Stamp(Uint32 now) {
    return now != 0 ? now : 1;
}

// A higher speed means a shorter wait between steps: speed 155 waits 50, and speed 200 waits 5,
// which is also the shortest wait that acceleration in Step reaches.
int StartInterval(const DeviceSettings& s) {
    return 205 - s.pointerSpeed;
}

} // namespace

TAccessDevice::TAccessDevice(const DeviceSettings& s) : settings(s) {
    // Settings from a damaged or foreign profile are brought into range, never used as
    // they are (a negative scan period or a speed above 200 would stall the timing).
    ClampDeviceSettings(&settings);
    stepTime = accelerationTime = Now();
    stepInterval = StartInterval(settings);
    CloseDevices();
    devicesOwner = this;
    InstallDevicePointerHooks();
    if (!settings.deviceOn) return;
    switch (settings.deviceKind) {
    case kMouse:
        // Gives ReadMouse a starting point; otherwise the first movement would be measured from
        // (0, 0) and read as a large jump.
        GetPointerPosition(lastMouseX, lastMouseY);
        break;
    case kJoystick:
        openJoystick = new TJoystickDevice(1);
        if (openJoystick->error != 0) {
            // Copied first, since CloseDevices deletes the object that holds the error.
            error = openJoystick->error;
            CloseDevices();
        }
        break;
    case kSwitchBox:
        // The switch box reports two switches and no directions. Clearing this in the translator's
        // own copy sends a single switch to AutoScan and pointer mode to PointerStepSwitches; the
        // caller's settings stay as they were.
        settings.directional = 0;
        openSwitchBox = new TSwitchBox(settings.serialPort);
        if (openSwitchBox->error == 0) {
            openSwitchBox->SetRTS(true);
            openSwitchBox->SetDTR(true);
        }
        // Tested after the lines are raised, so that an error from opening or from raising them
        // ends in the same place.
        if (openSwitchBox->error != 0) {
            error = openSwitchBox->error;
            std::fprintf(stderr, "Warning: switch box on %s not usable (%d)\n",
                         openSwitchBox->path.c_str(), error);
            CloseDevices();
        }
        break;
    case kNoInput:
        settings.directional = 0;
        noInputOpen = true;
        break;
    default: // the keyboard needs nothing opened
        break;
    }
}

TAccessDevice::~TAccessDevice() {
    if (pointerMode) {
        // Switch off as SetDevicePointerMode does, on this device rather than the global one.
        TAccessDevice* saved = theAccessDevice;
        theAccessDevice = this;
        SetDevicePointerMode(false);
        theAccessDevice = saved == this ? nullptr : saved;
    }
    // A later translator may have taken over the devices; closing them here would cut off its
    // input.
    if (devicesOwner == this) CloseDevices();
}

// --- raw states ---

void TAccessDevice::ReadKeyboard(TEvent& ev) {
    // With one switch the space bar is A and Return is left to the views; with two, Return is A
    // and the space bar is B. Arrow keys are taken only when directional is set. An input of -1
    // leaves the key in the event.
    if (ev.keyKind != 0) {
        int input = -1;
        switch (ev.keySym) {
        case SDLK_UP:
            input = settings.directional ? aiUp : -1;
            break;
        case SDLK_RIGHT:
            input = settings.directional ? aiRight : -1;
            break;
        case SDLK_DOWN:
            input = settings.directional ? aiDown : -1;
            break;
        case SDLK_LEFT:
            input = settings.directional ? aiLeft : -1;
            break;
        case SDLK_SPACE:
            input = settings.switchCount == 1 ? aiA : aiB;
            break;
        case SDLK_RETURN:
            input = settings.switchCount == 2 ? aiA : -1;
            break;
        default:
            break;
        }
        if (input >= 0) {
            if (ev.keyKind & kKeyPressed) keyboard[input] = true;
            if (ev.keyKind & kKeyReleased) keyboard[input] = false;
            // The key is the device's: no view sees it, held or repeating either.
            ClearKey(ev);
        }
    }
    // Copied for every event, even one without a key: keyboard[] remembers what is physically
    // down, while AcceptSwitch may clear current[] for a press that is still too short.
    for (int i = 0; i < aiCount; ++i)
        current[i] = keyboard[i];
}

void TAccessDevice::ReadMouse(TEvent& ev) {
    const bool left = (ev.mouseFlags & kMouseLeftHeld) != 0;
    const bool right = (ev.mouseFlags & kMouseRightHeld) != 0;
    if (settings.switchCount == 1) {
        current[aiA] = left || right;
        current[aiB] = false;
    } else {
        current[aiA] = left;
        current[aiB] = right;
    }
    if (settings.directional) {
        const Uint32 now = Stamp(Now());
        // A direction goes on when one movement event covers more than 10 pixels along its axis:
        // dx = 12, dy = -3 gives right only, dx = 12, dy = -11 gives right and up. Slower movement
        // is ignored, because the last position is updated by each movement.
        if (ev.pointerMoved) {
            const int dx = ev.pointerX - lastMouseX, dy = ev.pointerY - lastMouseY;
            const int inputs[4] = {aiUp, aiRight, aiDown, aiLeft};
            const bool moved[4] = {dy<-10, dx> 10, dy > 10, dx < -10};
            for (int i = 0; i < 4; ++i)
                if (moved[i]) {
                    current[inputs[i]] = true;
                    directionStamp[i] = now;
                }
            lastMouseX = ev.pointerX;
            lastMouseY = ev.pointerY;
        } else {
            // A mouse has no "direction released", so a direction goes off by time: in the first
            // event without movement once 200 has passed since its stamp. The index works for both
            // arrays because aiUp to aiLeft follow the order of the stamps.
            for (int i = 0; i < 4; ++i)
                if (directionStamp[i] != 0 && Elapsed(directionStamp[i], 200)) {
                    current[aiUp + i] = false;
                    directionStamp[i] = 0;
                }
        }
    }
    // Views never see the mouse itself.
    ClearMouse(ev);
}

void TAccessDevice::ReadJoystick() {
    // Without ownership the bits are 0, so inputs that were held are released in the normal way.
    const int bits = openJoystick && devicesOwner == this ? openJoystick->Poll() : 0;
    if (settings.switchCount == 1) {
        current[aiA] = (bits & (jbButton1Held | jbButton2Held)) != 0;
        current[aiB] = false;
    } else {
        current[aiA] = (bits & jbButton1Held) != 0;
        current[aiB] = (bits & jbButton2Held) != 0;
    }
    if (settings.directional) {
        current[aiUp] = (bits & jbUp) != 0;
        current[aiRight] = (bits & jbRight) != 0;
        current[aiDown] = (bits & jbDown) != 0;
        current[aiLeft] = (bits & jbLeft) != 0;
    }
}

bool TAccessDevice::ReadSwitchBox() {
    if (!openSwitchBox || devicesOwner != this) { // closed by a later translator: no input
        current[aiA] = current[aiB] = false;
        return true;
    }
    const int s = openSwitchBox->ReadSwitches();
    // The only failure that ReadRawStates passes on; TranslateAccessInput then treats the device
    // as lost.
    if (s < 0) return false;
    if (settings.switchCount == 1) {
        current[aiA] = s != 0;
        current[aiB] = false;
    } else {
        current[aiA] = (s & 1) != 0;
        current[aiB] = (s & 2) != 0;
    }
    return true;
}

bool TAccessDevice::ReadRawStates(TEvent& ev) {
    switch (settings.deviceKind) {
    case kKeyboard:
        ReadKeyboard(ev);
        return true;
    case kMouse:
        ReadMouse(ev);
        return true;
    case kJoystick:
        ReadJoystick();
        return true;
    case kSwitchBox:
        return ReadSwitchBox();
    default:
        return true;
    }
}

// --- acceptance and scanning ---

int TAccessDevice::AcceptSwitch(int input, Uint32 now) {
    // A press counts only after it has lasted acceptDelay * 100. With a delay of 5, a switch held
    // for 300 and let go gives no bits at all, not even a release, since previous[] never became
    // true. Held longer than 500 it gives pressed and held once, then held alone.
    int bits = 0;
    if (current[input]) {
        if (pressStart[input] == 0) pressStart[input] = Stamp(now);
        const int delay = settings.acceptDelay;
        if (delay == 0 || Elapsed(pressStart[input], Uint32(delay) * 100)) {
            if (!previous[input]) {
                bits |= AccessPressed(input);
                // An accepted press of A starts the scan period afresh, so B does not light right
                // after a choice.
                if (settings.switchCount == 1) scanStart = Stamp(now);
            }
            return bits | AccessHeld(input);
        }
        current[input] = false; // held, but not long enough yet: off for this event
        return 0;
    }
    if (previous[input]) bits |= AccessReleased(input);
    pressStart[input] = 0;
    return bits;
}

int TAccessDevice::AutoScan(Uint32 now) {
    // B is pressed by the clock for the last 200 of each period. With scanPeriod 20 it lights
    // after 1800 and is released after 2000. If no event arrives in between, one event carries
    // pressed, held and released together, so the step is not lost.
    if (scanStart == 0) scanStart = Stamp(now);
    const Uint32 period = Uint32(settings.scanPeriod) * 100;
    if (!Elapsed(scanStart, period - 200)) {
        // A press of A restarted the period while B was lit: B goes out properly.
        const int bits = previous[aiB] ? AccessReleased(aiB) : 0;
        current[aiB] = false;
        return bits;
    }
    int bits = previous[aiB] ? 0 : AccessPressed(aiB);
    current[aiB] = true;
    bits |= AccessHeld(aiB);
    if (Elapsed(scanStart, period)) {
        bits |= AccessReleased(aiB);
        scanStart = 0; // the next period starts with the next event
        current[aiB] = false;
    }
    return bits;
}

// --- translation ---

void TAccessDevice::TranslateAccessInput(TEvent& ev) {
    if (error != 0 || !settings.deviceOn) return;
    if (settings.deviceKind == kNoInput) return;
    if (!ReadRawStates(ev)) {
        // The device went away while in use: from now on it gives nothing and takes
        // nothing, so the child can go on with the mouse and the keyboard.
        lost = true;
        // Read before CloseDevices deletes the box. A nonzero error also makes later calls return
        // at the first test.
        error = openSwitchBox ? openSwitchBox->error : sbLinesLost;
        std::fprintf(stderr, "Warning: the access device stopped answering\n");
        if (pointerMode) {
            TAccessDevice* saved = theAccessDevice;
            theAccessDevice = this;
            SetDevicePointerMode(false);
            theAccessDevice = saved;
        }
        if (devicesOwner == this) CloseDevices();
        return;
    }
    const Uint32 now = Now();
    int bits = AcceptSwitch(aiA, now);
    if (settings.switchCount == 1 && !settings.directional)
        bits |= AutoScan(now);
    else
        bits |= AcceptSwitch(aiB, now);
    // Directions have no acceptance delay; they count from the first event in which they are on.
    for (int i = aiUp; i <= aiLeft; ++i) {
        if (current[i] && !previous[i]) bits |= AccessPressed(i);
        if (current[i]) bits |= AccessHeld(i);
        if (!current[i] && previous[i]) bits |= AccessReleased(i);
    }
    // Done after all bits are made, and with the accepted states rather than the raw ones, so a
    // press still waiting for its delay looks new when it is accepted.
    for (int i = 0; i < aiCount; ++i)
        previous[i] = current[i];
    ev.accessBits = bits;
    if (!pointerMode) return;
    if (settings.directional)
        PointerStepDirections(ev, bits);
    else
        PointerStepSwitches(ev, bits);
}

// --- pointer mode ---

void TAccessDevice::ResetStepTimers() {
    stepTime = accelerationTime = Now();
    stepInterval = StartInterval(settings);
}

void TAccessDevice::Click(TEvent& ev) {
    // Press and release go into the same event, so a click is complete however long the switch
    // stays down.
    ev.mouseFlags |= kMouseLeftHeld | kMouseLeftPressed | kMouseLeftReleased;
}

void TAccessDevice::PointerStepSwitches(TEvent& ev, int bits) {
    // A clicks when no direction is chosen and the pointer rests. Otherwise it starts the
    // movement, which ends on release with holdToMove or on the next press of A without it.
    if (bits & AccessPressed(aiA)) {
        if (!travelling && currentDirection == 0) {
            Click(ev);
        } else {
            travelling = settings.holdToMove ? true : !travelling;
            ResetStepTimers();
        }
    } else if (settings.holdToMove && (bits & AccessReleased(aiA))) {
        travelling = false;
    }
    if (travelling) {
        Step(ev);
    } else if (bits & AccessPressed(aiB)) {
        int x = 0, y = 0;
        GetPointerPosition(x, y);
        SetPointerArrow(NextDirection(currentDirection, x, y, theScreen->width, theScreen->height));
    }
}

void TAccessDevice::PointerStepDirections(TEvent& ev, int bits) {
    if (bits & AccessPressed(aiA)) Click(ev);
    const bool up = current[aiUp], right = current[aiRight];
    const bool down = current[aiDown], left = current[aiLeft];
    // The direction follows the held inputs, and two of them make a diagonal: right with up is 2.
    // Left wins over right and up over down. Letting go resets the timers, so the next movement
    // starts at the slow speed again.
    if (settings.holdToMove) {
        int d = 0;
        if (left)
            d = up ? 8 : down ? 6 : 7;
        else if (right)
            d = up ? 2 : down ? 4 : 3;
        else if (up)
            d = 1;
        else if (down)
            d = 5;
        if (d == 0) {
            travelling = false;
            ResetStepTimers();
            return;
        }
        currentDirection = d;
        travelling = true;
        Step(ev);
        return;
    }
    const int order[4] = {aiLeft, aiRight, aiUp, aiDown};
    const int direction[4] = {7, 3, 1, 5};
    // Pressing the current direction again stops: with 3 active, right gives 0 while up gives 1.
    // Only the first new press in the order above counts in one event.
    for (int i = 0; i < 4; ++i)
        if (bits & AccessPressed(order[i])) {
            currentDirection = currentDirection == direction[i] ? 0 : direction[i];
            break;
        }
    travelling = currentDirection != 0;
    if (travelling)
        Step(ev);
    else
        ResetStepTimers();
}

void TAccessDevice::Step(TEvent& ev) {
    const Uint32 now = Now();
    // The wait between steps shrinks by 1 each time more than about 25 has passed, down to 5;
    // ResetStepTimers restores it.
    if (settings.accelerate && Elapsed(accelerationTime, 25)) {
        if (stepInterval > 5) --stepInterval;
        accelerationTime = now;
    }
    if (!Elapsed(stepTime, Uint32(stepInterval))) return;
    int x = 0, y = 0;
    GetPointerPosition(x, y);
    // currentDirection is global and can be set elsewhere, so it is checked before it indexes the
    // tables.
    const int d = currentDirection >= 0 && currentDirection <= 8 ? currentDirection : 0;
    const int tx = x + kDirectionDx[d], ty = y + kDirectionDy[d];
    if (tx < 0 || tx > theScreen->width - 1 || ty < 0 || ty > theScreen->height - 1) {
        travelling = false;
    } else {
        WarpPointer(tx, ty);
        // The event gets the new position too, so whoever handles it next sees the movement at
        // once.
        ev.pointerX = tx;
        ev.pointerY = ty;
        ev.pointerMoved = true;
    }
    stepTime = now;
}

int NextDirection(int d, int x, int y, int w, int h) {
    if (d >= 8) return 0;
    d = d + 1;
    auto sides = [&]() {
        if (x < 1 && d > 5)
            d = 0;
        else if (x >= w - 1 && d <= 5)
            d = 6;
    };
    sides();
    // Directions that lead off the top or bottom are skipped: at the top 1 and 2 become 3, at the
    // bottom 3 to 7 become 8.
    if (y < 1) {
        if (d == 8)
            d = 0;
        else if (d <= 2)
            d = 3;
    } else if (y >= h - 1 && d >= 3 && d <= 7) {
        d = 8;
    }
    // The step above may have picked a direction that the side edges forbid. In the bottom left
    // corner, 2 advances to 3, the bottom turns it into 8, and this call turns that into 0.
    sides();
    return d;
}

// --- the global translator ---

bool CreateAccessDevice(const DeviceSettings& settings) {
    // Comes before the deviceOn test, so switching the device off also removes an earlier
    // translator.
    DeleteAccessDevice();
    if (!settings.deviceOn) return false;
    auto* device = new TAccessDevice(settings);
    if (device->error != 0) {
        delete device;
        return false;
    }
    theAccessDevice = device;
    return true;
}

void DeleteAccessDevice() {
    TAccessDevice* device = theAccessDevice;
    if (!device) return;
    delete device; // switches pointer mode off while it is still the global translator
    theAccessDevice = nullptr;
}

bool TranslateAccessInput(TEvent& ev) {
    if (!theAccessDevice) return true;
    theAccessDevice->TranslateAccessInput(ev);
    if (!theAccessDevice->Lost()) return true;
    DeleteAccessDevice();
    return false;
}

TDialog* MakeDeviceLostNotice(int cx, int cy) {
    return new TMessageDialog(cx, cy, GetText(txt::NOTICE_TITLE), GetText(txt::DEVICE_NOT_USABLE),
                              0);
}
