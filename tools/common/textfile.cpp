/*
 * Stateless helpers that move whole files between disk and memory and break text into lines, words
 * and numbers, or append integers as bytes.
 */
#include "textfile.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace tools {

// Assigns out only after a complete read, so a failure leaves it unchanged. An empty file counts
// as success.
bool ReadFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) return false;
    out = buffer.str();
    return true;
}

bool WriteFileAtomic(const std::string& path, const void* data, size_t size) {
    std::string temp = path + ".part";
    FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(data, 1, size, f) == size;
    // Closes even after a short write, and counts a failed close as an error because buffered data
    // may reach the disk only then.
    ok = (std::fclose(f) == 0) && ok;
    if (ok) ok = std::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) std::remove(temp.c_str());
    return ok;
}

// Keeps empty lines, so index + 1 is the line number: "a\n\nb\n" gives "a", "" and "b", with
// nothing after the final newline.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

std::vector<std::string> SplitWords(const std::string& line) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t')
            ++i;
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

bool ParseNumber(const std::string& word, long lo, long hi, long& value) {
    // Nine digits at most, 999999999, fit a 32-bit long, so strtol cannot overflow. Signs and
    // blanks fail the digit test.
    if (word.empty() || word.size() > 9) return false;
    for (char c : word)
        if (c < '0' || c > '9') return false;
    // Written even when the range check then fails, so callers should use it only on true.
    value = std::strtol(word.c_str(), nullptr, 10);
    return value >= lo && value <= hi;
}

void PutU16(std::string& out, unsigned v) {
    out.push_back(char(v & 0xFF));
    out.push_back(char((v >> 8) & 0xFF));
}

// Lowest byte first: 0x12345678 is appended as 78 56 34 12.
void PutU32(std::string& out, unsigned long v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(char((v >> (8 * i)) & 0xFF));
}

} // namespace tools
