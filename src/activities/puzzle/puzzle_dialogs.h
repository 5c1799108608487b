// The puzzle's dialogs: the choice dialog (title, preview, paging, print and start buttons)
// and the print dialog (line drawing or colour).
#pragma once

#include "gui/dialog.h"
#include "gui/view.h"

class TPuzzleContext;

// The title of the current puzzle, centred.
class TMiniTitle : public TView {
  public:
    TMiniTitle(int x1, int y1, int x2, int y2, TPuzzleContext* puzzle);
    void DrawBackground() override;
    TPuzzleContext* puzzle;
};

// The current puzzle solved, small: the inside in the silhouette colour, the pieces on it.
class TMiniPuzzle : public TView {
  public:
    TMiniPuzzle(int x1, int y1, int x2, int y2, TPuzzleContext* puzzle);
    void DrawBackground() override;
    TPuzzleContext* puzzle;
};

class TDialogSceltaPuzzle : public TDialog {
  public:
    explicit TDialogSceltaPuzzle(TPuzzleContext* puzzle);
    // Opens the print dialog on the print button.
    void HandleEvent(TEvent& ev) override;
    TPuzzleContext* puzzle;
};

class TDialogSceltaStampa : public TDialog {
  public:
    explicit TDialogSceltaStampa(TPuzzleContext* puzzle);
    // The print button asks the puzzle for a print and closes the dialog.
    void HandleEvent(TEvent& ev) override;
    TPuzzleContext* puzzle;
};
