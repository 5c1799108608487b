/*
 * Keeps the open dialogs in a doubly linked stack and passes events and idle time to the top one
 * alone. OpenDialog and CloseTopDialog update the links and both end pointers together, so an
 * empty stack has both pointers null.
 */
#include "gui/menucontext.h"

#include "core/event.h"
#include "gui/dialog.h"

TMenuContext::~TMenuContext() {
    TDialog* d = bottomDialog;
    bottomDialog = topDialog = nullptr;
    delete d; // deletes every dialog above it first
}

void TMenuContext::OpenDialog(TDialog* d) {
    if (!d) return;
    if (!bottomDialog) {
        bottomDialog = d;
    } else {
        topDialog->above = d;
        d->below = topDialog;
        topDialog->SetState(vsActive, false);
    }
    topDialog = d;
    d->context = this;
    d->Show();
    d->Draw();
}

void TMenuContext::CloseTopDialog() {
    if (!topDialog) return;
    TDialog* top = topDialog;
    top->Hide();
    TDialog* under = top->below;
    if (under) under->above = nullptr;
    topDialog = under;
    if (!under) bottomDialog = nullptr;
    delete top; // puts back the screen under it
    if (!under) return;
    RedrawDialogs();
    topDialog->SetState(vsActive, true);
}

void TMenuContext::RedrawDialogs() {
    for (TDialog* d = bottomDialog; d; d = d->above)
        d->Draw();
}

void TMenuContext::HandleEvent(TEvent& ev) {
    // The close runs first, so the same event then goes to the dialog just uncovered; topDialog is
    // tested again because the stack may now be empty.
    if (ev.command == cmCloseDialog) CloseTopDialog();
    if (topDialog) topDialog->HandleEvent(ev);
}

void TMenuContext::Idle() {
    if (topDialog)
        topDialog->Idle();
    else if (exitCommand != 0)
        PostCommand(exitCommand);
}
