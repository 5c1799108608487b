// The bytes of a page or text file turned into the lines the page reader works on: Latin-1
// text whatever the file held, so that a page written in UTF-8, a binary file or a file
// without line ends still reads as well as it can.
#pragma once
#include <cstddef>
#include <string>

class TStringList;

// Pages and reports longer than this are shown up to here.
constexpr size_t kMaxPageBytes = 2 * 1024 * 1024;
// The longest line handed to the reader; longer ones continue in the next line.
constexpr size_t kMaxPageLine = 1023;

// True when the bytes are valid UTF-8 and hold at least one character beyond ASCII. With
// truncated (the bytes are the start of a longer file) a sequence cut at the end is allowed.
bool LooksLikeUtf8(const std::string& bytes, bool truncated = false);

// Appends the lines of bytes to lines. UTF-8 text, and UTF-16 text that starts with its
// byte-order mark, become Latin-1 (characters beyond it become '?'); control characters and zero
// bytes become blanks; CR LF, LF and a lone CR end a line; a line longer than kMaxPageLine is
// split. truncated: the bytes are the start of a longer file.
void SplitPageLines(const std::string& bytes, TStringList& lines, bool truncated = false);

// Reads at most kMaxPageBytes of a regular file and splits it into lines. False (lines
// unchanged) when the file cannot be read.
bool LoadPageLines(const char* fileName, TStringList& lines);
