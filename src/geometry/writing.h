// A written calculation as a list of placed texts and ruled lines, built first and drawn
// after, so that what a lesson writes can be checked piece by piece.
#pragma once

#include <string>
#include <vector>

enum { kInkBlack = 0, kInkRed = 8 };

struct TWrittenText {
    std::string text;
    int x, y;        // the anchor: see alignRight
    int colour;      // standard colour number
    bool alignRight; // right edge at x (else left edge), top edge at y
};

struct TRuledLine {
    int x1, x2, y; // horizontal, black
};

struct TWriting {
    std::vector<TWrittenText> texts;
    std::vector<TRuledLine> rules;

    void Left(const std::string& t, int x, int y, int colour = kInkBlack) {
        texts.push_back({t, x, y, colour, false});
    }
    void Right(const std::string& t, int x, int y, int colour = kInkBlack) {
        texts.push_back({t, x, y, colour, true});
    }
    // Two lines one pixel apart, as under a column sum.
    void DoubleRule(int x1, int x2, int y) {
        rules.push_back({x1, x2, y});
        rules.push_back({x1, x2, y + 1});
    }
};

// Draws every piece in the default font: texts, then the lines.
void DrawWriting(const TWriting& w);
