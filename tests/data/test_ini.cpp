/*
 * Exercises ini lookups through real files in a temporary folder. IniLookup tells a missing key
 * (no value) from an empty one (""), and the first table pins its rules for case, blanks, comments
 * and long lines. IniGetString puts a default in place of both, which the later tests check along
 * with paths that cannot be read.
 */
#include "data/ini.h"

#include "tempdir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The text is a std::string because some cases hold NUL bytes or are built at run time. A null
// expected means no such key, while "" means the key is there with nothing after the =.
struct IniCase {
    const char* name;
    std::string text;
    const char* section;
    const char* key;
    const char* expected; // null: not found
};

// A string literal with its embedded NUL bytes.
template <size_t N> std::string Bytes(const char (&s)[N]) {
    // N counts the literal's closing NUL, hence N - 1. Building from the pointer alone would stop
    // at the first embedded NUL and lose the rest of the case.
    return std::string(s, N - 1);
}

} // namespace

TEST(Ini, LookupTable) {
    std::string longComment = "AUDIO=1 ;" + std::string(5000, 'c') + "\n";
    // The [x] sits inside a line, so it must not end [global], and FULLSCREEN on the next line
    // still counts.
    std::string longLineWithHeaderInside =
        "[global]\n" + std::string(1500, 'k') + "[x]\nFULLSCREEN=1\n";
    // A reader taking 1023 characters at a time would start its second piece exactly at
    // FULLSCREEN=2 and return 2. The right answer is 1, from the next real line.
    std::string longKeyTail =
        "[global]\n" + std::string(1023, 'z') + "FULLSCREEN=2\nFULLSCREEN=1\n";
    const IniCase cases[] = {
        {"header and key differ in case", "[Global]\nfullscreen=0\n", "global", "FULLSCREEN", "0"},
        {"blanks around = make another key", "[Global]\nFULLSCREEN = 0\n", "global", "FULLSCREEN",
         nullptr},
        {"the value keeps its blanks", "[g]\nk= v \n", "g", "k", " v"},
        {"key after the next header", "[global]\nA=1\n[other]\nAUDIO=1\n", "global", "AUDIO",
         nullptr},
        {"duplicate key: the first wins", "[global]\nAUDIO=1\nAUDIO=0\n", "global", "AUDIO", "1"},
        {"a wanted section after others", "[a]\nX=1\n[b]\nX=2\n", "B", "x", "2"},
        {"unnamed section only before the first header", "X=1\n[a]\nY=2\n", "", "X", "1"},
        {"unnamed section ends at a header", "X=1\n[a]\nY=2\n", nullptr, "Y", nullptr},
        {"comment after the value", "[global]\nAUDIO=1 ; sound on\n", "global", "AUDIO", "1"},
        {"tab before the comment", "[global]\nAUDIO=1\t;x\n", "global", "AUDIO", "1"},
        {"commented-out key", "[global]\n;AUDIO=1\n", "global", "AUDIO", nullptr},
        {"header with a comment", "[global] ; main\nAUDIO=1\n", "global", "AUDIO", "1"},
        {"CR LF line ends", "[global]\r\nAUDIO=1\r\nJOY=0\r\n", "global", "AUDIO", "1"},
        {"empty value", "[global]\nAUDIO=\n", "global", "AUDIO", ""},
        {"value holding =", "[g]\nk=a=b\n", "g", "k", "a=b"},
        {"no final line end", "[g]\nk=v", "g", "k", "v"},
        {"5000-character comment", "[global]\n" + longComment, "global", "AUDIO", "1"},
        {"the tail of a long line is not a line", longLineWithHeaderInside, "global", "FULLSCREEN",
         "1"},
        {"the tail of a 1023+ line is not a key", longKeyTail, "global", "FULLSCREEN", "1"},
        {"garbage bytes", Bytes("\x01\xff\x00[g]\n\x80=\x90\n[g]\nk=v\n"), "g", "k", "v"},
        {"NUL inside a line ends its text", Bytes("[g]\nk=v\0junk\n"), "g", "k", "v"},
        {"empty file", "", "g", "k", nullptr},
    };
    TempDir dir;
    for (const IniCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = dir.Write("t.ini", c.text);
        std::optional<std::string> v = IniLookup(path.c_str(), c.section, c.key);
        if (c.expected) {
            ASSERT_TRUE(v.has_value());
            EXPECT_EQ(*v, c.expected);
        } else {
            // The message is built only when the check fails, so *v is not read from an empty
            // optional.
            EXPECT_FALSE(v.has_value()) << "found [" << *v << "]";
        }
    }
}

TEST(Ini, GetStringFallsBackToDefault) {
    TempDir dir;
    // JOY is 1 here but is asked for with the default "0", so a result of "0" shows that the
    // default was used.
    std::string path = dir.Write("config.ini", "[global]\nfullscreen=0\nAUDIO=\nJOY = 1\n");
    EXPECT_EQ(IniGetString(path.c_str(), "global", "FULLSCREEN", "1"), "0");
    EXPECT_EQ(IniGetString(path.c_str(), "global", "AUDIO", "1"), "1");   // empty value
    EXPECT_EQ(IniGetString(path.c_str(), "global", "JOY", "0"), "0");     // blanks
    EXPECT_EQ(IniGetString(path.c_str(), "global", "DIRECTX", "1"), "1"); // missing key
    EXPECT_EQ(IniGetString(path.c_str(), "nosuch", "AUDIO", "d"), "d");   // missing section
    EXPECT_EQ(IniGetString(dir.File("missing.ini").c_str(), "global", "AUDIO", "1"), "1");
    // A null default has to become an empty string, since a std::string cannot be built from a
    // null pointer.
    EXPECT_EQ(IniGetString(path.c_str(), "global", "DIRECTX", nullptr), "");
}

TEST(Ini, UnreadableFileGivesNothing) {
    TempDir dir;
    // A folder in place of the file cannot be read as one, whoever runs the test.
    std::string folder = dir.File("config.ini");
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    EXPECT_FALSE(IniLookup(folder.c_str(), "global", "AUDIO").has_value());
    EXPECT_EQ(IniGetString(folder.c_str(), "global", "AUDIO", "1"), "1");
    EXPECT_FALSE(IniLookup(nullptr, "global", "AUDIO").has_value());
    EXPECT_FALSE(IniLookup(folder.c_str(), "global", nullptr).has_value());
}

TEST(Ini, FileWithoutReadPermissionGivesNothing) {
    TempDir dir;
    std::string locked = dir.Write("locked.ini", "[global]\nAUDIO=0\n");
    chmod(locked.c_str(), 0);
    // A process with root's rights reads files whatever their mode; the chmod would then change
    // nothing and the lookup would return "0".
    if (access(locked.c_str(), R_OK) == 0)
        GTEST_SKIP() << "running with rights that read any file: permission case not testable";
    EXPECT_EQ(IniGetString(locked.c_str(), "global", "AUDIO", "1"), "1");
}
