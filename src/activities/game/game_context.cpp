/*
 * Turns keys and commands into the pause, the leave question and the screen print, and runs the
 * first two as modal contexts on the application. A key only posts its command; the modal opens
 * when that command arrives in HandleEvent. Both modals share a base that freezes and saves on
 * Enter and restores on Leave.
 */
#include "activities/game/game_context.h"
#include "texts.h"

#include "activities/game/access_link.h"
#include "audio/mixer.h"
#include "core/app.h"
#include "core/clock.h"
#include "core/event.h"
#include "core/pointer_link.h"
#include "data/shellkit_binding.h"
#include "data/strings.h"
#include "gfx/actor.h"
#include "gfx/screen.h"
#include "gui/button.h"
#include "gui/stddialogs.h"

namespace {

constexpr int kEscapeChar = 27;
constexpr int kPauseChar = 19;

bool Pressed(const TEvent& ev) {
    return (ev.keyKind & kKeyPressed) != 0;
}

} // namespace

// --- TGameContext ---

TGameContext::~TGameContext() {
    StopAllSounds();
}

void TGameContext::HandleEvent(TEvent& ev) {
    TMenuContext::HandleEvent(ev);
    if (Pressed(ev) && ev.keyChar == kEscapeChar && escapeAllowed) PostCommand(cmLeaveQuestion);
    if (Pressed(ev) && ev.keyChar == kPauseChar && pauseAllowed) PostCommand(cmPause);
    switch (ev.command) {
    case cmPrintScreen:
        PrintScreen();
        break;
    case cmPause:
        RunPause();
        break;
    case cmLeaveQuestion:
        // The yes is written straight into this object's member, so a derived HandleEvent can test
        // leaveAnswer as soon as this one returns.
        RunLeaveQuestion(&leaveAnswer);
        break;
    default:
        break;
    }
}

void PrintScreen() {
    if (theScreen) shellkit::PrintBitmap(GetText(txt::PRINT_TITLE), theScreen->surface, 1);
}

void RunPause() {
    if (theApp) RunModal(theApp, new TPauseContext());
}

void RunLeaveQuestion(bool* answer) {
    if (theApp) RunModal(theApp, new TWantExitContext(answer));
}

// --- the pause ---

TPauseDialog::TPauseDialog()
    : TDialog(Scale(520), Scale(420), Scale(640) - 1, Scale(480) - 1,
              doSaveBackground | doNoCloseButton | doSwitchNavigation) {
    const TRect r = RelativeRect(this, Scale(10), Scale(10), -Scale(10), -Scale(10));
    TView* button = Insert(new TTextButton(r.x1, r.y1, r.x2, r.y2, GetText(txt::PAUSE_CONTINUE),
                                           SDLK_PAUSE, cmCloseDialog, boCentered));
    LockDraw();
    SetCurrent(button);
    UnlockDraw();
}

void TGameModalContext::Enter() {
    PointerSetVisible(true);
    PauseClock();
    PauseSounds();
    // The pause silences the music too; the leave question passes false and leaves it alone, here
    // and in Leave.
    if (pausesMusic) PauseMusic();
    if (theScreen) {
        savedFont = theScreen->font;
        savedAlignH = theScreen->textAlignH;
        savedAlignV = theScreen->textAlignV;
    }
    savedPointerImage = SetPointerImage(theCursorImage);
}

void TGameModalContext::Leave() {
    if (pausesMusic) ResumeMusic();
    SetPointerImage(savedPointerImage);
    if (theScreen) {
        theScreen->SetFont(savedFont);
        theScreen->SetTextAlign(savedAlignH, savedAlignV);
    }
    ResumeSounds();
    ResumeClock();
    if (PointerHideCount() > 0) PointerSetVisible(false);
}

void TGameModalContext::HandleEvent(TEvent& ev) {
    TranslateGameEvent(ev);
    TMenuContext::HandleEvent(ev);
}

void TPauseContext::Enter() {
    // The base goes first, so that the font, alignment and pointer image are saved before the
    // dialog can change them.
    TGameModalContext::Enter();
    OpenDialog(new TPauseDialog());
}

void TWantExitContext::Enter() {
    TGameModalContext::Enter();
    // The dialog gets the caller's pointer, so the bool must outlive the modal run; the game
    // context passes a member of its own.
    OpenDialog(new TQueryDialog(Scale(320), Scale(240), GetText(txt::LEAVE_QUESTION), answer,
                                doSaveBackground | doSwitchNavigation));
}
