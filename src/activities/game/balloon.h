// The speech balloon of the activities' characters, drawn in the screen's current font.
#pragma once

#include <string>
#include <vector>

class TFont;

// Style bits of DrawBalloon.
enum {
    kBalloonSmallRadius = 0x2, // corner radius min(height / 3, screen width / 16)
    kBalloonTinyRadius = 0x4,  // corner radius screen width / 32
    kBalloonTailRight = 0x8,   // the tail leaves the bottom near the right-hand corner
    kBalloonTailLeft = 0x10,   // the tail leaves the left side
};

// A balloon centred on the box (x1, y1)-(x2, y2), with its tail reaching (tipX, tipY). The
// text is shown upper-cased (a to z), broken into lines of about equal length that fit the box
// less its margins; a "~" switches the colour of what follows between black and blue, a "_"
// is a blank where no line may break. An empty or null text draws nothing.
void DrawBalloon(int tipX, int tipY, int x1, int y1, int x2, int y2, const char* text, int style);

// The lines DrawBalloon shows for the text in the font, for a box of that width on a screen
// of that width: each line as shown ("~" removed, "_" as a blank). For the content checks.
std::vector<std::string> BalloonLines(const TFont* font, const char* text, int boxWidth,
                                      int screenWidth);
