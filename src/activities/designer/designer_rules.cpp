/*
 * Pure functions judge a typed answer and turn a figure number, mode and level into table indexes,
 * ranges and text numbers. Figures run from 1 to 9; outside that, the index lookups give 0 and
 * FigureEnabled false. FigureRange trims a level's figures through FigureEnabled.
 */
#include "activities/designer/designer_rules.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

TAnswerVerdict JudgeAnswer(const char* typed, int expectedHundredths) {
    if (!typed || !*typed) return kAnswerEmpty;
    std::string text(typed);
    for (char& c : text)
        if (c == ',') c = '.';
    // Only digits and decimal signs: strtod would also take blanks, signs, "inf" or hex.
    if (text.find_first_not_of("0123456789.") != std::string::npos) return kAnswerNotNumber;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // A lone "." converts nothing and "1.2.3" stops at the second sign, so both are refused here.
    if (end == text.c_str() || *end != '\0') return kAnswerNotNumber;
    if (expectedHundredths < 0) return kAnswerNoValue;
    char a[32], b[32];
    std::snprintf(a, sizeof a, "%5.2f", value);
    std::snprintf(b, sizeof b, "%5.2f", expectedHundredths / 100.0);
    // Comparing the texts drops further decimals: 3.141 typed against 314 gives " 3.14" on both
    // sides.
    return std::strcmp(a, b) == 0 ? kAnswerRight : kAnswerWrong;
}

int NoValueText(int expectedHundredths) {
    return expectedHundredths == -100 ? 204 : 211;
}

int FigureIndex(int f, bool perimeterMode) {
    if (f < 1 || f > 9) return 0;
    if (perimeterMode || f >= 4) return f - 1;
    static const int kArea[3] = {1, 2, 0}; // rectangle, square, triangle
    return kArea[f - 1];
}

int FigureNameOrder(int f, bool perimeterMode) {
    static const int kPerimeter[9] = {0, 2, 1, 5, 4, 6, 3, 7, 8};
    static const int kArea[9] = {2, 1, 0, 5, 4, 6, 3, 7, 8};
    if (f < 1 || f > 9) return 0;
    return perimeterMode ? kPerimeter[f - 1] : kArea[f - 1];
}

bool FigureEnabled(const ProfileRecord& p, int f, bool perimeterMode) {
    if (f < 1 || f > 9) return false;
    // Bytes 28..36 and 37..45 of the record: exerciseFlags starts at byte 28.
    return p.exerciseFlags[(perimeterMode ? 0 : 9) + f - 1] != 0;
}

bool FigureRange(const ProfileRecord& p, bool perimeterMode, int* first, int* last) {
    int level = p.levelChoice;
    if (level < 1 || level > 3) level = 1;
    // Level 2 covers figures 4 to 6; with only 5 off the range stays 4 to 6, so a figure inside it
    // can still be disabled.
    int hi = 3 * level, lo = hi - 2;
    // Bounded to the level's three figures: a level without an enabled figure has no range.
    while (lo <= hi && !FigureEnabled(p, lo, perimeterMode))
        ++lo;
    while (hi >= lo && !FigureEnabled(p, hi, perimeterMode))
        --hi;
    if (lo > hi) return false;
    *first = lo;
    *last = hi;
    return true;
}

int StepText(int f, int s, bool perimeterMode, bool lessonMode, bool freeDrawing) {
    // Area exercise, figure 2, step 3: 300 + 1500 + 2 = 1802, or 1852 in free drawing.
    const int base = (perimeterMode ? 0 : 200) + (lessonMode ? 0 : 100);
    return base + 500 * (f + 1) + s - 1 + (freeDrawing ? 50 : 0);
}
