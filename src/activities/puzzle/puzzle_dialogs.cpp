/*
 * Builds the choice dialog and the print dialog with their small title and preview views. All of
 * them keep a plain pointer to the puzzle context and ask it for the title and the pieces at each
 * draw, so the context must outlive them. The command cmPuzzlePrint has two meanings: the choice
 * dialog answers it by opening the print dialog, and the print dialog by leaving a request in the
 * context and closing.
 */
#include "activities/puzzle/puzzle_dialogs.h"
#include "texts.h"

#include "activities/puzzle/puzzle_context.h"
#include "core/commands.h"
#include "core/event.h"
#include "data/current_user.h"
#include "data/profile.h"
#include "data/strings.h"
#include "gfx/screen.h"
#include "gui/button.h"
#include "gui/selector.h"
#include "gui/statictext.h"

namespace {

constexpr int kPicturesButtons = 21; // up and down arrows
constexpr int kTools = 10;           // offset 5: the printer

} // namespace

TMiniTitle::TMiniTitle(int ax1, int ay1, int ax2, int ay2, TPuzzleContext* p)
    : TView(ax1, ay1, ax2, ay2, 0), puzzle(p) {
    state &= ~(vsSelectable | vsFramed);
}

void TMiniTitle::DrawBackground() {
    TView::DrawBackground();
    theScreen->SetTextAlign(kAlignCenter, kAlignMiddle);
    theScreen->SetPen(0);
    // Titles are numbered from 1 and PUZZLE_TITLE_1 is the first text, hence the -1: title 3 is
    // the text two places after it.
    theScreen->DrawText((x1 + x2) / 2, (y1 + y2) / 2,
                        GetText(txt::PUZZLE_TITLE_1 + (puzzle->TitleNumber() - 1)));
}

TMiniPuzzle::TMiniPuzzle(int ax1, int ay1, int ax2, int ay2, TPuzzleContext* p)
    : TView(ax1, ay1, ax2, ay2, 0), puzzle(p) {
    state &= ~(vsSelectable | vsFramed);
}

void TMiniPuzzle::DrawBackground() {
    TView::DrawBackground();
    const int b = bevelWidth;
    // Fill and clip share the rectangle inside the bevel, so neither the colour nor a piece
    // reaching past the edge can paint over the frame. The clip has to be reset afterwards, or
    // later drawing would be cut to the preview.
    theScreen->FillRectDirty(x1 + b, y1 + b, x2 - b, y2 - b,
                             theScreen->MapColor(Uint32(puzzle->SilhouetteColour())));
    theScreen->SetClip(x1 + b, y1 + b, x2 - b, y2 - b);
    puzzle->DrawPreviewPieces();
    theScreen->ResetClip();
}

TDialogSceltaPuzzle::TDialogSceltaPuzzle(TPuzzleContext* p)
    : TDialog(150, 40, 490, 440, 0), puzzle(p) {
    // A dialog may have no close button, hence the test. Here closing raises cmLeaveQuestion in
    // place of the button's usual command.
    if (closeButton) closeButton->command = cmLeaveQuestion;
    TRect r = RelativeRect(this, 20, 10, -20, 40);
    auto* title =
        new TStaticText(r.x1, r.y1, r.x2, r.y2, GetText(txt::PUZZLE_CHOOSE), toCenterH | toCenterV);
    title->colourNumbers = true;
    title->activeColor = 21;
    title->inactiveColor = 0;
    Insert(title);
    r = RelativeRect(this, 20, 50, 220, 100);
    Insert(new TMiniTitle(r.x1, r.y1, r.x2, r.y2, p));
    r = RelativeRect(this, 240, 50, -20, 100);
    Insert(new TImageButton(r.x1, r.y1, r.x2, r.y2, nullptr, kTools, 5, 0, cmPuzzlePrint, 0));
    // The preview is 200 pixels a side, the same 200 that PreviewLayout divides to get its cell;
    // change both together.
    r = RelativeRect(this, 20, 110, 220, 310);
    Insert(new TMiniPuzzle(r.x1, r.y1, r.x2, r.y2, p));
    r = RelativeRect(this, 240, 110, -20, 205);
    Insert(new TImageButton(r.x1, r.y1, r.x2, r.y2, nullptr, kPicturesButtons, 0, SDLK_UP,
                            cmPuzzlePrev, 0));
    r = RelativeRect(this, 240, 215, -20, 310);
    Insert(new TImageButton(r.x1, r.y1, r.x2, r.y2, nullptr, kPicturesButtons, 1, SDLK_DOWN,
                            cmPuzzleNext, 0));
    r = RelativeRect(this, 20, -80, -20, -20);
    TView* start = Insert(new TTextButton(r.x1, r.y1, r.x2, r.y2, GetText(txt::PUZZLE_START), ' ',
                                          cmPuzzleStart, boCentered));
    SetCurrent(start);
}

void TDialogSceltaPuzzle::HandleEvent(TEvent& ev) {
    TDialog::HandleEvent(ev);
    if (ev.command == cmPuzzlePrint) {
        // Cleared before the sub-dialog opens, so that this press is not taken for a print order
        // by a later handler of the same command.
        ev.command = 0;
        OpenSubDialog(new TDialogSceltaStampa(puzzle));
    }
}

TDialogSceltaStampa::TDialogSceltaStampa(TPuzzleContext* p)
    : TDialog(190, 180, 450, 400, doSaveBackground), puzzle(p) {
    TRect r = RelativeRect(this, 20, 10, -40, 40);
    Insert(new TStaticText(r.x1, r.y1, r.x2, r.y2, GetText(txt::PUZZLE_PRINT_QUESTION), toCenterV));
    r = RelativeRect(this, 20, 50, -20, -80);
    // The buttons work on the profile's field through its address, so the choice is held there and
    // not in this dialog.
    auto* choice = new TRadioButtons(r.x1, r.y1, r.x2, r.y2, nullptr, &theProfile.printChoice, 0);
    choice->Add(GetText(txt::PUZZLE_PRINT_LINES));
    choice->Add(GetText(txt::PUZZLE_PRINT_COLOUR));
    Insert(choice);
    r = RelativeRect(this, 20, -60, -20, -20);
    TView* print = Insert(new TTextButton(r.x1, r.y1, r.x2, r.y2, GetText(txt::PUZZLE_PRINT), -1,
                                          cmPuzzlePrint, boCentered));
    Show(); // lays the radio buttons out
    SetCurrent(print);
}

void TDialogSceltaStampa::HandleEvent(TEvent& ev) {
    TDialog::HandleEvent(ev);
    if (ev.command == cmPuzzlePrint) {
        ev.command = 0;
        // Nothing is printed here: the context finds the flag later. The close is posted as a
        // command, so the dialog is not torn down inside its own handler.
        puzzle->printRequest = true;
        PostCommand(cmCloseDialog);
    }
}
