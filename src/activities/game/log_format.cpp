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

constexpr int kLineBuffer = 1024;

// The texts the lines name by a stored number: the search exercises (10, k + 189), the
// puzzles (11, n), the figures in glossary order (10, 320 + n), any text of the activities
// (10, n), the class names (4, class + 49).
constexpr TextId kSearchNames = txt::SEARCH_TRIANGLES + (-1);
constexpr TextId kPuzzleNames{11, 0};
constexpr TextId kGlossaryNames{txt::WALK_GREETING.section, 320};
constexpr TextId kActivityTexts{txt::WALK_GREETING.section, 0};
constexpr TextId kClassNames = txt::MENU_CLASS_FIRST + (-1);

// The report label k places after "left the game" (section 12, index k).
const char* Report(int k) {
    return GetText(txt::REPORT_LEFT + k);
}

// The text `number` places after base, for a stored number, which may be anything: a place
// outside the table's range gives "".
const char* TextAfter(TextId base, long long number) {
    const long long index = base.index + number;
    if (index < 0 || index > 65535) return "";
    return GetText(base + int(number));
}

// The class name of the main menu without its hotkey marks.
std::string ClassName(int schoolClass) {
    std::string name = TextAfter(kClassNames, schoolClass);
    std::string out;
    for (char c : name)
        if (c != '~') out += c;
    return out;
}

void FormatProfile(char* line, const unsigned char* data, int length) {
    ProfileRecord p;
    if (!ProfileFromBytes(data, size_t(length), &p)) return;
    const std::string name = ClassName(p.schoolClass);
    if (p.schoolClass == 3) {
        snprintf(line, kLineBuffer, "%s: %s\n%s = %d\n%s = %s\n", Report(2), name.c_str(),
                 Report(3), int(p.levelChoice), Report(4), Report(p.puzzleTargetEdges ? 5 : 6));
    } else if (p.schoolClass == 1 || p.schoolClass == 2 ||
               (p.topicFlags[1] == 0 && (p.topicFlags[2] == 0 || p.levelChoice == 3))) {
        snprintf(line, kLineBuffer, "%s: %s\n", Report(2), name.c_str());
    } else {
        snprintf(line, kLineBuffer, "%s: %s\n%s = %s\n", Report(2), name.c_str(), Report(7),
                 Report(p.decimalMeasures ? 9 : 8));
    }
}

} // namespace

char* FormatLogLine(int kind, const unsigned char* data, int length, int mode) {
    (void)mode;
    char line[kLineBuffer] = "";
    if (kind < 0 || kind > kLogLastType) return strdup("UNKNOWN CODE!!!\n");
    // The archive checks payloads before it calls; a formatter handed anything else makes no
    // line rather than read past the bytes it was given.
    if (length < 0 || !LogPayloadFits(uint32_t(kind), uint32_t(length), data, kProfileSize))
        return nullptr;
    const int number = length >= 4 ? int32_t(ReadU32LE(data)) : 0;
    const char* text = reinterpret_cast<const char*>(data); // zero-terminated when a text
    switch (kind) {
    case 0:
        snprintf(line, sizeof line, " - %s\n\n", Report(0));
        break;
    case 1:
        snprintf(line, sizeof line, "%s : %s - ", Report(1), text);
        break;
    case 2:
        snprintf(line, sizeof line, "%s\n", text);
        break;
    case 3:
        FormatProfile(line, data, length);
        break;
    case 4:
        snprintf(line, sizeof line, " - %s %d %s\n", Report(10), number, Report(11));
        break;
    case 5:
        snprintf(line, sizeof line, "      %s = %d\n", Report(12), number);
        break;
    case 6:
        snprintf(line, sizeof line, "      %s = %d\n", Report(13), number);
        break;
    case 7:
    case 11:
    case 13:
        snprintf(line, sizeof line, "      %s\n", Report(14));
        break;
    case 8:
        snprintf(line, sizeof line, " - %s: %s\n", Report(15), TextAfter(kSearchNames, number));
        break;
    case 9:
        snprintf(line, sizeof line, "      %s = %d\n", Report(16), number);
        break;
    case 10:
        snprintf(line, sizeof line, "      %s = %d\n", Report(17), number);
        break;
    case 12:
        snprintf(line, sizeof line, " - %s: %s\n", Report(18), TextAfter(kPuzzleNames, number));
        break;
    case 14:
    case 15:
    case 16:
        snprintf(line, sizeof line, " - %s: %s\n", Report(kind + 5),
                 TextAfter(kGlossaryNames, number));
        break;
    case 17:
    case 18:
        snprintf(line, sizeof line, "      %s = %s\n", Report(kind + 5), text);
        break;
    case 19:
        snprintf(line, sizeof line, "      %s\n", Report(24));
        break;
    case 20:
        snprintf(line, sizeof line, "      %s: \"%s\"\n", Report(25),
                 TextAfter(kActivityTexts, number));
        break;
    }
    return strdup(line);
}
