// Dialogs: the groups that a menu context stacks on the screen. A dialog receives the frame's
// event while it is the top of its context's stack and talks back by posting commands.
#pragma once

#include <SDL.h>

#include "gfx/saved_area.h"
#include "gui/group.h"

class TMenuContext;
class TCloseButton;

// Dialog options.
enum : Uint32 {
    doSaveBackground = 0x20,    // Show saves the screen under the dialog; deleting puts it back
    doNoCloseButton = 0x80,     // no close button
    doSwitchNavigation = 0x100, // access-device bits move the focus and press the focused view
};

// Access-device bits of the event record (pressed in this event).
enum : int {
    abSelectPressed = 0x1,
    abNextPressed = 0x8,
    abUpPressed = 0x40,
    abRightPressed = 0x200,
    abDownPressed = 0x1000,
    abLeftPressed = 0x8000,
    abFocusPrev = abUpPressed | abLeftPressed,
    abFocusNext = abNextPressed | abRightPressed | abDownPressed,
};

class TDialog : public TGroup {
  public:
    TDialog(int x1, int y1, int x2, int y2, Uint32 options);
    // Deletes the dialog above first, then puts the saved screen back.
    ~TDialog() override;

    void HandleEvent(TEvent& ev) override;
    // Once: saves the screen under the dialog (with doSaveBackground), then shows the
    // children.
    void Show() override;

    // Puts the close button in the top-right corner of the current bounds.
    void PlaceCloseButton();
    // Opens another dialog on this dialog's context; nothing without a context.
    void OpenSubDialog(TDialog* dialog);

    TMenuContext* context = nullptr;
    TSavedArea savedBackground; // the screen under the dialog (with doSaveBackground)
    bool savedDevicePointer = false;
    TCloseButton* closeButton = nullptr;
    TDialog* below = nullptr;
    TDialog* above = nullptr; // owned
};
