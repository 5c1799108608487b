/*
 * Runs a dialog's focus movement, its close button and the screen and pointer state it borrows.
 * HandleEvent lets the children see the event first, then posts focus commands for Tab and the
 * access-device bits; the move itself happens when such a command arrives in ev.command. The
 * pointer setting read by the constructor is put back by the destructor.
 */
#include "gui/dialog.h"

#include "core/event.h"
#include "gfx/screen.h"
#include "gui/button.h"
#include "gui/devicepointer.h"
#include "gui/menucontext.h"

TDialog::TDialog(int ax1, int ay1, int ax2, int ay2, Uint32 opts)
    : TGroup(ax1, ay1, ax2, ay2, opts) {
    kind = 1;
    state = (state & ~(vsSelectable | vsFramed)) | vsRounded | vsFocusWraps;
    if (!(options & doNoCloseButton)) {
        closeButton = new TCloseButton(0, 0, 0, 0, 27, cmCloseDialog, 0);
        Insert(closeButton);
        PlaceCloseButton();
    }
    savedDevicePointer = DevicePointerMode();
    if (options & doSwitchNavigation) ChangeDevicePointerMode(false);
}

TDialog::~TDialog() {
    if (above) {
        // The dialog above goes first so that its saved screen is not painted over this one's
        // restored background; the link is cleared before its destructor runs.
        TDialog* a = above;
        above = nullptr;
        delete a;
    }
    savedBackground.Restore();
    if (options & doSwitchNavigation) ChangeDevicePointerMode(savedDevicePointer);
}

void TDialog::PlaceCloseButton() {
    if (!closeButton) return;
    const int u = ScreenWidth() / 32, v = u / 2;
    // With a screen 640 wide, u is 20 and v is 10, so the button spans x2 - 30 to x2 - 10 and y1 +
    // 10 to y1 + 30.
    closeButton->SetBounds(TRect(x2 - (u + v), y1 + v, x2 - v, y1 + u + v));
}

void TDialog::OpenSubDialog(TDialog* dialog) {
    if (context)
        context->OpenDialog(dialog);
    else
        delete dialog; // nobody would own it
}

void TDialog::Show() {
    if (state & vsShown) return;
    state |= vsShown;
    if ((options & doSaveBackground) && savedBackground.Empty())
        savedBackground.Save(TRect(x1, y1, x2, y2), false);
    TGroup::Show();
}

void TDialog::HandleEvent(TEvent& ev) {
    TGroup::HandleEvent(ev);
    if ((ev.keyKind & kKeyPressed) && ev.keyChar == 9)
        PostCommand((ev.keyMods & (KMOD_LSHIFT | KMOD_RSHIFT)) ? cmFocusPrev : cmFocusNext);
    const bool scanned = (options & doSwitchNavigation) != 0;
    if (ev.command == cmFocusNext || ev.command == cmFocusPrev) {
        const bool forward = ev.command == cmFocusNext;
        // Scanned dialogs step through the controls inside a selector before moving on.
        if (!(scanned && current && current->ScanWithin(forward))) {
            TView* old = current;
            if (forward)
                FocusNext();
            else
                FocusPrev();
            // When the focus could not move, current is still old and is not entered again, which
            // would reset its inner choice.
            if (scanned && current && current != old) current->ScanEnter(forward);
        }
    }
    if (scanned) {
        if ((ev.accessBits & abSelectPressed) && current) current->Press();
        if (ev.accessBits & abFocusPrev) PostCommand(cmFocusPrev);
        if (ev.accessBits & abFocusNext) PostCommand(cmFocusNext);
    }
}
