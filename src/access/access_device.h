// The access-device translator: turns the raw state of the child's device (keyboard keys,
// mouse buttons, joystick, serial switch box) into the access bits of every event record
// and, while pointer mode is on, into movements and clicks of the pointer.
//
// For a context that runs a game:
//   Enter:        CreateAccessDevice(theProfile.deviceSettings)   (nothing when deviceOn is off)
//   HandleEvent:  if (!TranslateAccessInput(ev)) show MakeDeviceLostNotice(); then handle ev
//   Leave:        DeleteAccessDevice()
#pragma once

#include <SDL.h>

#include "data/profile.h"

struct TEvent;
class TDialog;

// The six inputs, in the order of the bit groups.
enum TAccessInput { aiA, aiB, aiUp, aiRight, aiDown, aiLeft, aiCount };

// Three bits per input: pressed in this event, held, released in this event.
constexpr int AccessPressed(int input) {
    return 1 << (3 * input);
}
constexpr int AccessHeld(int input) {
    return 2 << (3 * input);
}
constexpr int AccessReleased(int input) {
    return 4 << (3 * input);
}

// Pointer steps of the eight directions (index 0: no direction).
extern const int kDirectionDx[9];
extern const int kDirectionDy[9];

class TAccessDevice {
  public:
    // Opens the device the settings choose; error tells whether it opened. Any joystick,
    // switch box or no-input device an earlier translator left open is closed first.
    explicit TAccessDevice(const DeviceSettings& settings);
    // Switches pointer mode off and closes the device.
    ~TAccessDevice();

    // Adds the access bits to the event and, in pointer mode, moves and clicks the pointer.
    void TranslateAccessInput(TEvent& ev);
    // True once the device stopped answering while in use (a switch box unplugged); the
    // device then gives no input and leaves the mouse and keyboard alone.
    bool Lost() const { return lost; }

    int error = 0;
    DeviceSettings settings;
    int lastMouseX = 0, lastMouseY = 0;
    Uint32 directionStamp[4] = {0, 0, 0, 0}; // up, right, down, left
    bool previous[aiCount] = {};
    bool current[aiCount] = {};
    bool keyboard[aiCount] = {};
    Uint32 pressStart[2] = {0, 0}; // A, B; 0 = not pressed
    Uint32 scanStart = 0;
    bool travelling = false;
    Uint32 stepTime = 0;
    int stepInterval = 0;
    Uint32 accelerationTime = 0;

    TAccessDevice(const TAccessDevice&) = delete;
    TAccessDevice& operator=(const TAccessDevice&) = delete;

  private:
    bool ReadRawStates(TEvent& ev);
    void ReadKeyboard(TEvent& ev);
    void ReadMouse(TEvent& ev);
    void ReadJoystick();
    bool ReadSwitchBox();
    int AcceptSwitch(int input, Uint32 now);
    int AutoScan(Uint32 now);
    void PointerStepSwitches(TEvent& ev, int bits);
    void PointerStepDirections(TEvent& ev, int bits);
    void Step(TEvent& ev);
    void ResetStepTimers();
    void Click(TEvent& ev);
    bool lost = false;
};

extern TAccessDevice* theAccessDevice;
extern bool pointerMode;
extern int currentDirection;

// Makes theAccessDevice when deviceOn is set. When the device cannot be opened it is
// discarded (theAccessDevice stays null) and the result is false; also false when deviceOn
// is off. An earlier translator is deleted first.
bool CreateAccessDevice(const DeviceSettings& settings);
void DeleteAccessDevice();
// Translates the event through theAccessDevice, if any. Returns false when the device was
// lost during this event: it has been deleted and the caller should tell the user
// (MakeDeviceLostNotice). Otherwise true.
bool TranslateAccessInput(TEvent& ev);
// The notice "the device cannot be used", centred at (cx, cy); the caller opens it.
TDialog* MakeDeviceLostNotice(int cx = 320, int cy = 240);

// Pointer mode on or off (activities that need free pointing, and scanned dialogs through
// the device-pointer hooks of the dialogs). Nothing without theAccessDevice.
void SetDevicePointerMode(bool on);
// Attaches the arrow of direction d (0 to 8) beside the pointer.
void SetPointerArrow(int direction);
// The next direction B chooses from d with the pointer at (x, y) on a w x h screen.
int NextDirection(int d, int x, int y, int w, int h);

// Serves the dialogs' device-pointer hooks from this translator's pointer mode.
void InstallDevicePointerHooks();
