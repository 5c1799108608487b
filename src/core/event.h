// The per-frame event record, the command queue and the pointer position machinery.
#pragma once

#include "core/commands.h"
#include <SDL.h>

// keyKind bits
enum {
    kKeyPressed = 1,
    kKeyReleased = 2,
    kKeyHeld = 4,
    kKeyRepeat = 8,
};

// mouseFlags bits
enum {
    kMouseLeftHeld = 0x1,
    kMouseRightHeld = 0x2,
    kMouseLeftPressed = 0x4,
    kMouseRightPressed = 0x8,
    kMouseLeftReleased = 0x10,
    kMouseRightReleased = 0x20,
    kMouseLeftRepeat = 0x40,
    kMouseRightRepeat = 0x80,
    kMouseLeftDouble = 0x100,
    kMouseRightDouble = 0x200,
};

// Timing of the input digest, in program-clock milliseconds.
enum {
    kRepeatDelay = 200,
    kRepeatPeriod = 50,
    kDoubleClickLimit = 250,
};

struct TEvent {
    SDL_Event sdl; // the SDL event of this frame; type SDL_NOEVENT when none
    int keyKind;   // bit set of kKey*
    int keyChar;   // unicode, else keypad translation, else the key symbol
    int keySym;    // SDL key symbol
    int keyMods;   // modifiers of the last key event, Num Lock from the system
    int pointerX, pointerY;
    bool pointerMoved; // position differs from the previous record's
    int mouseFlags;    // bit set of kMouse*
    int accessBits;    // switch and device bits (filled by the access-device translation)
    int accessValue1, accessValue2;
    int command; // command taken from the queue this frame, 0 if none
};

// Fills the record for the current frame: at most one SDL event, the key and mouse
// digest, the pointer position and at most one queued command.
void GetEvent(TEvent& ev);
// Clears the whole record as GetEvent does before filling it.
void ClearEvent(TEvent& ev);

void PostCommand(int command);
void ClearCommands();
bool HasCommands();
// Whether a key or a mouse button is held down (its repeat ticks are due on the clock).
bool InputHeld();

void ClearKey(TEvent& ev);
void ClearMouse(TEvent& ev);

// Empties the queue, resets the input state and installs the SDL event filter.
void StartEvents();

// The logical screen's offset inside the SDL surface.
void SetPointerOrigin(int x, int y);
// Moves the pointer under program control; the echo motion event is ignored.
void WarpPointer(int x, int y);
// Gives the pointer a new image; returns the image it had, for the caller to restore.
SDL_Surface* SetPointerImage(SDL_Surface* image);
// Pointer hide counter: hiding twice needs showing twice.
void ShowPointer(bool show);
int PointerHideCount();
// Arms the flag that makes the next motion event mark the pointer as inside the window.
void ArmPointerReentered();
// The current pointer position in logical coordinates.
void GetPointerPosition(int& x, int& y);

// The motion handling of the event filter. Motion events are consumed here (returns 0);
// everything else passes (returns 1). Tests inject motion through this same function.
int FilterEvent(const SDL_Event* event);

// The key code a key event carries: its unicode value, else the keypad translation
// (which depends on Num Lock), else the key symbol.
int TranslateKey(const SDL_keysym& key, bool numLock);

// Called at the start of every GetEvent, in the main loop and in nested modal loops alike.
// Lets a test feed input frame by frame; null removes it.
typedef void (*FrameHook)(void* user);
void SetFrameHook(FrameHook hook, void* user);
