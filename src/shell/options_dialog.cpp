/*
 * Builds a dialog whose controls are given the addresses of fields in the profile record: a slider
 * for the exercises, two groups of check boxes and a radio group for the drag mode. The
 * constructor does all the work, placing and inserting each control, then showing the dialog with
 * the slider current. There is no copy to confirm or discard, and the record must outlive the
 * dialog.
 */
#include "shell/options_dialog.h"
#include "texts.h"

#include "data/profile.h"
#include "data/strings.h"
#include "gui/scrollbar.h"
#include "gui/selector.h"
#include "gui/statictext.h"
#include "shell/bytecheck.h"

TOptionsDialog::TOptionsDialog(ProfileRecord* p) : TDialog(80, 80, 580, 380, doSaveBackground) {
    // Half the width, which splits the dialog into two columns: 80 to 580 is 501 pixels, so w is
    // 250. The left column ends at 240, and the right one starts at 10 - w = -240, counted from
    // the right edge.
    const int w = (x2 - x1 + 1) / 2;
    auto at = [this](int ax1, int ay1, int ax2, int ay2) {
        return RelativeRect(this, ax1, ay1, ax2, ay2);
    };
    // The slider's caption stands above it: in the slider's own row it would be drawn over.
    TRect r = at(20, 40, 120, 60);
    auto* exercises = new TAnalogSel(r.x1, r.y1, r.x2, r.y2, 0, &p->designerExercises, 1, 20, 1, 1);
    r = at(20, 16, w - 10, 36);
    Insert(new TStaticText(r.x1, r.y1, r.x2, r.y2, GetText(txt::OPTIONS_EXERCISES), 0));
    Insert(exercises);

    r = at(20, 80, w - 10, -20);
    auto* general = new TByteCheckBoxes(r.x1, r.y1, r.x2, r.y2, nullptr, nullptr, 0);
    general->AddFlag(GetText(txt::OPTIONS_SAVE_RESULTS), &p->saveResults);
    general->AddFlag(GetText(txt::OPTIONS_WALK), &p->walkIntro);
    general->AddFlag(GetText(txt::OPTIONS_PUZZLE_EDGES), &p->puzzleTargetEdges);
    general->AddFlag(GetText(txt::OPTIONS_DECIMALS), &p->decimalMeasures);
    Insert(general);

    r = at(10 - w, 40, -20, 140);
    auto* sounds = new TByteCheckBoxes(r.x1, r.y1, r.x2, r.y2, nullptr, nullptr, 0);
    sounds->AddFlag(GetText(txt::OPTIONS_EFFECTS), &p->soundEffects);
    sounds->AddFlag(GetText(txt::OPTIONS_VOICES), &p->messageSounds);
    Insert(sounds);

    r = at(10 - w, -140, -20, -20);
    auto* drag =
        new TRadioButtons(r.x1, r.y1, r.x2, r.y2, GetText(txt::OPTIONS_DRAG_MODE), &p->dragMode, 0);
    drag->Add(GetText(txt::OPTIONS_DRAG_CLICK));
    drag->Add(GetText(txt::OPTIONS_DRAG_HOLD));
    Insert(drag);

    Show();
    LockDraw();
    SetCurrent(exercises);
    UnlockDraw();
}
