#include "shell/menu.h"

#include "core/event.h"
#include "gfx/screen.h"
#include "gui/button.h"
#include "gui/view.h"

TRect MenuFrame(int screenWidth, int screenHeight) {
    const int m = screenWidth / 64;
    return TRect(m, m, screenWidth - m, screenHeight - m);
}

TMenu::TMenu(const TRect& r, Uint32 opts) : TDialog(r.x1, r.y1, r.x2, r.y2, opts) {
    if (closeButton) closeButton->command = cmCloseRequest;
}

void TMenu::HandleEvent(TEvent& ev) {
    TDialog::HandleEvent(ev);
    if (ev.command == cmCloseRequest && current == closeButton && lastFocus) {
        // Only a view that is still a child (the main menu rebuilds one of its groups).
        for (TView* v = FirstChild(); v; v = NextOf(v))
            if (v == lastFocus) {
                SetCurrent(v);
                break;
            }
    }
    if (current && current != closeButton) lastFocus = current;
}

TDidaMenuContext::TDidaMenuContext() : TMenuContext(cmQuit) {
    const int w = theScreen ? theScreen->width : 640;
    const int h = theScreen ? theScreen->height : 480;
    frame = MenuFrame(w, h);
}

void TDidaMenuContext::Enter() {
    if (!theScreen) return;
    // FillPixels takes the pixel value as it is (FillRect would read 1..31 as colour numbers).
    FillPixels(0, 0, theScreen->width - 1, theScreen->height - 1, UIColor(1));
}
