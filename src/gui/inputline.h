// A single line of text input over a caller's buffer, with a filter of the characters it
// accepts, insert and overwrite modes and a cursor that stays in view.
#pragma once

#include "core/commands.h"

#include "gui/view.h"

// Filter flags.
enum : Uint32 {
    ifUpper = 0x1, // upper-case letters
    ifLower = 0x2, // lower-case letters (when ifToUpper is clear)
    ifDigits = 0x4,
    ifUnderscore = 0x8,
    ifBlank = 0x10,
    ifOther = 0x20,   // every other printable character
    ifToUpper = 0x40, // lower-case letters become upper case and are accepted
    ifComma = 0x80,
    ifApostrophe = 0x100,
    ifGrave = 0x200, // '`'
    ifApostropheToGrave = 0x400,
    ifMinus = 0x800,
};

enum : Uint32 { ioOverwrite = 0x2000 }; // option bit toggled by Insert

class TInputLine : public TView {
  public:
    // buffer holds at least maxLength + 1 bytes and a zero-terminated text.
    TInputLine(int x1, int y1, int x2, int y2, Uint32 options, char* buffer, int maxLength,
               Uint32 filter);

    void DrawBackground() override;
    void SetState(Uint32 bits, bool on) override;
    void HandleEvent(TEvent& ev) override;
    // Focuses the linked view, or posts command 10 when there is none.
    void Press() override;
    // The character to insert for c, or 0 when the filter refuses it.
    virtual int FilterChar(int c);
    // The character shown for c (a password line would hide it).
    virtual int DisplayChar(int c) { return c; }

    int Length() const;

    char* buffer;
    int maxLength;
    int cursor = 0;
    int firstVisible = 0;
    Uint32 filter;
    TView* linked = nullptr;

  private:
    // Moves firstVisible so that the cursor box fits into the field.
    void ScrollToCursor();
    int VisibleWidth(int from, int to); // width of characters [from, to) as displayed
};
