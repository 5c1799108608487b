// Bytes of a file turned into the reader's lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/dstring.h"
#include "help/page_text.h"

namespace {

std::vector<std::string> Split(const std::string& bytes) {
    TStringList lines;
    SplitPageLines(bytes, lines);
    std::vector<std::string> out;
    for (TElement* e = lines.first; e; e = e->next)
        out.push_back(static_cast<dstring*>(e)->Text());
    return out;
}

TEST(PageText, LineEndsOfEveryKindAndNoExtraLineAtTheEnd) {
    EXPECT_EQ(Split("a\r\nb\nc\rd"), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(Split("a\n\nb\n"), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(Split(""), (std::vector<std::string>{}));
}

TEST(PageText, ControlCharactersAndZeroBytesReadAsBlanks) {
    EXPECT_EQ(Split(std::string("a\0b\tc\x1b", 6)), (std::vector<std::string>{"a b c "}));
}

TEST(PageText, Utf8BecomesLatin1AndLatin1StaysAsItIs) {
    struct Case {
        std::string in, out;
    };
    const Case cases[] = {
        {"citt\xc3\xa0 \xc3\x88", "citt\xe0 \xc8"}, // UTF-8 accents
        {"citt\xe0", "citt\xe0"},                   // already Latin-1
        {"\xe2\x82\xac 5", "? 5"},                  // beyond Latin-1
        {"\xc3\xa0\xe0", "\xc3\xa0\xe0"},           // not UTF-8 as a whole: kept
        {"\xc0\xaf", "\xc0\xaf"},                   // an overlong form is no UTF-8
        {"\xc3\xa8 \xc3", "\xc3\xa8 \xc3"},         // a whole file ending in half a sequence
    };
    for (const Case& c : cases)
        EXPECT_EQ(Split(c.in), (std::vector<std::string>{c.out})) << c.in;
    // The start of a longer file may end in half a sequence: it is dropped.
    TStringList lines;
    SplitPageLines("\xc3\xa8 \xc3", lines, true);
    EXPECT_STREQ(static_cast<dstring*>(lines.first)->Text(), "\xe8 ");
}

TEST(PageText, Utf16WithItsMarkAndAUtf8MarkAreRead) {
    const std::string le("\xFF\xFE"
                         "a\0\xE8\0\n\0\xAC\x20"
                         "b\0",
                         12);
    EXPECT_EQ(Split(le), (std::vector<std::string>{"a\xe8", "?b"}));
    const std::string be("\xFE\xFF\0a\xD8\x3D\xDE\x00\0z", 10); // a, a pair, z
    EXPECT_EQ(Split(be), (std::vector<std::string>{"a?z"}));
    EXPECT_EQ(Split("\xEF\xBB\xBF"
                    "citt\xc3\xa0"),
              (std::vector<std::string>{"citt\xe0"}));
}

TEST(PageText, ALongLineIsSplitIntoPiecesTheReaderCanHold) {
    const auto lines = Split(std::string(2500, 'x'));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].size(), kMaxPageLine);
    EXPECT_EQ(lines[2].size(), 2500 - 2 * kMaxPageLine);
}

} // namespace
