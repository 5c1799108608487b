// A context that owns a stack of dialogs; only the top dialog receives the events.
#pragma once

#include "core/context.h"

class TDialog;

class TMenuContext : public TContext {
  public:
    TMenuContext() = default;
    explicit TMenuContext(int exitCommand) : exitCommand(exitCommand) {}
    // Deletes the whole dialog stack, then the child context.
    ~TMenuContext() override;

    // Command 4 closes the top dialog; then the top dialog gets the event.
    void HandleEvent(TEvent& ev) override;
    // The top dialog's Idle; with no dialog open, posts exitCommand (when not 0).
    void Idle() override;

    // Pushes a dialog (owned from then on), shows and draws it.
    void OpenDialog(TDialog* dialog);
    // Hides and deletes the top dialog (which restores the screen under it) and redraws the
    // rest of the stack.
    void CloseTopDialog();
    // Draws every dialog from the bottom up.
    void RedrawDialogs();

    TDialog* bottomDialog = nullptr; // owned
    TDialog* topDialog = nullptr;
    int exitCommand = 0;
};
