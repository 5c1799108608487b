/*
 * Folds SDL's queue, the held keys and buttons and the posted commands into one record per
 * GetEvent call. Mouse motion goes another way: the event filter keeps it out of the queue and
 * stores the position in the shared input state, from which GetEvent reports it. Repeats and
 * double clicks are timed on the program clock, so they stand still while it is paused.
 * StartEvents has to run first, as it resets that state and installs the filter.
 */
#include "core/event.h"

#include <cstring>
#include <deque>

#include "core/clock.h"
#include "core/pointer_link.h"
#include "platform/keystate.h"

namespace {

struct ButtonState {
    bool down = false;
    bool repeating = false;
    Uint32 time = 0;            // last press or repeat tick
    bool pressedBefore = false; // no double click before the first press
};

struct InputState {
    int heldChar = 0;
    int heldSym = 0;
    Uint32 heldTime = 0;
    bool heldRepeating = false;
    int lastMods = 0;
    ButtonState left, right;
    int pointerX = 0, pointerY = 0;
    // With the pointer starting at 0, the -1 makes the first GetEvent report a move.
    int reportedX = -1, reportedY = -1;
    int originX = 0, originY = 0;
    // Motion events still to be dropped, one for each WarpPointer call.
    int warpPending = 0;
    bool reentered = false;
    int hideCount = 0;
};

InputState state;
std::deque<int> commands;
FrameHook frameHook = nullptr;
void* frameHookUser = nullptr;

int SDLCALL EventFilter(const SDL_Event* event) {
    return FilterEvent(event);
}

// Without Num Lock the digits act as navigation keys, except 5, which keeps its own symbol. Zero
// means "not a keypad key" and sends TranslateKey on to the plain symbol.
int KeypadCode(int sym, bool numLock) {
    switch (sym) {
    case SDLK_KP_DIVIDE:
        return '/';
    case SDLK_KP_MULTIPLY:
        return '*';
    case SDLK_KP_MINUS:
        return '-';
    case SDLK_KP_PLUS:
        return '+';
    case SDLK_KP_ENTER:
        return 13;
    case SDLK_KP0:
        return numLock ? '0' : int(SDLK_INSERT);
    case SDLK_KP1:
        return numLock ? '1' : int(SDLK_END);
    case SDLK_KP2:
        return numLock ? '2' : int(SDLK_DOWN);
    case SDLK_KP3:
        return numLock ? '3' : int(SDLK_PAGEDOWN);
    case SDLK_KP4:
        return numLock ? '4' : int(SDLK_LEFT);
    case SDLK_KP5:
        return numLock ? '5' : int(SDLK_KP5);
    case SDLK_KP6:
        return numLock ? '6' : int(SDLK_RIGHT);
    case SDLK_KP7:
        return numLock ? '7' : int(SDLK_HOME);
    case SDLK_KP8:
        return numLock ? '8' : int(SDLK_UP);
    case SDLK_KP9:
        return numLock ? '9' : int(SDLK_PAGEUP);
    case SDLK_KP_PERIOD:
        return numLock ? '.' : int(SDLK_DELETE);
    default:
        return 0;
    }
}

int ModsWithSystemNumLock(int mods) {
    // The Num Lock bit that came with the key is discarded in favour of the system's own state.
    mods &= ~KMOD_NUM;
    if (SystemNumLockOn()) mods |= KMOD_NUM;
    return mods;
}

// Auto-repeat: the first tick after kRepeatDelay, then every kRepeatPeriod.
bool RepeatTick(Uint32& time, bool& repeating) {
    Uint32 limit = repeating ? kRepeatPeriod : kRepeatDelay;
    if (!Elapsed(time, limit)) return false;
    // Counted from now, not from the moment the tick was due, so a late frame gives one tick and
    // no burst.
    time = Now();
    repeating = true;
    return true;
}

void PressButton(ButtonState& b, TEvent& ev, int pressedBit, int doubleBit) {
    // Tested before the time is overwritten below. The second press does not reset anything, so
    // three quick presses set the double bit twice. After a hold, the time is that of the last
    // repeat tick.
    if (b.pressedBefore && !Elapsed(b.time, kDoubleClickLimit)) ev.mouseFlags |= doubleBit;
    b.down = true;
    b.repeating = false;
    b.time = Now();
    b.pressedBefore = true;
    ev.mouseFlags |= pressedBit;
}

void HeldButton(ButtonState& b, TEvent& ev, int heldBit, int repeatBit) {
    if (!b.down) return;
    ev.mouseFlags |= heldBit;
    if (RepeatTick(b.time, b.repeating)) ev.mouseFlags |= repeatBit;
}

} // namespace

int TranslateKey(const SDL_keysym& key, bool numLock) {
    // SDL fills in unicode for presses only. With its translation on, Shift+A gives 65 when
    // pressed, but its release falls through to the symbol, 97.
    if (key.unicode != 0) return key.unicode & 0xFFFF;
    int code = KeypadCode(key.sym, numLock);
    return code != 0 ? code : int(key.sym);
}

void ClearEvent(TEvent& ev) {
    std::memset(&ev, 0, sizeof ev);
    ev.accessValue1 = -1;
    ev.accessValue2 = -1;
}

void GetEvent(TEvent& ev) {
    // Runs before the queues are read, so a command the hook posts into an empty queue arrives in
    // this same record.
    if (frameHook) frameHook(frameHookUser);
    ClearEvent(ev);
    // Polling also pumps SDL and thereby runs the filter, so the pointer position read below is
    // current. With no event the type is 0 and only held input, pointer and command are reported.
    if (!SDL_PollEvent(&ev.sdl)) std::memset(&ev.sdl, 0, sizeof ev.sdl);

    // Key digest.
    const Uint8 type = ev.sdl.type;
    if (type == SDL_KEYUP || type == SDL_KEYDOWN) {
        const SDL_keysym& key = ev.sdl.key.keysym;
        state.lastMods = ModsWithSystemNumLock(key.mod);
        ev.keyChar = TranslateKey(key, (state.lastMods & KMOD_NUM) != 0);
        ev.keySym = key.sym;
        if (type == SDL_KEYUP) {
            ev.keyKind = kKeyReleased;
            // One key at a time counts as held, the last one pressed, and the release of any key
            // ends it.
            state.heldChar = state.heldSym = 0;
            state.heldRepeating = false;
        } else {
            ev.keyKind = kKeyPressed;
            state.heldChar = ev.keyChar;
            state.heldSym = ev.keySym;
            state.heldTime = Now();
            state.heldRepeating = false;
        }
    } else if (state.heldSym != 0 || state.heldChar != 0) {
        ev.keyKind = kKeyHeld;
        ev.keyChar = state.heldChar;
        ev.keySym = state.heldSym;
        if (RepeatTick(state.heldTime, state.heldRepeating)) ev.keyKind |= kKeyRepeat;
    }
    ev.keyMods = state.lastMods;

    // Mouse digest: only the left (1) and right (3) buttons count.
    if (type == SDL_MOUSEBUTTONDOWN) {
        if (ev.sdl.button.button == SDL_BUTTON_LEFT)
            PressButton(state.left, ev, kMouseLeftPressed, kMouseLeftDouble);
        else if (ev.sdl.button.button == SDL_BUTTON_RIGHT)
            PressButton(state.right, ev, kMouseRightPressed, kMouseRightDouble);
    } else if (type == SDL_MOUSEBUTTONUP) {
        if (ev.sdl.button.button == SDL_BUTTON_LEFT) {
            state.left.down = state.left.repeating = false;
            ev.mouseFlags |= kMouseLeftReleased;
        } else if (ev.sdl.button.button == SDL_BUTTON_RIGHT) {
            state.right.down = state.right.repeating = false;
            ev.mouseFlags |= kMouseRightReleased;
        }
    }
    ev.pointerX = state.pointerX;
    ev.pointerY = state.pointerY;
    ev.pointerMoved = state.pointerX != state.reportedX || state.pointerY != state.reportedY;
    state.reportedX = state.pointerX;
    state.reportedY = state.pointerY;
    // A button pressed this frame starts its repeat time now, so it cannot tick here.
    HeldButton(state.left, ev, kMouseLeftHeld, kMouseLeftRepeat);
    HeldButton(state.right, ev, kMouseRightHeld, kMouseRightRepeat);

    if (!commands.empty()) {
        ev.command = commands.front();
        commands.pop_front();
    }
}

void PostCommand(int command) {
    commands.push_back(command);
}
void ClearCommands() {
    commands.clear();
}
bool HasCommands() {
    return !commands.empty();
}

bool InputHeld() {
    return state.heldSym != 0 || state.heldChar != 0 || state.left.down || state.right.down;
}

// Clears the record only. The held state stays, so a key still down is reported again by the next
// GetEvent.
void ClearKey(TEvent& ev) {
    ev.keyKind = ev.keyChar = ev.keySym = 0;
}

void ClearMouse(TEvent& ev) {
    ev.pointerMoved = false;
    ev.mouseFlags = 0;
}

void StartEvents() {
    ClearCommands();
    // A fresh input state for the run; the pointer origin was set by the pointer, which
    // exists before the event machinery starts, and stays.
    const int originX = state.originX, originY = state.originY;
    // The frame hook lies outside this state and therefore survives the reset.
    state = InputState();
    state.originX = originX;
    state.originY = originY;
    SDL_SetEventFilter(EventFilter);
}

// Returning 0 drops the event, 1 queues it. Motion is dropped even when used, since only the
// latest position matters: with the origin at 80,60, a motion to 100,100 is stored as 20,40.
int FilterEvent(const SDL_Event* event) {
    if (event->type != SDL_MOUSEMOTION) return 1;
    if (state.warpPending > 0) {
        // WarpPointer has already stored the target, so its echo changes nothing and does not use
        // up the re-entry mark.
        --state.warpPending;
        return 0;
    }
    if (state.reentered) {
        PointerSetInside(true);
        state.reentered = false;
    }
    state.pointerX = event->motion.x - state.originX;
    state.pointerY = event->motion.y - state.originY;
    return 0;
}

void SetPointerOrigin(int x, int y) {
    state.originX = x;
    state.originY = y;
}

void WarpPointer(int x, int y) {
    // Counted before SDL_WarpMouse, so that the filter already expects the motion whenever it
    // arrives. Callers pass logical coordinates; the origin is added for SDL alone.
    ++state.warpPending;
    state.pointerX = x;
    state.pointerY = y;
    PointerMoveTo(x, y);
    SDL_WarpMouse(Uint16(state.originX + x), Uint16(state.originY + y));
}

SDL_Surface* SetPointerImage(SDL_Surface* image) {
    return PointerSetImage(image);
}

// Hides nest: after two hides the first show changes nothing and the second brings the pointer
// back. A surplus show leaves the count at 0.
void ShowPointer(bool show) {
    if (!show) {
        ++state.hideCount;
        PointerSetVisible(false);
        return;
    }
    if (state.hideCount > 0) --state.hideCount;
    if (state.hideCount == 0) PointerSetVisible(true);
}

int PointerHideCount() {
    return state.hideCount;
}
void ArmPointerReentered() {
    // Used up by the next motion that is not a warp's echo, which then reports the pointer as
    // inside.
    state.reentered = true;
}

void GetPointerPosition(int& x, int& y) {
    x = state.pointerX;
    y = state.pointerY;
}

void SetFrameHook(FrameHook hook, void* user) {
    frameHook = hook;
    frameHookUser = user;
}
