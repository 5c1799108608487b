// What the event machinery tells the on-screen pointer. The drawn pointer (the program's
// own, the system cursor stays hidden) follows these calls.
#pragma once
#include <SDL.h>

void PointerMoveTo(int x, int y);
void PointerSetInside(bool inside);
void PointerSetVisible(bool visible);
// Gives the pointer a new image and returns the previous one.
SDL_Surface* PointerSetImage(SDL_Surface* image);
