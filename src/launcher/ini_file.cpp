/*
 * The text is cut into lines, each stored with its exact text, its own line end and the kind, name
 * and value parsed from it, so joining texts and ends gives the input back byte for byte. Lookups
 * and edits first ask LinesOf which lines lie in a section, then compare the parsed names. Edits
 * change only the vector of lines. Nothing here touches a file: the caller passes the text in and
 * takes the result from Text.
 */
#include "ini_file.h"

namespace {

const char kBlanks[] = " \t";
const char kByteOrderMark[] = "\xEF\xBB\xBF";

std::string Trim(const std::string& s) {
    size_t first = s.find_first_not_of(kBlanks);
    // A string of blanks has no first character to keep; without this return substr would get npos
    // as its start and throw.
    if (first == std::string::npos) return "";
    size_t last = s.find_last_not_of(kBlanks);
    return s.substr(first, last - first + 1);
}

// A value in matching single or double quotes reads without them.
std::string Unquote(const std::string& s) {
    // The size check keeps a lone quote character from counting as both the opening and the
    // closing one. One pair at most is removed, and a value such as "a' with different ends stays
    // whole.
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front())
        return s.substr(1, s.size() - 2);
    return s;
}

// Independent of the locale; bytes beyond ASCII come back unchanged, so accented letters must
// match exactly.
char UpperAscii(char c) {
    return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
}

} // namespace

TIniFile::TIniFile(const std::string& text) {
    size_t start = 0;
    // Ends as soon as start reaches the size, so a final line feed adds no empty line: "a\nb"
    // gives two lines, the second with an empty end, while "a\n" gives one. Empty text gives none.
    while (start < text.size()) {
        size_t lf = text.find('\n', start);
        std::string body, end;
        if (lf == std::string::npos) {
            body = text.substr(start);
            start = text.size();
        } else {
            body = text.substr(start, lf - start);
            end = "\n";
            // A CR counts as part of the line end only directly before the LF; anywhere else it
            // stays in the line's text.
            if (!body.empty() && body.back() == '\r') {
                body.pop_back();
                end = "\r\n";
            }
            start = lf + 1;
        }
        // A byte-order mark stays in the text but does not hide the first line.
        std::string parsed = body;
        // lines is empty only while the first line is handled, so the same three bytes further
        // down are left alone.
        if (lines.empty() && parsed.compare(0, 3, kByteOrderMark) == 0) parsed.erase(0, 3);
        Line line = Parse(parsed, end);
        // Parse stored the text it was given, without the mark; putting body back lets Text return
        // the mark too.
        line.text = body;
        lines.push_back(line);
    }
    // Lines we add follow the file's own line ends.
    for (const Line& line : lines) {
        // The first line that has an end decides, also in a file with mixed ends. Without any,
        // newline stays at kNativeNewline.
        if (!line.end.empty()) {
            newline = line.end;
            break;
        }
    }
}

std::string TIniFile::Text() const {
    std::string text;
    for (const Line& line : lines)
        text += line.text + line.end;
    return text;
}

TIniFile::Line TIniFile::Parse(const std::string& text, const std::string& end) {
    Line line;
    line.text = text;
    line.end = end;
    // The kind is judged on the trimmed copy, so an indented '[' or ';' counts as well, while
    // line.text keeps the indentation.
    std::string t = Trim(text);
    if (t.empty()) {
        line.kind = kBlank;
    } else if (t[0] == ';') {
        line.kind = kComment;
    } else if (t[0] == '[') {
        line.kind = kSection;
        size_t close = t.find(']');
        // The '[' is at 0, so close - 1 is the number of characters between the brackets: "[ab]"
        // has close 3 and gives the two characters "ab". Text after the ']' is ignored, and
        // without a ']' the rest of the line is the name.
        line.name = Trim(t.substr(1, close == std::string::npos ? std::string::npos : close - 1));
    } else {
        // The first '=' splits the line, so a value may hold more of them: "a=b=c" is the key "a"
        // with the value "b=c".
        size_t eq = t.find('=');
        if (eq == std::string::npos) {
            line.kind = kOther;
        } else {
            line.kind = kEntry;
            line.name = Trim(t.substr(0, eq));
            line.value = Unquote(Trim(t.substr(eq + 1)));
        }
    }
    return line;
}

bool TIniFile::SameName(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (UpperAscii(a[i]) != UpperAscii(b[i])) return false;
    return true;
}

bool TIniFile::IsValidKey(const std::string& key) {
    // Parse trims names, so a key with outer blanks would come back different; a leading '[' or
    // ';' would turn the written line into a section or a comment.
    return !key.empty() && key == Trim(key) && key.find_first_of("=\r\n") == std::string::npos &&
           key[0] != '[' && key[0] != ';';
}

std::vector<bool> TIniFile::LinesOf(const std::string& section) const {
    std::vector<bool> inside(lines.size(), false);
    // Lines before the first section header belong to no section. Each header decides anew, which
    // is how repeated occurrences of a section are joined; the header lines themselves stay false.
    bool current = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].kind == kSection)
            current = SameName(lines[i].name, section);
        else
            inside[i] = current;
    }
    return inside;
}

std::string TIniFile::ReadString(const std::string& section, const std::string& key,
                                 const std::string& defaultValue) const {
    std::vector<bool> inside = LinesOf(section);
    for (size_t i = 0; i < lines.size(); ++i)
        if (inside[i] && lines[i].kind == kEntry && SameName(lines[i].name, key))
            return lines[i].value;
    return defaultValue;
}

std::vector<std::pair<std::string, std::string>>
TIniFile::ReadSection(const std::string& section) const {
    std::vector<std::pair<std::string, std::string>> entries;
    std::vector<bool> inside = LinesOf(section);
    for (size_t i = 0; i < lines.size(); ++i)
        if (inside[i] && lines[i].kind == kEntry)
            entries.emplace_back(lines[i].name, lines[i].value);
    return entries;
}

bool TIniFile::WriteString(const std::string& section, const std::string& key,
                           const std::string& value) {
    // Both checks come before any line is touched, so a false result means an unchanged list. A
    // ']' would end the section name early when the header is parsed.
    if (!IsValidKey(key) || value.find_first_of("\r\n") != std::string::npos) return false;
    if (!IsValidKey(section) || section.find(']') != std::string::npos) return false;

    std::vector<bool> inside = LinesOf(section);
    for (size_t i = 0; i < lines.size(); ++i) {
        Line& line = lines[i];
        if (!inside[i] || line.kind != kEntry || !SameName(line.name, key)) continue;
        // This compares the parsed value, so an entry that holds the same value in quotes counts
        // as equal and keeps its quotes.
        if (line.value == value) return true;
        // Keep the key as written and the blanks after '='; replace the rest.
        size_t eq = line.text.find('=');
        // With the value "new", the line "Key =  old" becomes "Key =  new". When only blanks or
        // nothing follow the '=', the search gives npos and the value goes at the end of the line.
        size_t valueStart = line.text.find_first_not_of(kBlanks, eq + 1);
        if (valueStart == std::string::npos) valueStart = line.text.size();
        lines[i] = Parse(line.text.substr(0, valueStart) + value, line.end);
        return true;
    }

    // Append after the last entry of the section's first occurrence.
    for (size_t h = 0; h < lines.size(); ++h) {
        if (lines[h].kind != kSection || !SameName(lines[h].name, section)) continue;
        // Starting right behind the header gives a section without entries its first one there.
        // Comments and blank lines after the last entry stay below the new line.
        size_t at = h + 1;
        for (size_t i = h + 1; i < lines.size() && lines[i].kind != kSection; ++i)
            if (lines[i].kind == kEntry) at = i + 1;
        InsertLine(at, key + "=" + value);
        return true;
    }

    InsertLine(lines.size(), "[" + section + "]");
    InsertLine(lines.size(), key + "=" + value);
    return true;
}

int TIniFile::DeleteKey(const std::string& section, const std::string& key) {
    std::vector<bool> inside = LinesOf(section);
    int deleted = 0;
    // Going backwards, an erased line shifts only lines already visited, so the indexes still to
    // come match inside, which was computed before the first deletion.
    for (size_t i = lines.size(); i-- > 0;) {
        if (inside[i] && lines[i].kind == kEntry && SameName(lines[i].name, key)) {
            EraseLine(i);
            ++deleted;
        }
    }
    return deleted;
}

// A line added at the end of a file whose last line has no line end takes
// over that state, so that erasing it again restores the file byte for byte.
void TIniFile::InsertLine(size_t at, const std::string& text) {
    std::string end = newline;
    if (at == lines.size() && !lines.empty() && lines.back().end.empty()) {
        lines.back().end = newline;
        end = "";
    }
    // Parsing the new text fills in its kind and name, so later lookups on the same object find
    // it.
    lines.insert(lines.begin() + at, Parse(text, end));
}

void TIniFile::EraseLine(size_t at) {
    // Only the last line can lack an end. When it goes, the line before it becomes the last one
    // and takes over that state: "a\nb" without its second line is "a".
    if (lines[at].end.empty() && at > 0) lines[at - 1].end = "";
    lines.erase(lines.begin() + at);
}
