/*
 * Lays out one row per plane figure, with its name, a button for the formula card and a button for
 * the lesson. A button's command is a base value plus the row, and HandleEvent turns it back into
 * a row to open the card.
 */
#include "geometry/glossario.h"
#include "texts.h"

#include "core/commands.h"
#include "core/event.h"
#include "data/strings.h"
#include "geometry/formula_dialog.h"
#include "gui/button.h"
#include "gui/statictext.h"

// The table follows the kCard order, so the square, row 2, gives chapter 5. A row outside the
// table gives -1.
int GlossaryLessonChapter(int row) {
    static const int chapters[kCardFigures] = {0, 6, 5, 11, 10, 12, 7, 15, 16};
    return row >= 0 && row < kCardFigures ? chapters[row] : -1;
}

TGlossario::TGlossario(int ax1, int ay1, int ax2, int ay2)
    : TDialog(ax1, ay1, ax2, ay2, doSwitchNavigation) {
    PlaceCloseButton();
    TView* first = nullptr;
    for (int r = 0; r < kCardFigures; ++r) {
        const int top = y1 + 45 + 36 * r, bottom = y1 + 75 + 36 * r;
        Insert(new TStaticText(x1 + 30, top, x1 + 200, bottom, GetText(txt::GLOSSARY_TRIANGLE + r),
                               toCenterV));
        TView* formulas =
            Insert(new TTextButton(x1 + 220, top, x1 + 330, bottom, GetText(txt::GLOSSARY_FORMULAS),
                                   0, cmGlossaryFormula + r, 0x3));
        Insert(new TTextButton(x1 + 360, top, x1 + 520, bottom, GetText(txt::GLOSSARY_LESSON), 0,
                               cmGlossaryLesson + r, 0x3));
        if (!first) first = formulas;
    }
    LockDraw();
    SetCurrent(first);
    UnlockDraw();
}

void TGlossario::HandleEvent(TEvent& ev) {
    TDialog::HandleEvent(ev);
    // The formula commands form an unbroken run, one per row, so the difference is the figure
    // index. Lesson commands fall outside it and are left untouched here.
    if (ev.command >= cmGlossaryFormula && ev.command < cmGlossaryFormula + kCardFigures)
        OpenSubDialog(new TFormulaDialog(30, 120, 610, 360, ev.command - cmGlossaryFormula));
}
