#include "help/etimo.h"
#include "texts.h"

#include "base/dstring.h"
#include "core/commands.h"
#include "data/strings.h"
#include "gui/button.h"
#include "help/html_viewer.h"

TextId EtimoPage(int chapter) {
    // The pages are twenty texts apart, one block per chapter.
    return txt::ETIMO_TRIANGOLO + 20 * chapter;
}

TEtimoDialog::TEtimoDialog(int ax1, int ay1, int ax2, int ay2, TextId first)
    : TDialog(ax1, ay1, ax2, ay2, doSaveBackground | doNoCloseButton | doSwitchNavigation) {
    Show(); // the screen under the dialog is saved before anything is drawn
    TRect r = RelativeRect(this, 20, 20, -20, -80);
    viewer = new THTMLViewer(r.x1, r.y1, r.x2, r.y2, "", 0);
    TStringList lines;
    for (int k = 0; k < kEtimoPageTexts; ++k) {
        const char* text = GetText(first + k);
        if (!*text) break;
        lines.Append(new dstring(text));
    }
    viewer->ParseHTML(lines);
    viewer->LayoutRuns();
    Insert(viewer);
    r = RelativeRect(this, 20, -60, -20, -20);
    Insert(new TTextButton(r.x1, r.y1, r.x2, r.y2, GetText(txt::ETIMO_CLOSE), ' ', cmCloseDialog,
                           0x3));
    LockDraw();
    SetCurrent(viewer);
    UnlockDraw();
}
