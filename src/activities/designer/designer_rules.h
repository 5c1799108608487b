// The designer's rules that need no screen: how a typed answer is judged, which text and
// log index belong to a figure, which figures a level offers.
#pragma once

#include "data/profile.h"

// What a typed answer is, against the expected value in hundredths.
enum TAnswerVerdict {
    kAnswerEmpty,     // nothing typed: text 202, no attempt
    kAnswerNotNumber, // the text is not a whole decimal number: text 203, no attempt
    kAnswerNoValue,   // the figure has no computable value: text 204 or 211, no attempt
    kAnswerRight,
    kAnswerWrong,
};

// The typed text (comma or full stop as the decimal sign) against `expected` hundredths;
// equal when both written with two decimals ("%5.2f") are the same text.
TAnswerVerdict JudgeAnswer(const char* typed, int expectedHundredths);

// The message for an expected value that cannot be computed (expected < 0): 204 for exactly
// -1,00, else 211.
int NoValueText(int expectedHundredths);

// Figure f (1..9) in the mode's numbering: its index in the log and the glossary (0 triangle,
// 1 rectangle, 2 square, 3 parallelogram, 4 rhombus, 5 trapezium, 6 circle, 7 pentagon,
// 8 hexagon), and its place n in the name texts (10, 180 + n).
int FigureIndex(int f, bool perimeterMode);
int FigureNameOrder(int f, bool perimeterMode);

// Whether figure f is switched on for the mode: byte 27 + f (perimeter) or 36 + f (area).
bool FigureEnabled(const ProfileRecord& p, int f, bool perimeterMode);

// The figures of a level (1..3) reduced to the enabled ones at both ends; false when none is
// on (a profile the main menu would have refused: the caller does not start).
bool FigureRange(const ProfileRecord& p, bool perimeterMode, int* first, int* last);

// The string-table index of step s (from 1) of figure f: lessons, exercises, free drawing.
int StepText(int f, int s, bool perimeterMode, bool lessonMode, bool freeDrawing);
