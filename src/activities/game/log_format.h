// The archive line formatter: the sentences of the text report a teacher reads, one line
// each, for each record of a game log. Dates and times are written in words ("martedì 15
// dicembre 2026", "9:05"), answers with the decimal comma.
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
// free; null when the payload does not suit the type. Types outside 0 to 20 give a line that
// says the record is of an unknown type. The mode is not used. Fits the archive's
// TLogFormatter.
char* FormatLogLine(int kind, const unsigned char* data, int length, int mode);
