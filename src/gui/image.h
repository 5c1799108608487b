// A framed picture from the resource pack.
#pragma once

#include <SDL.h>

#include "data/content_id.h"
#include "gui/view.h"

class TImage : public TView {
  public:
    // Loads picture (bookmark, index) of the main pack and owns it. Options as for image
    // buttons: boNoBevel, boNoColorKey, boNoDither.
    TImage(int x1, int y1, int x2, int y2, Uint32 options, int bookmark, int index);
    TImage(int x1, int y1, int x2, int y2, Uint32 options, PackId picture)
        : TImage(x1, y1, x2, y2, options, picture.bookmark, picture.offset) {}
    // A caller's picture, not owned.
    TImage(int x1, int y1, int x2, int y2, Uint32 options, SDL_Surface* image);
    ~TImage() override;

    void DrawBackground() override;

    bool ownsImage = false;
    SDL_Surface* image = nullptr;
};
