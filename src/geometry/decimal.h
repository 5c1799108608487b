// Decimal numbers as the child types and reads them: the comma is the only separator shown,
// the full stop is accepted where a text is parsed. Neither the parser nor the formatter
// looks at the machine's locale, so a number reads and prints the same everywhere.
#pragma once

#include <string>

// Replaces every `from` in the zero-terminated text by `to`; a null text is left alone.
void ReplaceChar(char* text, char from, char to);

// Reads a decimal number from the start of text: an optional '-', digits, and at most one
// separator ('.' or ',') followed by digits; at least one digit. Never reads more than
// maxLength characters nor past the terminating zero. Returns how many characters make the
// number (0 when there is none, value then 0); the caller compares it with the text's length
// to know whether the whole text was a number.
int ParseDecimal(const char* text, int maxLength, double& value);

// v written with exactly `decimals` digits after the comma, rounded to nearest ("%.*f" with
// a comma, whatever the locale). Negative zero is written without its sign.
std::string FormatFixed(double v, int decimals);
