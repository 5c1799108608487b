/*
 * Keeps one handler for the whole program and passes each palette table straight to it, storing no
 * table itself.
 */
#include "data/palette_hook.h"

static PaletteHandler paletteHandler = nullptr;

PaletteHandler SetPaletteHandler(PaletteHandler handler) {
    PaletteHandler old = paletteHandler;
    paletteHandler = handler;
    return old;
}

bool HandPalette(const SDL_Color* colors, int count) {
    if (!paletteHandler) return false;
    paletteHandler(colors, count);
    return true;
}
