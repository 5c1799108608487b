// Menu lines: full-width captions stacked in a menu; the focused line is shown inverted and
// Up and Down walk between neighbouring lines.
#pragma once

#include <string>

#include "gui/view.h"

class TMenuLine : public TView {
  public:
    // hotkey −1 takes the hotkey from the caption; option 0x1 centres the caption.
    TMenuLine(int x1, int y1, int x2, int y2, const char* caption, int hotkey, int command,
              Uint32 options);

    void DrawBackground() override;
    void DrawFrame() override {}
    void Press() override;
    void HandleEvent(TEvent& ev) override;

    int hotkey;
    int command;
    std::string caption;
};
