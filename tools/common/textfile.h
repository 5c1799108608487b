// Small file helpers for the content tools.
#pragma once
#include <string>
#include <vector>

namespace tools {

// Reads a whole file; false when it cannot be read.
bool ReadFile(const std::string& path, std::string& out);

// Writes a whole file through a temporary name and a rename, so that a failed run never leaves
// a half-written output that the build would take as up to date. False on any error.
bool WriteFileAtomic(const std::string& path, const void* data, size_t size);
inline bool WriteFileAtomic(const std::string& path, const std::string& data) {
    return WriteFileAtomic(path, data.data(), data.size());
}

// Splits a text into lines; a trailing '\r' of each line is dropped (files edited on Windows).
std::vector<std::string> SplitLines(const std::string& text);

// Splits on blanks and tabs.
std::vector<std::string> SplitWords(const std::string& line);

// Parses a decimal number in [lo, hi]; false on anything else.
bool ParseNumber(const std::string& word, long lo, long hi, long& value);

// Little-endian appends.
void PutU16(std::string& out, unsigned v);
void PutU32(std::string& out, unsigned long v);

} // namespace tools
