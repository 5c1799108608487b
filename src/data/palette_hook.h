// The way from the pack's palette loader to the screen's palette. The screen module installs
// its palette setter here when it starts; until then palettes are handed to nobody.
#pragma once

#include <SDL.h>

// Receives a table of `count` colours (count is 256 for pack palettes).
typedef void (*PaletteHandler)(const SDL_Color* colors, int count);

// Installs the handler (null removes it). Returns the previous one.
PaletteHandler SetPaletteHandler(PaletteHandler handler);

// Hands the table to the installed handler; false when none is installed.
bool HandPalette(const SDL_Color* colors, int count);
