/*
 * Checks TIniFile on texts held in memory: the constructor takes the whole text, ReadString and
 * ReadSection look entries up, WriteString and DeleteKey change it, and Text gives back the
 * result. The expected results are whole texts compared byte for byte, so a change that also
 * touched comments, blank lines, key spelling or line ends would fail. Names match without regard
 * to case throughout, and repeated sections count as one. The last test ties writing and deleting
 * together as exact opposites.
 */
#include "ini_file.h"

#include <gtest/gtest.h>

namespace {

// A launcher list as another installer might have left it.
const char kList[] = "; Programmi del lanciatore\n"
                     "[Impostazioni]\n"
                     "Colore=blu\n"
                     "\n"
                     "[Esegui]\n"
                     "; giochi\n"
                     "Tangram = C:\\Giochi\\tangram.exe\n"
                     "Abaco=\"C:\\Giochi\\abaco.exe\"\n"
                     "\n"
                     "[Altro]\n"
                     "Chiave=valore\n";

// An expected value of "(none)" means that the lookup must fail, since that is the default handed
// to ReadString.
struct ReadCase {
    const char* section;
    const char* key;
    const char* expected;
};

TEST(IniFile, ReadsLikeTheProfileFunctions) {
    TIniFile ini(kList);
    const ReadCase cases[] = {
        {"Esegui", "Tangram", "C:\\Giochi\\tangram.exe"}, // blanks around '=' ignored
        {"ESEGUI", "tangram", "C:\\Giochi\\tangram.exe"}, // names without regard to case
        {"Esegui", "Abaco", "C:\\Giochi\\abaco.exe"},     // matching quotes dropped
        {"Esegui", "Colore", "(none)"},                   // key of another section
        {"Esegui", "; giochi", "(none)"},                 // a comment is no key
        {"Mancante", "Chiave", "(none)"},                 // missing section
        {"Altro", "Chiave", "valore"},
    };
    for (const ReadCase& c : cases)
        EXPECT_EQ(ini.ReadString(c.section, c.key, "(none)"), c.expected)
            << c.section << "/" << c.key;
}

TEST(IniFile, ReadsCrLfFilesAndIgnoresAByteOrderMark) {
    // The escape \xBF ends at '[' because that is no hex digit; a section name starting with a to
    // f directly after it would be swallowed.
    TIniFile ini("\xEF\xBB\xBF[Tiebind]\r\nAppName=Meridane\r\nExeName=$\\mero\r\n");
    EXPECT_EQ(ini.ReadString("Tiebind", "AppName"), "Meridane");
    EXPECT_EQ(ini.ReadString("Tiebind", "ExeName"), "$\\mero");
}

TEST(IniFile, TwoOccurrencesOfASectionReadAsOneInFileOrder) {
    TIniFile ini("[Esegui]\nA=1\nB=2\n[Altro]\nC=3\n[esegui]\nB=20\nD=4\n");
    // B stands in both occurrences: a single read takes the first, 2, while ReadSection below
    // lists 2 and 20.
    EXPECT_EQ(ini.ReadString("Esegui", "B"), "2");
    EXPECT_EQ(ini.ReadString("Esegui", "D"), "4");
    std::vector<std::pair<std::string, std::string>> expected = {
        {"A", "1"}, {"B", "2"}, {"B", "20"}, {"D", "4"}};
    EXPECT_EQ(ini.ReadSection("Esegui"), expected);
}

TEST(IniFile, UnchangedFileWritesBackByteForByte) {
    const char* texts[] = {kList,  "[A]\r\nx = 1\r\n\r\n; c\r\n", "[A]\nx=1", "",
                           "\n\n", "junk without equals\n"};
    for (const char* text : texts)
        EXPECT_EQ(TIniFile(text).Text(), text);
}

TEST(IniFile, WriteReplacesOnlyTheValueOfAnExistingKey) {
    TIniFile ini(kList);
    ASSERT_TRUE(ini.WriteString("esegui", "TANGRAM", "D:\\tangram.exe"));
    std::string expected = kList;
    // 21 is the length of the old path, so the blanks around '=' and the line end stay in the
    // expected text.
    expected.replace(expected.find("C:\\Giochi\\tangram.exe"), 21, "D:\\tangram.exe");
    EXPECT_EQ(ini.Text(), expected); // key spelling and blanks kept
}

TEST(IniFile, WriteAppendsAfterTheLastEntryOfTheSection) {
    TIniFile ini(kList);
    ASSERT_TRUE(ini.WriteString("Esegui", "Meridane", "/giochi/mero"));
    std::string expected = kList;
    // The match starts at the line end of the Abaco entry; one further is the start of the blank
    // line, so the new entry goes before that blank line and not after it.
    expected.insert(expected.find("\n\n[Altro]") + 1, "Meridane=/giochi/mero\n");
    EXPECT_EQ(ini.Text(), expected);
}

TEST(IniFile, WriteCreatesTheSectionAndKeepsTheFilesLineEnds) {
    struct Case {
        const char* before;
        const char* after;
    } cases[] = {
        {"", "[Esegui]\nM=x\n"},
        {"[Altro]\r\nC=1\r\n", "[Altro]\r\nC=1\r\n[Esegui]\r\nM=x\r\n"},
        {"[Altro]\nC=1", "[Altro]\nC=1\n[Esegui]\nM=x"},
        {"[Esegui]\r\n", "[Esegui]\r\nM=x\r\n"},
        {"[Esegui]\r\nA=1", "[Esegui]\r\nA=1\r\nM=x"},
    };
    // A text without a final line end gets one before the added line, and the added line then ends
    // without one. An empty text has no style to follow and gets "\n".
    for (const Case& c : cases) {
        TIniFile ini(c.before);
        ASSERT_TRUE(ini.WriteString("Esegui", "M", "x"));
        EXPECT_EQ(ini.Text(), c.after) << "from: " << c.before;
    }
}

TEST(IniFile, WriteRefusesKeysThatCouldNotBeReadBack) {
    // Stored as they are, these would read back as something else: "a=b" as key a, "[Esegui]" as a
    // section, ";nota" as a comment, " Meridane" without its blank, and the last as two lines.
    const char* keys[] = {"", "a=b", "[Esegui]", ";nota", " Meridane", "Meri\ndane"};
    for (const char* key : keys) {
        TIniFile ini(kList);
        EXPECT_FALSE(ini.WriteString("Esegui", key, "x")) << key;
        EXPECT_EQ(ini.Text(), kList);
    }
    TIniFile ini(kList);
    // The value would turn into a second entry, B=c.
    EXPECT_FALSE(ini.WriteString("Esegui", "Meridane", "a\r\nB=c"));
    EXPECT_EQ(ini.Text(), kList);
}

TEST(IniFile, DeleteKeyRemovesEveryMatchAndNothingElse) {
    TIniFile ini("[Esegui]\r\nA=1\r\nMERIDANE = vecchio\r\n; nota\r\nB=2\r\n"
                 "[Altro]\r\nMeridane=resta\r\n"
                 "[esegui]\r\nmeridane=3\r\nC=4\r\n");
    // The count covers both occurrences of the section, MERIDANE and meridane; the entry under
    // [Altro] is not among them.
    EXPECT_EQ(ini.DeleteKey("Esegui", "Meridane"), 2);
    EXPECT_EQ(
        ini.Text(),
        "[Esegui]\r\nA=1\r\n; nota\r\nB=2\r\n[Altro]\r\nMeridane=resta\r\n[esegui]\r\nC=4\r\n");
    EXPECT_EQ(ini.DeleteKey("Esegui", "Meridane"), 0);
}

// Writing a new key and deleting it again gives back the very same bytes.
TEST(IniFile, WriteThenDeleteRestoresTheText) {
    const char* texts[] = {
        kList,
        "[Esegui]\r\nA=1\r\n\r\n[Altro]\r\nB=2\r\n",
        "[Esegui]\nA=1", // no line end at the end
        "[Esegui]\n",    // empty section
        "[Esegui]\nA=1\n[X]\n[Esegui]\nB=2\n",
    };
    for (const char* text : texts) {
        TIniFile ini(text);
        ASSERT_TRUE(ini.WriteString("Esegui", "Meridane", "/giochi/mero"));
        EXPECT_NE(ini.Text(), text);
        // For "[Esegui]\nA=1" the write had to add a line end after A=1, so the deletion has to
        // take that one away too.
        EXPECT_EQ(ini.DeleteKey("Esegui", "meridane"), 1);
        EXPECT_EQ(ini.Text(), text);
    }
}

} // namespace
