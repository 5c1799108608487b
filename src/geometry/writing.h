// A written calculation as a list of placed texts and ruled lines, built first and drawn
// after, so that what a lesson writes can be checked piece by piece.
#pragma once

#include <string>
#include <vector>

enum { kInkBlack = 0, kInkRed = 8 };

struct TWrittenText {
    std::string text;
    int x, y;   // the anchor: the top edge at y, and at x the edge or centre named by align
    int colour; // standard colour number
    int align;  // kAlignLeft, kAlignCenter or kAlignRight (gfx/screen.h)
};

struct TRuledLine {
    int x1, x2, y; // horizontal, black
};

struct TWriting {
    std::vector<TWrittenText> texts;
    std::vector<TRuledLine> rules;

    void Put(const std::string& t, int x, int y, int colour, int align) {
        texts.push_back({t, x, y, colour, align});
    }
    // Two lines one pixel apart, as under a column sum.
    void DoubleRule(int x1, int x2, int y) {
        rules.push_back({x1, x2, y});
        rules.push_back({x1, x2, y + 1});
    }
};

// Draws every piece in the default font: texts, then the lines.
void DrawWriting(const TWriting& w);

// Writes a number on squared paper as a child learns to: one digit in each square of `step`
// pixels, the decimal comma on the line between the units and the tenths. unitsRight is the
// x of the right edge of the units square; y the top of the row.
void WriteInSquares(TWriting& w, const std::string& number, int unitsRight, int y, int colour,
                    int step);
// The number of digits after the comma.
int DecimalsOf(const std::string& number);
