// Text sources of the string table: UTF-8 files of lines "S,I: text", "S,I NAME: text" (the
// text's name in the code's header) and "S,I voice: text", '#' comment lines and blank lines.
// Escapes in a text: \n newline, \\ backslash, \s blank.
#pragma once
#include <map>
#include <string>
#include <vector>

namespace tools {

struct TextKey {
    unsigned section = 0;
    unsigned index = 0;
    unsigned long Packed() const { return (unsigned long)section * 65536UL + index; }
    bool operator<(const TextKey& o) const { return Packed() < o.Packed(); }
    bool operator==(const TextKey& o) const { return Packed() == o.Packed(); }
};

std::string KeyName(const TextKey& key); // "(S,I)"

struct SourceText {
    std::string utf8;  // the text after escapes, UTF-8 as written
    std::string where; // "<file>:<line>"
};

struct TextEntry {
    SourceText text;
    std::string name; // constant name in the generated header, empty when unnamed
    bool hasVoice = false;
    SourceText voice; // spoken variant, used only to make the voice
};

class TextSources {
  public:
    // Adds the entries of one source file; false with error "<file>:<line>: <what>" on a
    // malformed line, a bad escape, invalid UTF-8, a character the table cannot hold,
    // or a duplicate key.
    bool AddFile(const std::string& path, std::string& error);
    bool AddText(const std::string& path, const std::string& text, std::string& error);

    // Joins the spoken variants to their texts once every file is added; false with
    // "<file>:<line>: <what>" for a spoken variant whose key has no written text.
    bool Finish(std::string& error);

    const std::map<TextKey, TextEntry>& Entries() const { return entries_; }
    const TextEntry* Find(const TextKey& key) const;

  private:
    std::map<TextKey, TextEntry> entries_;
    std::map<TextKey, SourceText> voices_;
    std::map<std::string, std::string> names_; // name -> where it was given
};

// True for a constant name: an upper-case letter, then upper-case letters, digits and '_'.
bool IsConstantName(const std::string& word);

// The C++ header of the named texts: constexpr TextId NAME{S, I} in namespace txt.
std::string TextHeader(const TextSources& texts);

// Parses "S,I" (both decimal 0-65535).
bool ParseKey(const std::string& word, TextKey& key);

// Reads a list of keys, one "S,I" a line, '#' comments; false with "<file>:<line>: <what>".
bool ReadKeyList(const std::string& path, std::vector<std::pair<TextKey, std::string>>& keys,
                 std::string& error);

// True when the text is well-formed UTF-8.
bool ValidUtf8(const std::string& utf8, std::string& error);

// UTF-8 -> Latin-1. Accepts newline, U+0020-U+007E and U+00A0-U+00FF; anything else fails
// with a description of the first offending character.
bool Utf8ToLatin1(const std::string& utf8, std::string& latin1, std::string& error);

// Text as the voice should say it: '~' (colour/hotkey marks) dropped, '_' (a blank that does
// not break) and newlines become blanks.
std::string SpeakableText(const std::string& utf8);

} // namespace tools
