// Raster and TrueType text: glyph bits, alignments, absent characters, damaged fonts.
#include <SDL_ttf.h>

#include "gfx/font.h"
#include "harness/screen_fixture.h"

using Rows = std::vector<std::string>;
using Bytes = std::vector<Uint8>;

namespace {

// Builds small raster fonts in memory, draws strings with them and compares the pixels, the dirty
// rectangle and the measured widths with worked-out values. Helper functions write the header and
// glyph bytes, Use opens them and makes the result current, and the tests then look for pixels in
// the colour of pen 15. Fonts must be detached from the screen before they are freed, and TearDown
// keeps that order. The TrueType tests add one font file to the same fixture and take their
// expected sizes from SDL_ttf.
const char* kSansPath = "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf";

// Low byte first: 0x1234 is stored as 34 12, and bits above 16 are dropped. A write past the end
// grows the buffer, with zeros in any gap.
void Put16(Bytes& b, size_t at, unsigned v) {
    if (b.size() < at + 2) b.resize(at + 2);
    b[at] = Uint8(v);
    b[at + 1] = Uint8(v >> 8);
}

// Fixed-width font: glyphs[i] holds height rows of bytesPerRow bytes for code first + i.
Bytes FixedFont(int first, int width, int bytesPerRow, int height,
                const std::vector<Bytes>& glyphs) {
    // The glyph rows start right behind these 14 bytes. Bytes 2 to 5 keep their zeros, and the
    // width is stored twice, at 11 and 13.
    Bytes b(14);
    Put16(b, 0, kRasterFontMagic);
    b[6] = 0;
    b[7] = Uint8(first);
    Put16(b, 8, unsigned(glyphs.size()));
    b[10] = Uint8(height);
    b[11] = Uint8(width);
    b[12] = Uint8(bytesPerRow);
    b[13] = Uint8(width);
    for (const Bytes& g : glyphs)
        b.insert(b.end(), g.begin(), g.end());
    return b;
}

// Proportional font: each glyph is its width byte followed by its rows.
Bytes PropFont(int first, int height, const std::vector<Bytes>& glyphs) {
    const size_t count = glyphs.size();
    // The 12 header bytes are followed by one 16-bit offset per glyph, so two glyphs put the glyph
    // data at byte 16.
    Bytes b(12 + 2 * count);
    Put16(b, 0, kRasterFontMagic);
    b[6] = 1;
    b[7] = Uint8(first);
    Put16(b, 8, unsigned(count));
    b[10] = Uint8(height);
    // Offsets count from the start of the glyph data, not of the font. A first glyph of 5 bytes
    // gives the table 0, 5.
    size_t offset = 0;
    for (size_t i = 0; i < count; ++i) {
        Put16(b, 12 + 2 * i, unsigned(offset));
        offset += glyphs[i].size();
    }
    for (const Bytes& g : glyphs)
        b.insert(b.end(), g.begin(), g.end());
    return b;
}

// "A" and "B", 5 pixels wide and 3 high.
Bytes SmallFixedFont() {
    // The top five bits of each byte are the pixels: 0x70 is .###. and 0x88 is #...#.
    return FixedFont('A', 5, 1, 3, {{0x70, 0x88, 0xF8}, {0xF0, 0x88, 0xF0}});
}

// "A" and "B" as solid blocks 8 wide, 12 high.
Bytes BlockFont() {
    // Solid glyphs make the number of inked pixels equal the area of the text, so a count alone
    // shows misplaced or clipped parts.
    return FixedFont('A', 8, 1, 12, {Bytes(12, 0xFF), Bytes(12, 0xFF)});
}

} // namespace

class TextTest : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        s->SetPen(15);
        // Read back after SetPen, so that pixels are compared with the value the screen really
        // draws with.
        ink = s->pen;
        s->SetTextAlign(kAlignLeft, kAlignTop);
    }
    void TearDown() override {
        // FreeFont leaves the current font alone, so without this the last font would not be
        // freed.
        s->SetFont(nullptr);
        for (TFont* f : fonts)
            FreeFont(f);
        ScreenTest::TearDown();
    }
    TFont* Use(const Bytes& bytes) {
        // When keep grows, the inner vectors are moved and their buffers stay where they are, so
        // data pointers given out for earlier fonts remain valid.
        keep.push_back(bytes);
        TFont* f = OpenRasterFont(keep.back().data(), keep.back().size());
        // A refused font is not recorded, but it still replaces the current font with null. The
        // null result stops the calling test through its ASSERT_TRUE.
        if (f) fonts.push_back(f);
        s->SetFont(f);
        return f;
    }
    Uint32 ink = 0;
    std::vector<Bytes> keep; // font bytes live as long as the test
    std::vector<TFont*> fonts;
};

TEST_F(TextTest, FixedGlyphBitsAreDrawnMostSignificantFirst) {
    ASSERT_TRUE(Use(SmallFixedFont()));
    s->DrawText(10, 10, "AB");
    // Eleven columns are read for ten pixels of text; the last dot shows that nothing is drawn
    // beyond it.
    EXPECT_EQ(Picture(10, 10, 20, 12, ink), (Rows{".###.####..", "#...##...#.", "#########.."}));
    EXPECT_EQ(s->dirty, TRect(10, 10, 19, 12));
    EXPECT_EQ(s->TextWidth("AB"), 10);
    EXPECT_EQ(s->LineSkip(), 3);
}

TEST_F(TextTest, ProportionalGlyphsUseWholeBytesPerRow) {
    // 'a' is 9 wide: two bytes per row, the last seven bits of the second are not pixels.
    // 'b' is 2 wide.
    ASSERT_TRUE(Use(PropFont('a', 2, {{9, 0x80, 0xFF, 0x00, 0x80}, {2, 0xC0, 0x40}})));
    s->DrawText(0, 0, "ab");
    // Row 0 of 'a' is 0x80 0xFF, of which nine bits count. If the other seven were drawn, column
    // 11 would be inked too.
    EXPECT_EQ(Picture(0, 0, 11, 1, ink), (Rows{"#.......###.", "........#.#."}));
    EXPECT_EQ(s->TextWidth("ab"), 11);
}

TEST_F(TextTest, AbsentCharactersNeitherDrawNorAdvance) {
    ASSERT_TRUE(Use(SmallFixedFont()));
    s->DrawText(10, 10, "AB");
    const Rows ab = Picture(0, 0, 40, 20, ink);
    s->ClearScreen(0);
    s->dirty.MakeEmpty();
    // The literal is split because B is a hex digit and would be taken into the \xE8 escape. Where
    // char is signed this character is negative, so it also tries the range check from below.
    s->DrawText(10, 10,
                "A@C\xE8"
                "B"); // '@' before and 'C', 'è' past the range
    EXPECT_EQ(Picture(0, 0, 40, 20, ink), ab);
    EXPECT_EQ(s->TextWidth("A@C\xE8"
                           "B"),
              10);
    EXPECT_EQ(s->dirty, TRect(10, 10, 19, 12));
}

TEST_F(TextTest, AlignmentsPlaceTheTextRectangle) {
    ASSERT_TRUE(Use(BlockFont()));
    const struct {
        int h, v;
        TRect expected;
    } cases[] = {
        {kAlignLeft, kAlignTop, TRect(100, 50, 115, 61)},
        {kAlignCenter, kAlignTop, TRect(93, 50, 108, 61)},   // (16 − 1) / 2 = 7 left
        {kAlignRight, kAlignTop, TRect(86, 50, 101, 61)},    // starts at x − (w − 2)
        {kAlignLeft, kAlignBottom, TRect(100, 39, 115, 50)}, // rows 39 to 50
        {kAlignLeft, kAlignMiddle, TRect(100, 46, 115, 57)}, // y − ((12 − 1)/2 − 1)
        {kAlignLeft, 7, TRect(100, 50, 115, 61)},            // any other value: top
    };
    for (const auto& c : cases) {
        // Ink left by the previous case would spoil the count over the whole screen.
        s->ClearScreen(0);
        s->dirty.MakeEmpty();
        s->SetTextAlign(c.h, c.v);
        s->DrawText(100, 50, "AB");
        EXPECT_EQ(s->dirty, c.expected) << "align " << c.h << "," << c.v;
        const TRect& e = c.expected;
        // The two counts together prove that the rectangle is full and the rest is empty: 16 * 12
        // = 192 pixels both times.
        EXPECT_EQ(CountPixels(e.x1, e.y1, e.x2, e.y2, ink), e.Width() * e.Height());
        EXPECT_EQ(CountPixels(0, 0, 639, 479, ink), e.Width() * e.Height());
    }
}

TEST_F(TextTest, NothingIsDrawnWithoutFontOrText) {
    s->SetFont(nullptr);
    s->DrawText(10, 10, "AB");
    EXPECT_EQ(s->TextWidth("AB"), 0);
    EXPECT_EQ(s->LineSkip(), 0);
    ASSERT_TRUE(Use(SmallFixedFont()));
    s->DrawText(10, 10, "");
    s->DrawText(10, 10, nullptr);
    EXPECT_EQ(s->TextWidth(""), 0);
    // Covers all three draws above: without a font, with an empty string and with null.
    EXPECT_TRUE(s->dirty.Empty());
}

TEST_F(TextTest, TextIsClippedLikeEveryPrimitive) {
    ASSERT_TRUE(Use(BlockFont()));
    s->SetClip(0, 0, 103, 479);
    s->DrawText(100, 50, "AB");
    s->ResetClip();
    // Columns 100 to 103 of the 'A' remain, four of them, and the 'B' at 108 is cut away entirely.
    EXPECT_EQ(CountPixels(0, 0, 639, 479, ink), 4 * 12);
    EXPECT_EQ(s->dirty, TRect(100, 50, 103, 61));
}

TEST(RasterFontCheck, DamagedFontsAreRefused) {
    const Bytes good = SmallFixedFont();
    const Bytes prop = PropFont('a', 2, {{9, 0x80, 0xFF, 0x00, 0x80}, {2, 0xC0, 0x40}});
    // The undamaged fonts must open first, or the refusals below would prove nothing.
    for (const Bytes* b : {&good, &prop}) {
        TFont* f = OpenRasterFont(b->data(), b->size());
        ASSERT_NE(f, nullptr);
        FreeFont(f);
    }

    Bytes badMagic = good;
    badMagic[0] ^= 1;
    Bytes badKind = good;
    badKind[6] = 2;
    Bytes shortGlyphs(good.begin(), good.end() - 1);
    Bytes hugeCount = good;
    // The header now promises 65535 glyphs while the data holds two.
    Put16(hugeCount, 8, 0xFFFF);
    Bytes tooWide = good;
    tooWide[11] = 9; // 9 pixels do not fit one byte per row
    Bytes propPastEnd = prop;
    // Byte 14 is the table entry of the second glyph. It now points to 200, while the glyph data
    // is 8 bytes long.
    Put16(propPastEnd, 14, 200);
    Bytes propShortRows(prop.begin(), prop.end() - 1);
    Bytes propHugeCount = prop;
    Put16(propHugeCount, 8, 40000);
    const Bytes* bad[] = {&badMagic, &badKind,     &shortGlyphs,   &hugeCount,
                          &tooWide,  &propPastEnd, &propShortRows, &propHugeCount};
    for (const Bytes* b : bad)
        EXPECT_EQ(OpenRasterFont(b->data(), b->size()), nullptr);
    // One byte less than the fixed-width header.
    EXPECT_EQ(OpenRasterFont(good.data(), 13), nullptr);
    EXPECT_EQ(OpenRasterFont(nullptr, 100), nullptr);
}

class TrueTypeTest : public TextTest {
  protected:
    void SetUp() override {
        TextTest::SetUp();
        sans = OpenFontFile(kSansPath, 20);
        // A failed assertion here skips the test body but not TearDown, which then passes null to
        // FreeFont.
        ASSERT_NE(sans, nullptr) << "fonts-liberation2 is needed: " << kSansPath;
        s->SetFont(sans);
    }
    void TearDown() override {
        s->SetFont(nullptr);
        FreeFont(sans);
        TextTest::TearDown();
    }
    TFont* sans = nullptr;
};

TEST_F(TrueTypeTest, MeasuresAndDrawsLatin1Text) {
    const char* text = "Perch\xE9 l'et\xE0 \xE8 pi\xF9"; // "Perché l'età è più"
    int w = 0, h = 0;
    ASSERT_EQ(TTF_SizeText(sans->ttf, text, &w, &h), 0);
    EXPECT_EQ(s->TextWidth(text), w);
    EXPECT_EQ(s->LineSkip(), TTF_FontLineSkip(sans->ttf));
    EXPECT_EQ(s->TextWidth(""), 0);
    s->DrawText(20, 30, text);
    EXPECT_EQ(s->dirty, TRect(20, 30, 20 + w - 1, 30 + h - 1));
    // Solid strokes carry the pen colour; nothing lands outside the text rectangle.
    EXPECT_GT(CountPixels(20, 30, 20 + w - 1, 30 + h - 1, ink), 20);
    int outside = 0;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 400; ++x)
            if (!TRect(20, 30, 20 + w - 1, 30 + h - 1).Contains(x, y) && s->GetPixel(x, y))
                ++outside;
    EXPECT_EQ(outside, 0);
}

TEST_F(TrueTypeTest, AccentedLettersAreLatin1Characters) {
    // 'è' is 'e' with a mark above it: same width class, more ink, and ink higher up.
    s->DrawText(10, 10, "e");
    const int plain = CountPixels(0, 0, 60, 60, ink);
    s->ClearScreen(0);
    // A lone 0xE8 is not valid UTF-8, so it gives a letter only if the text is read as Latin-1.
    s->DrawText(10, 10, "\xE8");
    const int accented = CountPixels(0, 0, 60, 60, ink);
    EXPECT_GT(accented, plain);
    EXPECT_GT(s->TextWidth("\xE8"), 0);
}

TEST_F(TrueTypeTest, AlignmentUsesTheRenderedSize) {
    int w = 0, h = 0;
    TTF_SizeText(sans->ttf, "Area", &w, &h);
    s->SetTextAlign(kAlignCenter, kAlignBottom);
    s->DrawText(320, 240, "Area");
    // With w = 40 the left edge is 320 - 19 = 301 and the right edge 340; the bottom row is 240
    // itself.
    EXPECT_EQ(s->dirty, TRect(320 - (w - 1) / 2, 240 - (h - 1), 320 - (w - 1) / 2 + w - 1, 240));
}

TEST_F(TrueTypeTest, MissingFileAndCurrentFontAreHandled) {
    EXPECT_EQ(OpenFontFile("/nonexistent/font.ttf", 12), nullptr);
    EXPECT_EQ(OpenFontFile(nullptr, 12), nullptr);
    // If this did free the font, the next line would measure with a dead font and TearDown would
    // free it a second time.
    FreeFont(sans); // the current font is left alone
    EXPECT_GT(s->TextWidth("x"), 0);
    FreeFont(nullptr);
}
