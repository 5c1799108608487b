// The on-screen numeric keypad: a dialog of twelve keys (0-9, the comma and C) that types
// into an input line of the dialog below it, for a child who works with switches.
#pragma once

#include "gui/dialog.h"

class TFont;
class TInputLine;

class TTastierino : public TDialog {
  public:
    // Twelve keys in four rows of three inside the bounds; the close button is focused first.
    TTastierino(int x1, int y1, int x2, int y2, TInputLine* target);
    ~TTastierino() override;

    // Shows the keypad and makes the target look and act focused, although its own dialog
    // lies below.
    void Show() override;
    void HandleEvent(TEvent& ev) override;

    TInputLine* target; // not owned

  private:
    void Type(int key);

    TFont* keyFont_ = nullptr; // the keys' large bold captions, owned; null: the default font
};
