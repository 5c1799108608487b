#include "activities/game/log_format.h"
#include "texts.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "data/gamelog.h"
#include "data/le.h"
#include "data/profile.h"
#include "data/strings.h"

namespace {

// The texts the lines name by a stored number: the search exercises (10, k + 189), the
// puzzles (11, n), the figures in glossary order (10, 320 + n), any text of the activities
// (10, n), the class names (4, class + 49).
constexpr TextId kSearchNames = txt::SEARCH_TRIANGLES + (-1);
constexpr TextId kPuzzleNames{11, 0};
constexpr TextId kGlossaryNames{txt::WALK_GREETING.section, 320};
constexpr TextId kActivityTexts{txt::WALK_GREETING.section, 0};
constexpr TextId kClassNames = txt::MENU_CLASS_FIRST + (-1);

const char* kIndent = "   ";

// The text `number` places after base, for a stored number, which may be anything: a place
// outside the table's range gives "".
std::string TextAfter(TextId base, long long number) {
    const long long index = base.index + number;
    if (index < 0 || index > 65535) return "";
    return GetText(base + int(number));
}

// The name of something the log names by its number; the number itself when the string
// table has no name for it, so that the teacher still reads which one it was.
std::string NameOf(TextId base, long long number) {
    std::string name = TextAfter(base, number);
    return name.empty() ? std::to_string(number) : name;
}

// A report text with its "@" replaced by value. The value is put in as it stands, never
// read as a format.
std::string Fill(TextId sentence, const std::string& value = std::string()) {
    std::string s = GetText(sentence);
    const size_t at = s.find('@');
    if (at != std::string::npos) s.replace(at, 1, value);
    return s;
}

// One of the three texts for none, one and more of something.
std::string Counted(TextId none, int n) {
    if (n == 0) return Fill(none);
    if (n == 1) return Fill(none + 1);
    return Fill(none + 2, std::to_string(n));
}

std::string WithoutHotkeys(const std::string& s) {
    std::string out;
    for (char c : s)
        if (c != '~') out += c;
    return out;
}

// A name from a list of titles, lower-cased at its start to stand inside a sentence.
std::string InSentence(std::string s) {
    if (!s.empty() && s[0] >= 'A' && s[0] <= 'Z') s[0] = char(s[0] - 'A' + 'a');
    return s;
}

// Day of the week of a date of the Gregorian calendar, 0 = Sunday.
int Weekday(int day, int month, int year) {
    static const int shift[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    if (month < 3) year -= 1;
    return (year + year / 4 - year / 100 + year / 400 + shift[month - 1] + day) % 7;
}

// "15/12/2026" -> "martedì 15 dicembre 2026"; any other text as it stands.
std::string DateInWords(const char* stored) {
    int d = 0, m = 0, y = 0;
    char end = 0;
    if (sscanf(stored, "%2d/%2d/%4d%c", &d, &m, &y, &end) != 3 || m < 1 || m > 12 || d < 1 ||
        d > 31 || y < 1)
        return stored;
    return std::string(GetText(txt::REPORT_SUNDAY + Weekday(d, m, y))) + " " + std::to_string(d) +
           " " + GetText(txt::REPORT_JANUARY + (m - 1)) + " " + std::to_string(y);
}

// "09:05:07" -> "9:05"; any other text as it stands.
std::string TimeInWords(const char* stored) {
    int h = 0, m = 0, s = 0;
    char end = 0;
    if (sscanf(stored, "%2d:%2d:%2d%c", &h, &m, &s, &end) != 3 || h < 0 || h > 23 || m < 0 ||
        m > 59)
        return stored;
    char out[16];
    snprintf(out, sizeof out, "%d:%02d", h, m);
    return out;
}

// A typed answer as the child sees numbers: blanks around it gone, a decimal comma.
std::string AnswerText(const char* stored) {
    std::string s = stored;
    const size_t first = s.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    s = s.substr(first, s.find_last_not_of(' ') - first + 1);
    for (char& c : s)
        if (c == '.') c = ',';
    return s;
}

// What the child worked on: the class, and for the puzzle its level and the silhouette, for
// the designer's exercises whether measures had decimals.
std::string ProfileSentences(const unsigned char* data, int length) {
    ProfileRecord p;
    if (!ProfileFromBytes(data, size_t(length), &p)) return "";
    std::string out =
        kIndent + Fill(txt::REPORT_CLASS, WithoutHotkeys(TextAfter(kClassNames, p.schoolClass))) +
        "\n";
    if (p.schoolClass == 3) {
        out += kIndent + Fill(txt::REPORT_LEVEL, std::to_string(p.levelChoice)) + "\n";
        out += kIndent +
               Fill(p.puzzleTargetEdges ? txt::REPORT_EDGES_SHOWN : txt::REPORT_EDGES_HIDDEN) +
               "\n";
    } else if (!(p.schoolClass == 1 || p.schoolClass == 2 ||
                 (p.topicFlags[1] == 0 && (p.topicFlags[2] == 0 || p.levelChoice == 3)))) {
        out += kIndent + Fill(p.decimalMeasures ? txt::REPORT_DECIMAL : txt::REPORT_WHOLE) + "\n";
    }
    return out;
}

std::string Sentence(int kind, const unsigned char* data, int length) {
    const int number = length >= 4 ? int32_t(ReadU32LE(data)) : 0;
    const char* text = reinterpret_cast<const char*>(data); // zero-terminated when a text
    switch (kind) {
    case 0:
        return kIndent + Fill(txt::REPORT_LEFT) + "\n";
    case 1:
        // A blank line sets every game apart from the one before.
        return "\n" + Fill(txt::REPORT_DATE, DateInWords(text)) + "\n";
    case 2:
        return kIndent + Fill(txt::REPORT_TIME, TimeInWords(text)) + "\n";
    case 3:
        return ProfileSentences(data, length);
    case 4:
        return kIndent + Fill(txt::REPORT_STAGE, std::to_string(number)) + "\n";
    case 5:
        return kIndent + Counted(txt::REPORT_FIRST_NONE, number) + "\n";
    case 6:
        return kIndent + Counted(txt::REPORT_SECOND_NONE, number) + "\n";
    case 7:
        return kIndent + Fill(txt::REPORT_STAGE_DONE) + "\n";
    case 8:
        return kIndent + Fill(txt::REPORT_SEARCH, NameOf(kSearchNames, number)) + "\n";
    case 9:
        return kIndent + Counted(txt::REPORT_SEARCH_ERRORS_NONE, number) + "\n";
    case 10:
        return kIndent + Counted(txt::REPORT_FOUND_NONE, number) + "\n";
    case 11:
        return kIndent + Fill(txt::REPORT_SEARCH_DONE) + "\n";
    case 12:
        return kIndent + Fill(txt::REPORT_PUZZLE, NameOf(kPuzzleNames, number)) + "\n";
    case 13:
        return kIndent + Fill(txt::REPORT_PUZZLE_DONE) + "\n";
    case 14:
    case 15:
    case 16:
        return kIndent +
               Fill(txt::REPORT_PERIMETER_TASK + (kind - 14),
                    InSentence(NameOf(kGlossaryNames, number))) +
               "\n";
    case 17:
    case 18:
        return kIndent + Fill(txt::REPORT_RIGHT_ANSWER + (kind - 17), AnswerText(text)) + "\n";
    case 19:
        return kIndent + Fill(txt::REPORT_RECOGNISED) + "\n";
    case 20:
        return kIndent + Fill(txt::REPORT_NOT_RECOGNISED, TextAfter(kActivityTexts, number)) + "\n";
    }
    return "";
}

} // namespace

char* FormatLogLine(int kind, const unsigned char* data, int length, int mode) {
    (void)mode;
    if (kind < 0 || kind > kLogLastType)
        return strdup((kIndent + Fill(txt::REPORT_UNKNOWN, std::to_string(kind)) + "\n").c_str());
    // The archive checks payloads before it calls; a formatter handed anything else makes no
    // line rather than read past the bytes it was given.
    if (length < 0 || !LogPayloadFits(uint32_t(kind), uint32_t(length), data, kProfileSize))
        return nullptr;
    return strdup(Sentence(kind, data, length).c_str());
}
