// A colour picker: 8 columns by 4 rows of cells showing the colour numbers 0 to 31.
#pragma once

#include "gui/view.h"

class TColorSelector : public TView {
  public:
    TColorSelector(int x1, int y1, int x2, int y2, Uint32 options, int* result);

    void DrawBackground() override;
    void HandleEvent(TEvent& ev) override;

    // The cell of colour number n; the colour under a point, or −1.
    TRect CellRect(int n) const;
    int ColorAt(int x, int y) const;
    void Choose(int n);

    int* result;
};
