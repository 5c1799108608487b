// The archive line formatter: one line of the text report for each record of a game log.
#pragma once

// Record types of the game log.
enum {
    kLogLeft = 0,      // the user left the game (yes to the leave question)
    kLogDate = 1,      // game started: "dd/mm/yyyy" and a zero
    kLogTime = 2,      // game started: "hh:mm:ss" and a zero
    kLogProfile = 3,   // the 92-byte profile the game runs with
    kLogLastType = 20, // types 4 to 20 belong to the activities
};

// (record type, payload, its length, mode) -> a line allocated with malloc, for the caller to
// free; null when the payload does not suit the type. Types outside 0 to 20 give
// "UNKNOWN CODE!!!\n". The mode is not used. Fits the archive's TLogFormatter.
char* FormatLogLine(int kind, const unsigned char* data, int length, int mode);
