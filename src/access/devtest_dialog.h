// The device test dialog: shows live which switches and directions the chosen device
// reports, so that a teacher can check the device before a child plays.
#pragma once

#include "gui/dialog.h"

class TAccessDevice;

class TExtDevTestDialog : public TDialog {
  public:
    // The device is the caller's and outlives the dialog.
    explicit TExtDevTestDialog(TAccessDevice* device);

    void HandleEvent(TEvent& ev) override;
    void DrawBackground() override;

    TAccessDevice* device;
    int lastBits = 0;
    int lastValue1 = -1, lastValue2 = -1;
    int drawnValue1 = -1, drawnValue2 = -1;

  private:
    void DrawDisc(int cx, int cy, int r, bool lit, const char* text);
    void DrawArrow(int cx, int cy, int direction, bool lit);
};
