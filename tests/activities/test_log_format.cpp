// The report sentences against a hand-written table, over a string table of its own so
// that every line is known exactly whatever the program's Italian texts say.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "activities/game/log_format.h"
#include "data/le.h"
#include "data/profile.h"
#include "data/strings.h"

namespace {

// A string table block of the texts (section, index) -> text.
std::vector<unsigned char> TextBlock(const std::map<std::pair<int, int>, std::string>& texts) {
    // The block holds a count, then one 8-byte entry per text, then the texts. Sizing the whole
    // entry area first fixes where the texts begin: at byte 12 for one text, at byte 20 for two.
    std::vector<unsigned char> b(4 + 8 * texts.size());
    WriteU32LE(&b[0], uint32_t(texts.size()));
    // An index rather than a pointer, because appending the texts can move the vector's storage.
    size_t entry = 4;
    for (const auto& [key, text] : texts) {
        // The section fills the high 16 bits and the index the low ones: (10, 192) becomes
        // 0x000A00C0. The map is sorted by section, then index, so the entries come out in
        // ascending key order.
        WriteU32LE(&b[entry], uint32_t(key.first << 16 | key.second));
        // Has to come before the text is appended: at this point the size of the block is the
        // offset where that text will start.
        WriteU32LE(&b[entry + 4], uint32_t(b.size()));
        b.insert(b.end(), text.begin(), text.end());
        b.push_back(0);
        entry += 8;
    }
    return b;
}

// Swaps the global string table for a small one during each test, and builds payloads in the byte
// layouts the log formatter reads.
class LogFormatTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Class n takes its name from (4, 49 + n), so class 3 reads "~3~rd"; the expected lines
        // show it without the "~" marks, as "3rd".
        std::map<std::pair<int, int>, std::string> texts = {
            {{4, 50}, "~1~st"},        {{4, 51}, "~2~nd"},           {{4, 52}, "~3~rd"},
            {{4, 53}, "~4~th"},        {{4, 54}, "~5~th"},           {{10, 1}, "Hello"},
            {{10, 192}, "rectangles"}, {{10, 323}, "parallelogram"}, {{11, 12}, "Sailing boat"},
        };
        // The position in this array is the text's index in section 12, so the order matters. "@"
        // is where the value goes. Counts have separate texts for 0, 1 and the rest, and the last
        // text ends in "%s" to show that a text is not itself used as a printf format.
        const char* report[] = {"LEFT.",          "GAME OF @",
                                "AT @.",          "CLASS @.",
                                "LEVEL @.",       "EDGES.",
                                "NO EDGES.",      "WHOLE.",
                                "DECIMAL.",       "STAGE OF @.",
                                "FIRST 0.",       "FIRST 1.",
                                "FIRST @.",       "SECOND 0.",
                                "SECOND 1.",      "SECOND @.",
                                "STAGE DONE.",    "SEARCH @.",
                                "ERRORS 0.",      "ERRORS 1.",
                                "ERRORS @.",      "FOUND 0.",
                                "FOUND 1.",       "FOUND @.",
                                "ALL FOUND.",     "PUZZLE <@>.",
                                "PUZZLE DONE.",   "PERIMETER @.",
                                "AREA @.",        "FREE @.",
                                "RIGHT @.",       "WRONG @.",
                                "RECOGNISED.",    "NOT RECOGNISED <@>",
                                "UNKNOWN @ 100%s"};
        // The bound has to match the length of report: a larger one would read past its end, a
        // smaller one would leave the last sentences out of the table.
        for (int i = 0; i < 35; ++i)
            texts[{12, i}] = report[i];
        // The week starts at Sunday: 15/12/2026 is a Tuesday, day 2, so its name is the text (12,
        // 42).
        const char* days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
        for (int i = 0; i < 7; ++i)
            texts[{12, 40 + i}] = days[i];
        // Months count from 0 here, so December is the text (12, 61).
        const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
        for (int i = 0; i < 12; ++i)
            texts[{12, 50 + i}] = months[i];
        const std::vector<unsigned char> block = TextBlock(texts);
        // Kept before the global is replaced, so that TearDown can put it back for the tests that
        // follow.
        saved = theStrings;
        theStrings = LoadTextBlock(block.data(), block.size());
        // A fatal failure here skips the test body, but TearDown still runs; freeing a null table
        // does nothing.
        ASSERT_NE(theStrings, nullptr);
    }
    void TearDown() override {
        free(theStrings);
        theStrings = saved;
    }

    // A negative number is stored as its two's complement: -5 becomes the bytes FB FF FF FF.
    static std::vector<unsigned char> Number(int n) {
        std::vector<unsigned char> b(4);
        WriteU32LE(b.data(), uint32_t(n));
        return b;
    }
    // Pads with zeros up to the size, or cuts a longer text. A text that fills the size exactly
    // gets no closing zero, which the refusal cases rely on.
    static std::vector<unsigned char> Text(const std::string& s, size_t size) {
        std::vector<unsigned char> b(s.begin(), s.end());
        b.resize(size, 0);
        return b;
    }
    // Starts from the default profile and changes only the fields the cases vary, then serialises
    // it with the program's own writer, so the payload has the real layout and length.
    static std::vector<unsigned char> Profile(int schoolClass, int level, bool exercises,
                                              bool freeDrawing, bool decimal, bool edges) {
        ProfileRecord p = DefaultProfile();
        p.schoolClass = schoolClass;
        p.levelChoice = level;
        p.topicFlags[1] = exercises;
        p.topicFlags[2] = freeDrawing;
        p.decimalMeasures = decimal;
        p.puzzleTargetEdges = edges;
        std::vector<unsigned char> b(kProfileSize);
        ProfileToBytes(p, b.data());
        return b;
    }
    // The line, or "(none)" for a formatter that refuses the payload.
    static std::string Line(int kind, const std::vector<unsigned char>& payload) {
        // The returned line belongs to the caller, so it is copied into a string and then released
        // with free().
        char* line = FormatLogLine(kind, payload.data(), int(payload.size()), 0);
        if (!line) return "(none)";
        std::string s = line;
        free(line);
        return s;
    }

    // The table that was in place before SetUp.
    char* saved = nullptr;
};

TEST_F(LogFormatTest, EveryRecordTypeGivesItsLine) {
    const std::vector<unsigned char> none;
    // Among the rules pinned here: an hour loses its leading zero, minutes keep theirs and seconds
    // are dropped; the level and edges lines appear for class 3 only; in classes 4 and 5 the whole
    // or decimal line needs one of the two topic flags, and level 3 goes without it.
    struct Case {
        int kind;
        std::vector<unsigned char> payload;
        const char* line;
    } cases[] = {
        {0, none, "   LEFT.\n"},
        {1, Text("15/12/2026", 11), "\nGAME OF Tue 15 Dec 2026\n"},
        {1, Text("29/02/2024", 11), "\nGAME OF Thu 29 Feb 2024\n"},
        {1, Text("01/01/2000", 11), "\nGAME OF Sat 1 Jan 2000\n"},
        {1, Text("someday", 11), "\nGAME OF someday\n"}, // not a date: as stored
        {2, Text("09:05:07", 9), "   AT 9:05.\n"},
        {2, Text("23:59:59", 9), "   AT 23:59.\n"},
        {3, Profile(3, 2, true, true, false, true), "   CLASS 3rd.\n   LEVEL 2.\n   EDGES.\n"},
        {3, Profile(3, 1, true, true, false, false), "   CLASS 3rd.\n   LEVEL 1.\n   NO EDGES.\n"},
        {3, Profile(1, 1, true, true, true, true), "   CLASS 1st.\n"},
        {3, Profile(2, 1, true, true, true, true), "   CLASS 2nd.\n"},
        {3, Profile(4, 1, false, false, true, true), "   CLASS 4th.\n"},
        {3, Profile(5, 3, false, true, true, true), "   CLASS 5th.\n"},
        {3, Profile(5, 2, false, true, true, true), "   CLASS 5th.\n   DECIMAL.\n"},
        {3, Profile(4, 1, true, false, false, true), "   CLASS 4th.\n   WHOLE.\n"},
        {4, Number(8), "   STAGE OF 8.\n"},
        {5, Number(0), "   FIRST 0.\n"},
        {5, Number(1), "   FIRST 1.\n"},
        {5, Number(2), "   FIRST 2.\n"},
        {6, Number(1), "   SECOND 1.\n"},
        {6, Number(3), "   SECOND 3.\n"},
        {7, none, "   STAGE DONE.\n"},
        {8, Number(3), "   SEARCH rectangles.\n"},
        {9, Number(4), "   ERRORS 4.\n"},
        {9, Number(0), "   ERRORS 0.\n"},
        {10, Number(6), "   FOUND 6.\n"},
        {10, Number(1), "   FOUND 1.\n"},
        {11, none, "   ALL FOUND.\n"},
        {12, Number(12), "   PUZZLE <Sailing boat>.\n"},
        {13, none, "   PUZZLE DONE.\n"},
        {14, Number(3), "   PERIMETER parallelogram.\n"},
        {15, Number(3), "   AREA parallelogram.\n"},
        {16, Number(3), "   FREE parallelogram.\n"},
        {17, Text("12,5", 11), "   RIGHT 12,5.\n"},
        {17, Text(" 12.50", 11), "   RIGHT 12,50.\n"}, // as the designer stores it
        {18, Text("7", 11), "   WRONG 7.\n"},
        {19, none, "   RECOGNISED.\n"},
        {20, Number(1), "   NOT RECOGNISED <Hello>\n"},
        // A "%" in a text is put down as it stands.
        {21, none, "   UNKNOWN 21 100%s\n"},
        {-1, Number(1), "   UNKNOWN -1 100%s\n"},
    };
    // EXPECT rather than ASSERT, so one wrong line does not hide the results of the cases after
    // it.
    for (const Case& c : cases)
        EXPECT_EQ(Line(c.kind, c.payload), c.line) << "type " << c.kind;
}

TEST_F(LogFormatTest, PayloadsThatDoNotSuitTheirTypeMakeNoLine) {
    // A refused payload gives "(none)", while a well-formed one with an absurd value still gives a
    // line. The huge class leaves its name empty instead of showing the number, and still counts
    // as above class 3, hence the decimal line.
    struct Case {
        int kind;
        std::vector<unsigned char> payload;
        const char* line;
    } cases[] = {
        {4, {1, 2}, "(none)"},                               // a number cut short
        {1, Text("15/12/2026!", 11), "(none)"},              // a date without its zero
        {17, std::vector<unsigned char>(11, '9'), "(none)"}, // an answer without its zero
        {3, Number(3), "(none)"},                            // a profile cut short
        {0, Number(3), "(none)"},                            // bytes where none belong
        // Stored numbers far outside the tables name no text, and never wrap around: the
        // number stands for the name.
        {8, Number(0x7FFFFFFF), "   SEARCH 2147483647.\n"},
        {12, Number(-5), "   PUZZLE <-5>.\n"},
        {3, Profile(0x7FFFFFFF, 1, true, true, true, true), "   CLASS .\n   DECIMAL.\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Line(c.kind, c.payload), c.line) << "type " << c.kind;
}

} // namespace
