/*
 * Tests the Num Lock bit in SDL's current modifier state.
 */
#include "platform/keystate.h"

#include <SDL.h>

bool SystemNumLockOn() {
    return (SDL_GetModState() & KMOD_NUM) != 0;
}
