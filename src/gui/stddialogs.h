// The two standard dialogs: a message with one button, and a yes-or-no question whose
// answer goes into the caller's bool.
#pragma once

#include "core/commands.h"

#include "gui/dialog.h"

class TQueryDialog : public TDialog {
  public:
    // Centred on (cx, cy). The answer is written only when a button answers; closing the
    // dialog otherwise leaves it as it was.
    TQueryDialog(int cx, int cy, const char* question, bool* answer, Uint32 options);
    void HandleEvent(TEvent& ev) override;

    bool* answer;
};

class TMessageDialog : public TDialog {
  public:
    TMessageDialog(int cx, int cy, const char* line1, const char* line2, Uint32 options);
};
