// The joystick as an access device: the first two buttons and the first two axes of an SDL
// joystick, read once per event record. The SDL calls go through a table that tests replace.
#pragma once

#include <SDL.h>

// Poll bits.
enum : int {
    jbButton1Down = 0x1, // went down since the last poll
    jbButton1Held = 0x2,
    jbButton1Up = 0x4, // went up since the last poll
    jbButton2Down = 0x8,
    jbButton2Held = 0x10,
    jbButton2Up = 0x20,
    jbLeft = 0x40,  // axis 1 below -16384
    jbRight = 0x80, // axis 1 above 16384
    jbUp = 0x100,   // axis 2 below -16384
    jbDown = 0x200, // axis 2 above 16384
};

struct TJoystickOps {
    int (*count)();
    SDL_Joystick* (*open)(int index);
    int (*numAxes)(SDL_Joystick*);
    int (*numButtons)(SDL_Joystick*);
    void (*update)();
    Uint8 (*getButton)(SDL_Joystick*, int button);
    Sint16 (*getAxis)(SDL_Joystick*, int axis);
    void (*close)(SDL_Joystick*);
};

// The table in use; null restores SDL's own calls.
const TJoystickOps& JoystickOps();
void SetJoystickOps(const TJoystickOps* ops);

class TJoystickDevice {
  public:
    // number 1 to 4 and not above the number of joysticks SDL knows; otherwise error -1.
    // A joystick SDL does not open leaves the handle null: no error, no input.
    explicit TJoystickDevice(int number);
    ~TJoystickDevice();

    int Poll();

    int error = 0;
    SDL_Joystick* handle = nullptr;
    bool button1 = false, button2 = false;
    int axes = 0, buttons = 0;

    TJoystickDevice(const TJoystickDevice&) = delete;
    TJoystickDevice& operator=(const TJoystickDevice&) = delete;
};
