/*
 * Builds two dialogs sized from their text: the width is the measured text plus margins, the
 * height comes from the line height, and margins count in 64ths of the screen width. The
 * constructors place the children relative to the dialog's bounds, then make a button current
 * under the redraw lock. The question's buttons carry answer commands, which HandleEvent stores
 * and follows with cmCloseDialog; the message's button carries cmCloseDialog itself.
 */
#include "gui/stddialogs.h"
#include "texts.h"

#include <algorithm>

#include "core/event.h"
#include "data/strings.h"
#include "gfx/font.h"
#include "gfx/screen.h"
#include "gui/button.h"
#include "gui/statictext.h"

namespace {

int Unit() {
    return ScreenWidth() / 64;
}
int LineHeight() {
    return LineSkip(theDefaultFont);
}
int DefaultTextWidth(const char* s) {
    return TextWidth(theDefaultFont, s ? s : "");
}

int QueryWidth(const char* question) {
    // The 7 units are the margins of the question's rectangle, 2 left and 5 right: with a unit of
    // 10, a text of 200 gives 270, which leaves exactly 200 inside.
    return std::max(DefaultTextWidth(question) + 7 * Unit(), 16 * Unit());
}

int MessageWidth(const char* a, const char* b) {
    return std::max(std::max(DefaultTextWidth(a), DefaultTextWidth(b)) + 8 * Unit(), 24 * Unit());
}

TStaticText* CenteredText(const TRect& r, const char* text) {
    return new TStaticText(r.x1, r.y1, r.x2, r.y2, text, toCenterH | toCenterV);
}

TTextButton* ButtonIn(const TRect& r, const char* caption, int hotkey, int command) {
    return new TTextButton(r.x1, r.y1, r.x2, r.y2, caption, hotkey, command, 0x3);
}

} // namespace

TQueryDialog::TQueryDialog(int cx, int cy, const char* question, bool* ans, Uint32 opts)
    : TDialog(cx - QueryWidth(question) / 2, cy - (LineHeight() + 4 * Unit()),
              cx + QueryWidth(question) / 2, cy + (LineHeight() + 4 * Unit()), opts),
      answer(ans) {
    const int u = Unit(), L = LineHeight(), W = QueryWidth(question);
    PlaceCloseButton();
    Insert(CenteredText(RelativeRect(this, 2 * u, 2 * u, -5 * u, 3 * u + L), question));
    // The two buttons mirror each other about the middle: W 320 puts them at 40..140 and 180..280.
    TView* yes = Insert(ButtonIn(RelativeRect(this, W / 8, -4 * u - L, 7 * W / 16, -2 * u),
                                 GetText(txt::ANSWER_YES), -1, cmAnswerYes));
    Insert(ButtonIn(RelativeRect(this, -7 * W / 16, -4 * u - L, -W / 8, -2 * u),
                    GetText(txt::ANSWER_NO), -1, cmAnswerNo));
    LockDraw();
    SetCurrent(yes);
    UnlockDraw();
}

void TQueryDialog::HandleEvent(TEvent& ev) {
    TDialog::HandleEvent(ev);
    if (ev.command == cmAnswerYes || ev.command == cmAnswerNo) {
        // A null answer is skipped, but the dialog is still told to close.
        if (answer) *answer = ev.command == cmAnswerYes;
        PostCommand(cmCloseDialog);
    }
}

TMessageDialog::TMessageDialog(int cx, int cy, const char* line1, const char* line2, Uint32 opts)
    : TDialog(cx - MessageWidth(line1, line2) / 2, cy - (LineHeight() + 6 * Unit()),
              cx + MessageWidth(line1, line2) / 2, cy + (LineHeight() + 6 * Unit()), opts) {
    const int u = Unit(), L = LineHeight();
    PlaceCloseButton();
    Insert(CenteredText(RelativeRect(this, 2 * u, 3 * u, -2 * u, L + 3 * u), line1));
    Insert(CenteredText(RelativeRect(this, 2 * u, L + 4 * u, -2 * u, 2 * L + 4 * u), line2));
    // Only the band's y1 and y2 are used; the button's x comes from cx, 16 units wide in all.
    const TRect band = RelativeRect(this, 0, -4 * u - L, 0, -2 * u);
    TView* ok = Insert(ButtonIn(TRect(cx - 8 * u, band.y1, cx + 8 * u, band.y2),
                                GetText(txt::BUTTON_OK), 13, cmCloseDialog));
    LockDraw();
    SetCurrent(ok);
    UnlockDraw();
}
