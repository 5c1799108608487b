// The page reader without a screen: which runs a page makes, in which face and size, and
// where the layout puts them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/dstring.h"
#include "page_metrics.h"

namespace {

struct RunView {
    std::string text, face;
    int size, x, y, width, height;
    Uint32 flags;
    int listNumber;
};

class PageTest : public ::testing::Test {
  protected:
    // Reads the HTML lines and lays them out in an area of the given width (margin 10,
    // list indent 30).
    void Read(const std::vector<std::string>& html, int areaWidth = 400) {
        TStringList lines;
        for (const std::string& l : html)
            lines.Append(new dstring(l.c_str()));
        layout.areaWidth = areaWidth;
        page.ParseHTML(lines, metrics, layout);
        page.LayoutRuns(metrics, layout);
        Collect();
    }
    void ReadPlain(const std::vector<std::string>& text, int areaWidth) {
        TStringList lines;
        for (const std::string& l : text)
            lines.Append(new dstring(l.c_str()));
        layout.areaWidth = areaWidth;
        page.LayoutPlainText(lines, metrics.GetFont("", 0), metrics, layout);
        Collect();
    }
    void Collect() {
        runs.clear();
        for (dHTMLstring* r = page.First(); r; r = THTMLPage::Next(r)) {
            const FakeFace* f = r->font ? FakeMetrics::Face(r->font) : nullptr;
            runs.push_back({r->Chars(), f ? f->face : "(none)", f ? f->size : -1, r->x, r->y,
                            r->width, r->height, r->flags, r->listNumber});
        }
    }
    // The texts of the runs, one string per output line (runs of one y joined by "|").
    std::vector<std::string> Lines() {
        std::vector<std::string> out;
        int y = -1;
        for (const RunView& r : runs) {
            const int bottom = r.y + r.height;
            if (out.empty() || bottom != y)
                out.push_back(r.text);
            else
                out.back() += "|" + r.text;
            y = bottom;
        }
        return out;
    }
    FakeMetrics metrics;
    THTMLLayout layout;
    THTMLPage page;
    std::vector<RunView> runs;
};

TEST_F(PageTest, ABoldWordIsARunOfItsOwnInTheBoldFaceOnTheSameLine) {
    Read({"Hello <b>world</b> again"});
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].face, "arial");
    EXPECT_EQ(runs[1].face, "arialbd");
    EXPECT_EQ(runs[2].face, "arial");
    EXPECT_EQ(runs[1].size, 16);
    // One line: the same top, each run one blank after the previous one.
    EXPECT_EQ(runs[0].y, runs[2].y);
    EXPECT_EQ(runs[0].x, 10);
    EXPECT_EQ(runs[1].x, 10 + 5 * 6 + 6);
    EXPECT_EQ(runs[2].x, runs[1].x + 5 * 6 + 6);
    EXPECT_EQ(runs[0].y, 10); // margin; the line is 20 high and its runs stand on its bottom
}

TEST_F(PageTest, TextThatTouchesATagFollowsItsRunWithoutABlank) {
    Read({"l'<b>area</b>: <i>base</i>,", "<b>x</b>"});
    ASSERT_EQ(runs.size(), 6u);
    EXPECT_EQ(runs[1].x, runs[0].x + 2 * 6); // "l'" + "area"
    EXPECT_EQ(runs[2].x, runs[1].x + 4 * 6); // "area" + ":"
    EXPECT_EQ(runs[3].x, runs[2].x + 6 + 6); // ":" blank "base"
    EXPECT_EQ(runs[4].x, runs[3].x + 4 * 6); // "base" + ","
    EXPECT_EQ(runs[5].x, runs[4].x + 6 + 6); // a line end is a blank
}

TEST_F(PageTest, ItalicAndBoldItalicFacesAndNoStyleSuffixInPreformattedText) {
    Read({"<i>a</i> <b><i>b</i></b>", "<pre><b>c</b></pre>"});
    ASSERT_GE(runs.size(), 3u);
    EXPECT_EQ(runs[0].face, "ariali");
    EXPECT_EQ(runs[1].face, "arialbi");
    // Preformatted text is in the program's default font, bold or not (no file "bd.ttf").
    EXPECT_EQ(runs[2].text, "c");
    EXPECT_EQ(runs[2].face, "");
}

TEST_F(PageTest, ALineEndingInATagEndsTheOutputLineALineEndingInTextDoesNot) {
    Read({"one <b>two</b>", "three", "four", "<i>five</i> six"});
    EXPECT_EQ(Lines(), (std::vector<std::string>{"one|two", "three four|five|six"}));
}

TEST_F(PageTest, OrderedListsNumberTheirItemsWhenEachItemIsClosed) {
    struct Case {
        std::vector<std::string> html;
        std::vector<int> numbers;
    };
    const Case cases[] = {
        {{"<ol>", "<li>uno</li>", "<li>due</li>", "</ol>"}, {1, 2}},
        {{"<ol>", "<li>uno", "<li>due", "</ol>"}, {1, 1}},
        {{"<ul>", "<li>uno</li>", "<li>due</li>", "</ul>"}, {0, 0}},
        // A list inside a list counts on its own; the outer one goes on where it was.
        {{"<ol><li>a</li>", "<ol><li>b</li><li>c</li></ol>", "<li>d</li></ol>"}, {1, 1, 2, 2}},
    };
    for (const Case& c : cases) {
        page.runs.DeleteAll();
        Read(c.html);
        std::vector<int> numbers;
        for (const RunView& r : runs)
            if (r.flags & rfItemStart) numbers.push_back(r.listNumber);
        EXPECT_EQ(numbers, c.numbers) << c.html[1];
    }
}

TEST_F(PageTest, ListItemsAreIndentedPerLevel) {
    Read({"<ul><li>a</li><ul><li>b</li></ul></ul>", "c"});
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].x, 10 + 30);
    EXPECT_EQ(runs[1].x, 10 + 60);
    EXPECT_EQ(runs[2].x, 10);
    EXPECT_TRUE(runs[0].flags & rfInUnorderedList);
    EXPECT_FALSE(runs[2].flags & rfInUnorderedList);
}

TEST_F(PageTest, JustifiedLinesReachTheFullWidthAndTheLastLineStaysLeft) {
    // Width 200: 180 available; eleven words of four letters and a blank = 30 each.
    Read({"<p align=justify>aaaa bbbb cccc dddd eeee ffff gggg hhhh iiii jjjj kkkk</p>"}, 200);
    std::vector<std::vector<RunView>> lines;
    int y = -1;
    for (const RunView& r : runs) {
        if (r.y != y) lines.emplace_back();
        lines.back().push_back(r);
        y = r.y;
    }
    ASSERT_EQ(lines.size(), 2u);
    // First line: six words spread from the margin to the right edge of the available width.
    ASSERT_EQ(lines[0].size(), 6u);
    EXPECT_EQ(lines[0].front().x, 10);
    EXPECT_EQ(lines[0].back().x + lines[0].back().width, 10 + 180);
    // Last line: left-aligned, one blank between the words.
    EXPECT_EQ(lines[1].front().x, 10);
    EXPECT_EQ(lines[1].front().text, "gggg hhhh iiii jjjj kkkk");
}

TEST_F(PageTest, CentredAndRightAlignedLines) {
    Read({"<center>abcd</center><br>", "<p align=right>ab</p>", "<p align=\"center\">x</p>"}, 200);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].x, (200 - 24) / 2);
    EXPECT_EQ(runs[1].x, 200 - 10 - 12);
    EXPECT_EQ(runs[2].x, (200 - 6) / 2);
}

TEST_F(PageTest, TwoBreaksAfterAFinishedLineAddOneEmptyLine) {
    Read({"one<br><br>two"});
    EXPECT_EQ(Lines(), (std::vector<std::string>{"one", "", "two"}));
    EXPECT_EQ(runs[2].y, runs[0].y + 2 * 20);
    runs.clear();
    page.runs.DeleteAll();
    Read({"one<br>two"});
    EXPECT_EQ(Lines(), (std::vector<std::string>{"one", "two"}));
}

TEST_F(PageTest, HeadingsHaveTheirSizeAndHalfALineAboveAndBelow) {
    Read({"<h2>Title</h2>", "text", "<h2>Second</h2>", "end"});
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].size, 20);
    EXPECT_EQ(runs[1].size, 16);
    // The first heading starts the page: no space above it. Heading lines are 24 high.
    EXPECT_EQ(runs[0].y, 10);
    // Half a heading line below the first heading.
    EXPECT_EQ(runs[1].y, 10 + 24 + 12);
    // Half a heading line above the second one, and half below it.
    EXPECT_EQ(runs[2].y, runs[1].y + 20 + 12);
    EXPECT_EQ(runs[3].y, runs[2].y + 24 + 12);
}

TEST_F(PageTest, AWordLongerThanTheLineIsCutAndKeepsAllItsCharacters) {
    const std::string word(100, 'w'); // 600 pixels in an area of 180
    Read({"short " + word + " end"}, 200);
    std::string joined;
    for (const RunView& r : runs) {
        EXPECT_LE(r.x + r.width, 190) << r.text;
        joined += r.text;
    }
    EXPECT_EQ(joined, "short" + word + " end");
    // The long word starts a line of its own rather than being cut after "short".
    EXPECT_EQ(runs[0].text, "short");
    EXPECT_EQ(runs[1].text.size(), 30u);
}

TEST_F(PageTest, WrappedLinesBreakAtTheLastBlankThatFits) {
    Read({"aaa bbb ccc ddd eee"}, 20 + 6 * 10);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"aaa bbb", "ccc ddd", "eee"}));
    EXPECT_TRUE(runs[0].flags & rfWrapped);
}

TEST_F(PageTest, ColoursAreMovedOffTheStandardColourNumbers) {
    Read({"<font color=\"#0000ff\">blue</font> <font color=#ff0000>red</font> black"});
    ASSERT_EQ(runs.size(), 3u);
    // Pure blue is pixel 31 on a 5-6-5 screen, which would read as standard colour 31.
    EXPECT_EQ(page.runs.count, 3);
    const Uint32 blue = runs.size() ? static_cast<dHTMLstring*>(page.runs.first)->colour : 0;
    EXPECT_EQ(blue, metrics.MapRGB(4, 4, 255));
    EXPECT_EQ(static_cast<dHTMLstring*>(page.runs.first->next)->colour, metrics.MapRGB(255, 0, 0));
    EXPECT_EQ(static_cast<dHTMLstring*>(page.runs.last)->colour, 0u);
}

TEST_F(PageTest, TheBodyColourBecomesThePageColour) {
    Read({"<body bgcolor=\"#fffbea\">", "x", "</body>"});
    EXPECT_TRUE(page.hasPageColour);
    EXPECT_EQ(page.pageColour, metrics.MapRGB(255, 251, 234));
}

TEST_F(PageTest, FontFacesAreNamesInTheFontsFolderAndSizesAreClamped) {
    struct Case {
        const char* tag;
        const char* face;
        int size;
    };
    const Case cases[] = {
        {"<font face=\"Comic_Sans-2\" size=12>", "comic_sans-2", 12},
        {"<font face=../../etc/passwd>", "arial", 16},
        {"<font face=\"/etc/passwd\">", "arial", 16},
        {"<font face=a.b>", "arial", 16},
        {"<font face=\"\">", "", 0},
        {"<font face=aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa>", "arial", 16},
        {"<font size=1000>", "arial", 72},
        {"<font size=-5>", "arial", 6},
        {"<font size=99999999999999999999>", "arial", 72},
        {"<font size=x>", "arial", 6},
    };
    for (const Case& c : cases) {
        page.runs.DeleteAll();
        Read({std::string(c.tag) + "t</font>"});
        ASSERT_EQ(runs.size(), 1u) << c.tag;
        EXPECT_EQ(runs[0].face, c.face) << c.tag;
        EXPECT_EQ(runs[0].size, c.size) << c.tag;
    }
    EXPECT_EQ(std::string(CheckedFaceName("arial")), "arial");
    EXPECT_EQ(std::string(CheckedFaceName("ari al")), "arial");
    EXPECT_EQ(std::string(CheckedFaceName("")), "");
}

TEST_F(PageTest, BrokenPagesAreShownAsWellAsTheyCanBe) {
    struct Case {
        std::vector<std::string> html;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {{"text <b"}, {"text"}},                    // a tag never closed
        {{"<b>bold"}, {"bold"}},                    // bold never ended
        {{"</p></ol></h1></font>x"}, {"x"}},        // closings without openings
        {{"a <font", "size=20>b</font>"}, {"a|b"}}, // a tag over two lines
        {{""}, {}},                                 // empty
        {{"<>< >x"}, {"x"}},                        // empty tags
        {{"<unknown attr=1>y</unknown>"}, {"y"}},   // tags outside the subset
    };
    for (const Case& c : cases) {
        page.runs.DeleteAll();
        Read(c.html);
        EXPECT_EQ(Lines(), c.lines) << c.html[0];
    }
    page.runs.DeleteAll();
    Read({"a <font", "size=20>b</font>"});
    EXPECT_EQ(runs[1].size, 20);
}

TEST_F(PageTest, AThousandNestedTagsComeBackToThePageStyle) {
    std::string open, close;
    for (int i = 0; i < 1000; ++i) {
        open += "<font size=" + std::to_string(6 + i % 60) + "><center><ul>";
        close += "</ul></center></font>";
    }
    Read({open + "deep" + close, "after"});
    ASSERT_GE(runs.size(), 2u);
    EXPECT_EQ(runs.back().text, "after");
    EXPECT_EQ(runs.back().size, 16);
    EXPECT_EQ(runs.back().x, 10); // alignment left, no indent
    EXPECT_EQ(runs.back().flags & (rfInUnorderedList | rfInOrderedList), 0u);
}

TEST_F(PageTest, PlainTextWrapsAtBlanksAfterHyphensOrAnywhere) {
    // 10 characters fit (area 80, margins 10).
    ReadPlain({"short", "", "aaaa bbbb cccc", "abcdefg-hijklmn", "0123456789abcdef"}, 80);
    std::vector<std::string> texts;
    for (const RunView& r : runs)
        texts.push_back(r.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"short", "", "aaaa bbbb", "cccc", "abcdefg-",
                                               "hijklmn", "0123456789", "abcdef"}));
    for (size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].x, 10);
        EXPECT_EQ(runs[i].y, 10 + 12 * int(i));
    }
    EXPECT_EQ(page.height, 10 + 12 * int(runs.size()) + 10);
}

TEST_F(PageTest, ThePageHeightCountsEveryLineAndBothMargins) {
    Read({"a<br>", "b<br>", "c"});
    EXPECT_EQ(page.height, 10 + 3 * 20 + 10);
}

} // namespace
