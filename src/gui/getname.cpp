/*
 * Builds a small dialog around a caller's text buffer and reports through a flag whether the entry
 * was confirmed. The base initialiser and the body take their measures from the same helpers, so
 * the children fit the bounds. Return in the input line is turned into the OK button's command,
 * and HandleEvent answers that command by setting the flag and closing.
 */
#include "gui/getname.h"
#include "texts.h"

#include "core/event.h"
#include "data/strings.h"
#include "gfx/font.h"
#include "gui/button.h"
#include "gui/inputline.h"
#include "gui/statictext.h"

namespace {

int Unit() {
    return ScreenWidth() / 64;
}
int PromptWidth(const char* prompt) {
    return TextWidth(theDefaultFont, prompt ? prompt : "") + 7 * Unit();
}
int DialogHeight() {
    return 3 * LineSkip(theDefaultFont) + 10 * Unit();
}

} // namespace

TGetNameDialog::TGetNameDialog(int cx, int cy, const char* prompt, char* nameBuffer, int maxLength,
                               Uint32 opts, bool* confirmedFlag)
    : TDialog(cx - PromptWidth(prompt) / 2, cy - DialogHeight() / 2, cx + PromptWidth(prompt) / 2,
              cy + DialogHeight() / 2, opts),
      name(nameBuffer), confirmed(confirmedFlag) {
    const int u = Unit(), L = LineSkip(theDefaultFont), W = PromptWidth(prompt);
    PlaceCloseButton();
    TRect r = RelativeRect(this, 2 * u, 2 * u, -5 * u, 3 * u + L);
    Insert(new TStaticText(r.x1, r.y1, r.x2, r.y2, prompt, toCenterH | toCenterV));
    r = RelativeRect(this, 2 * u, 7 * u / 2 + L, -2 * u, -L - 11 * u / 2);
    input = new TInputLine(r.x1, r.y1, r.x2, r.y2, 0, nameBuffer, maxLength,
                           ifUpper | ifLower | ifDigits | ifUnderscore);
    Insert(input);
    const char* caption = GetText(txt::BUTTON_OK);
    const int B = TextWidth(theDefaultFont, caption);
    // With W 200, B 20 and u 10 the button runs from 80 to 120: the centred caption and one unit
    // on either side.
    r = RelativeRect(this, (W - B) / 2 - u, -4 * u - L, (W + B) / 2 + u, -2 * u);
    Insert(new TTextButton(r.x1, r.y1, r.x2, r.y2, caption, -1, cmNameConfirmed, 0x3));
    // The dialog is in no group yet, so SetCurrent marks the input focused at once; the lock holds
    // back drawing while that happens.
    LockDraw();
    SetCurrent(input);
    UnlockDraw();
}

void TGetNameDialog::HandleEvent(TEvent& ev) {
    TDialog::HandleEvent(ev);
    if (ev.command == cmInputEnter) {
        PostCommand(cmNameConfirmed);
    } else if (ev.command == cmNameConfirmed && active) {
        // Cleared first, so that a second confirmation finds active false and does not post
        // another close.
        active = false;
        if (confirmed) *confirmed = true;
        PostCommand(cmCloseDialog);
    }
}
