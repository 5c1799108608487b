// The answer field of the designer: a number with the decimal comma. A typed full stop is
// entered as a comma, a second comma is refused, and a click asks for the on-screen keypad.
#pragma once

#include "gui/inputline.h"

class TAnswerInput : public TInputLine {
  public:
    using TInputLine::TInputLine;

    void HandleEvent(TEvent& ev) override;
};
