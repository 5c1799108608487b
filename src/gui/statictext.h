// Static texts and labels: captions that never take the focus. A label presses on its
// hotkey or a click and passes the focus to the view it names.
#pragma once

#include <string>

#include "gui/view.h"

// Static text options: how the bounds fit the text.
enum : Uint32 {
    toCenterH = 0x1,
    toCenterV = 0x2,
    toRight = 0x4,
    toBottom = 0x8,
    toHidden = 0x10, // nothing is drawn
};

class TStaticText : public TView {
  public:
    TStaticText(int x1, int y1, int x2, int y2, const char* text, Uint32 options);

    void Draw() override;
    void SetText(const char* text) { this->text = text ? text : ""; }

    std::string text;
    int activeColor = 12; // scheme entries
    int inactiveColor = 0;
    // The two colours are colour numbers of the screen (1..31 the standard colours) rather
    // than scheme entries.
    bool colourNumbers = false;
};

class TLabel : public TStaticText {
  public:
    // hotkey −1 takes the hotkey from the text.
    TLabel(int x1, int y1, int x2, int y2, const char* text, int hotkey, TView* linked,
           Uint32 options);

    void Draw() override;
    // Focuses the linked view.
    void Press() override;
    void HandleEvent(TEvent& ev) override;

    int hotkey;
    TView* linked;
};
