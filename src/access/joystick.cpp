/*
 * Turns the state of one SDL joystick into a word of bits. The constructor opens the stick through
 * the current call table and notes its axes and buttons, Poll refreshes SDL and compares the
 * buttons with those of the previous call, and the destructor closes the handle.
 */
#include "access/joystick.h"

namespace {

void SdlUpdate() {
    SDL_JoystickUpdate();
}

const TJoystickOps kSdlOps = {SDL_NumJoysticks,       SDL_JoystickOpen, SDL_JoystickNumAxes,
                              SDL_JoystickNumButtons, SdlUpdate,        SDL_JoystickGetButton,
                              SDL_JoystickGetAxis,    SDL_JoystickClose};
const TJoystickOps* current = &kSdlOps;

constexpr int kAxisLimit = 16384;

} // namespace

const TJoystickOps& JoystickOps() {
    return *current;
}

void SetJoystickOps(const TJoystickOps* ops) {
    // Only the address is kept, so a replacement table must stay alive while it is in use.
    current = ops ? ops : &kSdlOps;
}

TJoystickDevice::TJoystickDevice(int number) {
    const TJoystickOps& ops = JoystickOps();
    if (number < 1 || number > 4 || number > ops.count()) {
        error = -1;
        return;
    }
    handle = ops.open(number - 1);
    if (!handle) return;
    axes = ops.numAxes(handle);
    buttons = ops.numButtons(handle);
}

TJoystickDevice::~TJoystickDevice() {
    if (handle) JoystickOps().close(handle);
}

int TJoystickDevice::Poll() {
    if (error != 0 || !handle) return 0;
    const TJoystickOps& ops = JoystickOps();
    // The event filter takes the joystick events away, so the states are refreshed here.
    ops.update();
    int bits = 0;
    // A button reports its edges once and its held state at every poll: button 1 pressed for two
    // polls and then released gives 0x3, 0x2 and 0x4.
    auto button = [&](int index, bool& last, int down, int held, int up) {
        const bool now = ops.getButton(handle, index) != 0;
        if (now && !last) bits |= down;
        if (now) bits |= held;
        if (!now && last) bits |= up;
        last = now;
    };
    if (buttons >= 1) button(0, button1, jbButton1Down, jbButton1Held, jbButton1Up);
    if (buttons >= 2) button(1, button2, jbButton2Down, jbButton2Held, jbButton2Up);
    if (axes >= 2) {
        const int x = ops.getAxis(handle, 0), y = ops.getAxis(handle, 1);
        if (x < -kAxisLimit) bits |= jbLeft;
        if (x > kAxisLimit) bits |= jbRight;
        if (y < -kAxisLimit) bits |= jbUp;
        if (y > kAxisLimit) bits |= jbDown;
    }
    return bits;
}
