// Captions with hotkeys: a '~' pair marks the letters drawn in the hotkey colour, and the
// first marked letter is the key that presses the widget.
#pragma once

struct TEvent;
class TView;

// The character after the first '~', lower-cased for 'A'..'Z'; 0 without a '~'.
int Hotkey(const char* text);
// For a letter: whether the key symbol is that letter (lower case); for anything else
// whether the key's character equals c.
bool IsHotkey(const TEvent& ev, int c);
// Width of the text in the screen font with every '~' removed.
int TextWidthNoTilde(const char* text);
// Draws a caption at (x, y) in the screen's alignment: the letters between '~' pairs in the
// hotkey colour of the view's state, the rest in the current pen.
void DrawHotkeyText(const TView* view, int x, int y, const char* caption);
