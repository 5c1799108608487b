// A picture of the program as a PNG file, the format every print system takes. The data
// is stored without compression: no library is needed and a screen is under a megabyte.
#pragma once

#include <SDL.h>

#include <string>

namespace shellkit {

// The PNG bytes (8-bit RGB) of any SDL surface; "" for a null or empty surface.
std::string SurfaceToPng(SDL_Surface* surface);

} // namespace shellkit
