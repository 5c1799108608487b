// A copy of a screen area, taken before something is drawn over it and put back to take that
// something away again without redrawing what lies below (moving pictures, figures, dialogs).
// It owns its copy.
#pragma once

#include <SDL.h>

#include "gfx/rect.h"

class TSavedArea {
  public:
    TSavedArea() = default;
    ~TSavedArea() { Free(); }
    TSavedArea(const TSavedArea&) = delete;
    TSavedArea& operator=(const TSavedArea&) = delete;

    // Copies the screen inside area, cut to the screen's clip rectangle unless cutToClip is
    // false; an area that is cut away entirely saves nothing. A copy taken before is dropped.
    // False when nothing was saved.
    bool Save(const TRect& area, bool cutToClip = true);
    // Draws the copy where it was taken; the copy stays.
    void Put() const;
    // Draws the copy where it was taken and drops it.
    void Restore();
    // Drops the copy without drawing it.
    void Free();

    bool Empty() const { return surface == nullptr; }
    SDL_Surface* Surface() const { return surface; }
    int X() const { return x; }
    int Y() const { return y; }

  private:
    SDL_Surface* surface = nullptr;
    int x = 0, y = 0;
};
