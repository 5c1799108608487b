// The pocket calculator of the designer: a dialog with an eight-character display and the
// keys C, 0-9, the comma and + - x : =, worked by mouse, keyboard or switch scanning.
#pragma once

#include "geometry/calculator_core.h"
#include "gui/dialog.h"

class TTextButton;

class TCalcolatrice : public TDialog {
  public:
    // The keys fill a grid of 4 columns by 5 rows inside the bounds; the close button is
    // focused first. Each opening builds a new calculator: it keeps nothing between openings.
    TCalcolatrice(int x1, int y1, int x2, int y2);

    void Draw() override;
    void HandleEvent(TEvent& ev) override;

    TView* display = nullptr; // the sunken field of the number, a child
    TCalculatorCore calc;

  private:
    void DrawEntry();
    TTextButton* equalsKey_ = nullptr;
};
