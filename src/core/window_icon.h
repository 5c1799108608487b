// The window icon, made from an 8-bit BMP held in the resource pack.
#pragma once
#include <SDL.h>

#include <vector>

// The icon's mask, row by row, most significant bit first: a bit is 1 where the pixel's
// colour index differs from the top-left pixel's (which is the transparent colour).
std::vector<Uint8> BuildIconMask(SDL_Surface* image);

// Decodes the bytes and sets them as the window icon. A picture that cannot be decoded,
// whose width is not a multiple of 8 or that has no palette ends the program with the
// icon error text and the reason.
void SetWindowIconFromBytes(const void* data, int size);
