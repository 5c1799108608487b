// The name-entry dialog: a prompt, one input line on the caller's buffer and an OK button.
// Used wherever the user types a name for something to keep (a saved page, a profile).
#pragma once
#include "gui/dialog.h"

class TInputLine;

class TGetNameDialog : public TDialog {
  public:
    // Centred on (cx, cy). nameBuffer holds at least maxLength + 1 bytes and a text, which
    // is offered for editing; the typed name stays in it. Letters, digits and '_' only.
    // confirmed, when given, becomes true when the name is confirmed (OK or Return) and is
    // left alone when the dialog is closed otherwise.
    TGetNameDialog(int cx, int cy, const char* prompt, char* nameBuffer, int maxLength,
                   Uint32 options, bool* confirmed = nullptr);
    void HandleEvent(TEvent& ev) override;
    char* name;
    bool active = true; // cleared when the name is confirmed
    bool* confirmed;
    TInputLine* input = nullptr;
};
