// The family of the two shell screens: full-screen menu dialogs on a menu context that ends
// the program when its last dialog is gone.
#pragma once

#include "core/commands.h"

#include "gfx/rect.h"
#include "gui/dialog.h"
#include "gui/menucontext.h"

// The rectangle of every menu: a margin of screen width / 64 on each side
// ((10, 10)-(630, 470) at 640x480).
TRect MenuFrame(int screenWidth, int screenHeight);

// A dialog that covers the menu frame; its close button (and Escape) asks to leave.
class TMenu : public TDialog {
  public:
    explicit TMenu(const TRect& frame, Uint32 options = 0);

    // Escape presses (and so focuses) the close button; once the close request arrives the
    // focus goes back where it was, so that a child who answers "no" finds Return doing
    // what it did before.
    void HandleEvent(TEvent& ev) override;

    TView* lastFocus = nullptr; // the last current child other than the close button
};

class TDidaMenuContext : public TMenuContext {
  public:
    TDidaMenuContext();
    // Fills the whole screen with the background colour of the scheme.
    void Enter() override;
    void Leave() override {}

    TRect frame;
};
