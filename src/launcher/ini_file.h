// An INI file kept line by line, so that a change touches only the lines it
// concerns: comments, blank lines, other sections, spacing and line ends stay
// exactly as they were read.
//
// Semantics are those of the classic profile-string functions: section and
// key names compare without regard to case (plain ASCII), blanks around names
// and values are ignored, a value enclosed in matching quotes reads without
// them, a missing key reads as the default. Lines starting with ';' are
// comments. A section may appear more than once; its occurrences are read as
// one section in file order.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "launcher_os.h"

class TIniFile {
  public:
    TIniFile() = default;
    // Takes the whole text of a file; keeps every byte of it.
    explicit TIniFile(const std::string& text);

    // The text to write back; equal to the loaded text when nothing changed.
    std::string Text() const;

    // The value of the first entry of key in section, or defaultValue.
    std::string ReadString(const std::string& section, const std::string& key,
                           const std::string& defaultValue = "") const;

    // The (key, value) entries of section in file order.
    std::vector<std::pair<std::string, std::string>> ReadSection(const std::string& section) const;

    // Replaces the value of the first entry of key in section, or appends the
    // entry after the last entry of the section's first occurrence, creating the
    // section at the end when it is missing. An entry that already holds the
    // value is left untouched. Returns false, changing nothing, for a key that
    // could not be read back (empty, or with '=', '[', ';' or a line end) or a
    // value with a line end.
    bool WriteString(const std::string& section, const std::string& key, const std::string& value);

    // Deletes every entry of key in section (all occurrences of the section)
    // and nothing else. Returns the number of entries deleted.
    int DeleteKey(const std::string& section, const std::string& key);

    // True when a key of this text could be written and read back unchanged.
    static bool IsValidKey(const std::string& key);

    // ASCII-only case-insensitive comparison, as names compare.
    static bool SameName(const std::string& a, const std::string& b);

  private:
    enum Kind { kBlank, kComment, kSection, kEntry, kOther };
    struct Line {
        std::string text; // without the line end
        std::string end;  // "\r\n", "\n" or "" (last line without one)
        Kind kind = kOther;
        std::string name;  // section name or key, trimmed
        std::string value; // entry value, trimmed and unquoted
    };

    static Line Parse(const std::string& text, const std::string& end);
    // For each line, whether it lies in an occurrence of section.
    std::vector<bool> LinesOf(const std::string& section) const;
    void InsertLine(size_t at, const std::string& text);
    void EraseLine(size_t at);

    std::vector<Line> lines;
    std::string newline = kNativeNewline; // line end of the lines we add
};
