// The speech balloon: how its text is broken into lines, and what it draws.
#include "harness/screen_fixture.h"

#include "activities/game/balloon.h"
#include "gfx/font.h"

namespace {

const char* kSans = "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf";

class BalloonTest : public ScreenTest {
  protected:
    // The base fixture runs first because it provides the screen `s` used below. If the font file
    // cannot be opened, the assertion ends the set-up before a null font reaches the screen.
    void SetUp() override {
        ScreenTest::SetUp();
        font = OpenFontFile(kSans, 16);
        ASSERT_NE(font, nullptr);
        s->SetFont(font);
        // Colour 22 is the background: the drawing tests take a pixel still in it as untouched.
        s->ClearScreen(s->MapColor(22));
    }
    void TearDown() override {
        // The screen lets go of the font before it is freed, so it is not left pointing at
        // released memory.
        s->SetFont(nullptr);
        FreeFont(font);
        ScreenTest::TearDown();
    }
    std::vector<std::string> Lines(const char* text, int boxWidth) {
        return BalloonLines(font, text, boxWidth, 640);
    }
    TFont* font = nullptr;
};

TEST_F(BalloonTest, AShortTextIsOneUpperCaseLine) {
    // "~" only switches the colour and "_" shows as a blank; accented letters stay as they are.
    EXPECT_EQ(Lines("ciao, ~tu~_e_io! \xe8", 560),
              (std::vector<std::string>{"CIAO, TU E IO! \xe8"}));
}

TEST_F(BalloonTest, ALongTextIsCutIntoLinesOfAboutEqualLength) {
    const char* text = "Oh no, sono cadute tutte! Mettiamole in ordine insieme, una alla volta.";
    const std::vector<std::string> lines = Lines(text, 360);
    // With a single line the comparison of lengths below would hold trivially.
    ASSERT_GE(lines.size(), 2u);
    size_t shortest = 1000, longest = 0, total = 0;
    for (const std::string& l : lines) {
        // The text must leave 40 pixels of the box free, so a box of 360 allows lines up to 320.
        EXPECT_LE(TextWidth(font, l.c_str()), 360 - 40) << l;
        EXPECT_NE(l.front(), ' ');
        EXPECT_NE(l.back(), ' ');
        shortest = std::min(shortest, l.size());
        longest = std::max(longest, l.size());
        // Counts the blank lost at each cut. The last line has none, hence the `- 1` below: lines
        // of 35 and 35 characters would give 36 + 36 - 1 = 71.
        total += l.size() + 1;
    }
    EXPECT_EQ(total - 1, std::string(text).size()); // every character, one blank per cut
    EXPECT_LE(longest - shortest, 12u);
}

TEST_F(BalloonTest, NoLineEndsAtANonBreakingBlankAndAWordTooWideStaysWhole) {
    // Both sides are true for a line with neither word and false for one with the joined pair. A
    // line holding just one of the two makes them differ and fails.
    for (const std::string& l : Lines("uno due tre quattro_cinque sei sette otto nove", 200))
        EXPECT_EQ(l.find("QUATTRO CINQUE") == std::string::npos,
                  l.find("QUATTRO") == std::string::npos && l.find("CINQUE") == std::string::npos)
            << l;
    const std::vector<std::string> lines = Lines("a parallelogrammaparallelogramma b", 120);
    bool whole = false;
    for (const std::string& l : lines)
        whole = whole || l.find("PARALLELOGRAMMAPARALLELOGRAMMA") != std::string::npos;
    EXPECT_TRUE(whole);
}

TEST_F(BalloonTest, AnEmptyTextDrawsNothing) {
    DrawBalloon(100, 300, 40, 40, 600, 200, "", 0);
    DrawBalloon(100, 300, 40, 40, 600, 200, nullptr, 0);
    // The corners are inclusive, so the count covers the whole screen and a single drawn pixel
    // would fail it.
    EXPECT_EQ(CountPixels(0, 0, 639, 479, s->MapColor(22)), 640 * 480);
}

TEST_F(BalloonTest, ABalloonIsAWhiteBoxWithTheHighlightedWordInBlueAndATailToTheTip) {
    DrawBalloon(120, 260, 40, 40, 600, 200, "Trova i ~triangoli~ nascosti!", 0);
    const Uint32 white = s->MapColor(15), ink = s->MapColor(0), blue = s->MapColor(21);
    // Centred on the box; the fill dominates it.
    EXPECT_EQ(s->GetPixel(320, 120 - 20), white);
    // These counts are loose lower bounds, so they do not depend on the exact shapes of the
    // letters.
    EXPECT_GT(CountPixels(40, 40, 600, 200, white), 10000);
    EXPECT_GT(CountPixels(40, 40, 600, 200, blue), 20);
    EXPECT_GT(CountPixels(40, 40, 600, 200, ink), 200);
    // The tail leaves the bottom edge and ends at the tip.
    EXPECT_EQ(s->GetPixel(120, 260), ink);
    EXPECT_EQ(s->GetPixel(120, 262), s->MapColor(22));
    EXPECT_EQ(s->GetPixel(250, 175), white); // inside the tail near its base
}

TEST_F(BalloonTest, StyleBitsPutTheTailOnTheLeftOrTheRight) {
    struct Case {
        int style, tipX, tipY;
    } cases[] = {{kBalloonTailLeft, 10, 120}, {kBalloonTailRight, 560, 260}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        // Wipes the previous case's balloon, so a changed tip pixel can come only from this one.
        s->ClearScreen(s->MapColor(22));
        DrawBalloon(c.tipX, c.tipY, 200, 80, 440, 160, "Ciao!", c.style | kBalloonSmallRadius);
        const Uint32 tip = s->GetPixel(c.tipX, c.tipY);
        EXPECT_NE(tip, s->MapColor(22));
    }
}

} // namespace
