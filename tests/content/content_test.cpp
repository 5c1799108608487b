// Content check: reads the built resource.bin, wave.bin and meridane.str in the program folder
// with readers of its own and checks them against expected.txt: every element and text the
// program asks for is there, in the form its user needs.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "formats.h"

namespace {

using content::Bitmap;
using content::Pack;
using content::RasterFont;
using content::StringTable;

// Palette index that CheckPicture treats as see-through. The messages below spell out 24 as plain
// text, so a change here has to be made there too.
constexpr uint8_t kTransparent = 24;

// expected.txt with its ranges expanded. Text keys are section << 16 | index, the same form
// StringTable uses, so section 3, index 5 is 0x30005 in both. A balloon without a budget is found
// in balloons only; a budget of "120" adds it to balloonWidths, and "120x3" to balloonLines as
// well.
struct Expected {
    struct Element {
        std::string pack;
        unsigned bookmark, offset;
        std::string kind;
    };
    // Kept in the order of expected.txt; FontOfKind relies on it by taking the first element of a
    // kind.
    std::vector<Element> elements;
    std::vector<std::pair<unsigned, unsigned>> texts; // every listed text
    std::set<uint32_t> balloons;                      // keys of balloon texts
    std::map<uint32_t, int> balloonWidths;            // width budgets of balloon texts
    std::map<uint32_t, int> balloonLines;             // line budgets (with a width) of balloons
};

// Reads "7" as 7 to 7 and "3-9" as 3 to 9, telling the forms apart by how many items sscanf
// filled. "3-" fills two and is refused, as is a falling range like "9-3". On failure first and
// last stay untouched.
bool ParseRange(const std::string& word, unsigned& first, unsigned& last) {
    unsigned a = 0, b = 0;
    char dash = 0;
    int n = std::sscanf(word.c_str(), "%u%c%u", &a, &dash, &b);
    if (n == 1) return first = last = a, true;
    if (n == 3 && dash == '-' && b >= a) return first = a, last = b, true;
    return false;
}

// Parses line by line and keeps going after a malformed line, so that one run reports all of them.
// It uses EXPECT_ and ADD_FAILURE because the ASSERT_ macros return without a value and so work
// only in void functions.
Expected ReadExpected() {
    Expected e;
    std::ifstream in(MERO_CONTENT_EXPECTED);
    EXPECT_TRUE(in) << "cannot read " << MERO_CONTENT_EXPECTED;
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        // Without a '#', find gives npos and substr keeps the whole line. A blank or comment-only
        // line then yields no first word and is skipped.
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string what;
        if (!(words >> what)) continue;
        unsigned first = 0, last = 0;
        std::string range;
        if (what == "element") {
            std::string pack, kind;
            unsigned bookmark = 0;
            bool ok =
                bool(words >> pack >> bookmark >> range >> kind) && ParseRange(range, first, last);
            EXPECT_TRUE(ok) << "expected.txt:" << lineNo << ": malformed";
            // Ranges include both ends: "5-7" adds offsets 5, 6 and 7. Testing ok in the loop
            // condition keeps a malformed line from adding anything.
            for (unsigned o = first; ok && o <= last; ++o)
                e.elements.push_back({pack, bookmark, o, kind});
        } else if (what == "text" || what == "balloon") {
            unsigned section = 0;
            bool ok = bool(words >> section >> range) && ParseRange(range, first, last);
            EXPECT_TRUE(ok) << "expected.txt:" << lineNo << ": malformed";
            // These defaults stand when the optional budget is absent or partial: width 0 means no
            // budget at all, and "120" fills only the width, leaving one line.
            int width = 0, lines = 1;
            std::string budget;
            if (what == "balloon" && ok && (words >> budget) &&
                (std::sscanf(budget.c_str(), "%dx%d", &width, &lines) < 1 || width <= 0 ||
                 lines <= 0)) {
                ADD_FAILURE() << "expected.txt:" << lineNo << ": budget " << budget;
                // Back to "no budget": the balloon is still listed and its glyphs are still
                // checked, but no width limit is recorded from a budget already reported as bad.
                width = 0;
            }
            for (unsigned i = first; ok && i <= last; ++i) {
                e.texts.push_back({section, i});
                // The index has to stay below 65536, or it would spill into the section half of
                // the key.
                if (what == "balloon") e.balloons.insert(section << 16 | i);
                if (width > 0) e.balloonWidths[section << 16 | i] = width;
                // One-line budgets are left out on purpose: absence from this map is what makes
                // the width test measure the text as a whole instead of breaking it into lines.
                if (width > 0 && lines > 1) e.balloonLines[section << 16 | i] = lines;
            }
        } else {
            ADD_FAILURE() << "expected.txt:" << lineNo << ": unknown line kind " << what;
        }
    }
    return e;
}

std::string GamePath(const char* name) {
    return std::string(MERO_GAME_DIR) + "/" + name;
}

// Loads the three built files once for the whole suite and shares them through static members. The
// tests only read them, so their order does not matter.
class ContentCheck : public ::testing::Test {
  protected:
    // Tries all three files even when an earlier one fails, so loadErrors_ names each file that
    // could not be read. Nothing is asserted here; SetUp does that for each test.
    static void SetUpTestSuite() {
        expected_ = new Expected(ReadExpected());
        std::string error;
        resource_ = new Pack;
        resourceOk_ = resource_->Load(GamePath("resource.bin"), error);
        if (!resourceOk_) loadErrors_ += error + "\n";
        wave_ = new Pack;
        waveOk_ = wave_->Load(GamePath("wave.bin"), error);
        if (!waveOk_) loadErrors_ += error + "\n";
        strings_ = new StringTable;
        stringsOk_ = strings_->Load(GamePath("meridane.str"), error);
        if (!stringsOk_) loadErrors_ += error + "\n";
    }
    static void TearDownTestSuite() {
        delete expected_;
        delete resource_;
        delete wave_;
        delete strings_;
    }
    // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use the packs
    // and the string table without asking again whether they loaded.
    void SetUp() override { ASSERT_TRUE(resourceOk_ && waveOk_ && stringsOk_) << loadErrors_; }

    // Only "wave" selects wave.bin; any other pack name in expected.txt is looked up in
    // resource.bin.
    static const Pack& PackNamed(const std::string& name) {
        return name == "wave" ? *wave_ : *resource_;
    }
    // The font an expected element of that kind names, parsed; fails the test if absent.
    static bool FontOfKind(const std::string& kind, RasterFont& font) {
        // The first element of the kind decides: its result is returned even if it cannot be found
        // or parsed, and later ones are not tried. The callers wrap the call in ASSERT_TRUE, which
        // is what stops the test.
        for (const auto& el : expected_->elements) {
            if (el.kind != kind) continue;
            const Pack& pack = PackNamed(el.pack);
            int index = pack.Find(el.bookmark, el.offset);
            std::string bytes, error;
            return index >= 0 && pack.Data(index, bytes, error) &&
                   content::ParseRasterFont(bytes, font, error);
        }
        return false;
    }

    static Expected* expected_;
    static Pack* resource_;
    static Pack* wave_;
    static StringTable* strings_;
    static bool resourceOk_, waveOk_, stringsOk_;
    static std::string loadErrors_;
};

Expected* ContentCheck::expected_ = nullptr;
Pack* ContentCheck::resource_ = nullptr;
Pack* ContentCheck::wave_ = nullptr;
StringTable* ContentCheck::strings_ = nullptr;
bool ContentCheck::resourceOk_ = false;
bool ContentCheck::waveOk_ = false;
bool ContentCheck::stringsOk_ = false;
std::string ContentCheck::loadErrors_;

// Checks one picture; returns a description of what is wrong, or "".
std::string CheckPicture(const std::string& bytes, const std::string& kind) {
    Bitmap bmp;
    std::string error;
    if (!content::ParseBmp(bytes, bmp, error)) return error;
    // This has to come before any look at the pixels: ParseBmp also returns true for other depths
    // and for compressed pictures, but then fills in only the header fields.
    if (bmp.bitsPerPixel != 8 || bmp.compression != 0)
        return "not an uncompressed 8-bit BMP (" + std::to_string(bmp.bitsPerPixel) + " bits)";
    // The program decodes with SDL: it must accept the bytes as they are.
    SDL_Surface* surface = SDL_LoadBMP_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1);
    // The final argument 1 makes SDL close the RWops itself, on failure too, so the surface is all
    // that is left to free.
    if (!surface) return std::string("SDL cannot read it: ") + SDL_GetError();
    bool paletted = surface->format->BitsPerPixel == 8 && surface->format->palette;
    // The flag above had to be taken first, since it reads the surface. From here on the checks
    // use only bmp.
    SDL_FreeSurface(surface);
    if (!paletted) return "SDL does not read it as a paletted picture";
    std::string size = std::to_string(bmp.width) + "x" + std::to_string(bmp.height);
    // Worked out once for all kinds: some require a see-through pixel, while backdrops and
    // landscapes must not have one.
    bool anyTransparent = false;
    for (uint8_t p : bmp.pixels)
        anyTransparent |= p == kTransparent;
    if (kind == "icon") {
        if (bmp.width % 8)
            return "icon width " + std::to_string(bmp.width) + " is not a multiple of 8";
        if (bmp.At(0, 0) != kTransparent)
            return "icon's top-left pixel is not the transparent index 24";
    } else if (kind == "pointer") {
        if (bmp.width > 24 || bmp.height > 24) return "pointer " + size + " is larger than 24x24";
        if (bmp.At(0, 0) == kTransparent)
            return "pointer's click point (top-left pixel) is transparent";
    } else if (kind == "arrow") {
        if (bmp.width > 32 || bmp.height > 32) return "arrow " + size + " is larger than 32x32";
        if (!anyTransparent) return "arrow has no transparent pixel (index 24)";
    } else if (kind == "emblem") {
        if (bmp.width > 120 || bmp.height > 120)
            return "emblem " + size + " is larger than 120x120";
        if (bmp.At(0, 0) != kTransparent)
            return "emblem's top-left pixel is not the transparent index 24";
    } else if (kind == "tool" || kind == "tool-pointer" || kind == "print-tool" ||
               kind == "button-picture") {
        // Works out to 54x52 for tool and tool-pointer, 54x45 for print-tool and 45x45 for
        // button-picture.
        const int maxW = kind == "button-picture" ? 45 : 54;
        const int maxH = kind == "button-picture" || kind == "print-tool" ? 45 : 52;
        if (bmp.width > maxW || bmp.height > maxH)
            return kind + " " + size + " is larger than " + std::to_string(maxW) + "x" +
                   std::to_string(maxH);
        // The corner rule is reversed for tool-pointer: its top-left pixel is the working point
        // and has to be solid, while the other three kinds need it see-through.
        if (kind == "tool-pointer" && bmp.At(0, 0) == kTransparent)
            return "tool pointer's working point (top-left pixel) is transparent";
        if (kind != "tool-pointer" && bmp.At(0, 0) != kTransparent)
            return kind + "'s top-left pixel is not the transparent index 24";
        // In effect this matters for tool-pointer only; the other kinds have just shown a
        // transparent corner pixel.
        if (!anyTransparent) return kind + " has no transparent pixel (index 24)";
    } else if (kind == "title-picture") {
        if (bmp.width > 560 || bmp.height > 230)
            return "title picture " + size + " is larger than 560x230";
    } else if (kind == "sprite") {
        if (!anyTransparent) return "keyed picture has no transparent pixel (index 24)";
    } else if (kind == "hand") {
        if (bmp.width > 32 || bmp.height > 32) return "hand " + size + " is larger than 32x32";
        if (bmp.At(0, 0) == kTransparent)
            return "hand's click point (top-left pixel) is transparent";
        if (!anyTransparent) return "hand has no transparent pixel (index 24)";
    } else if (kind == "backdrop") {
        if (bmp.width != 640 || bmp.height != 480) return "backdrop " + size + " is not 640x480";
        if (anyTransparent) return "backdrop has transparent pixels (index 24)";
    } else if (kind == "landscape") {
        if (bmp.width < 1280 || bmp.height != 480)
            return "landscape " + size + " is not at least 1280 wide and 480 high";
        if (anyTransparent) return "landscape has transparent pixels (index 24)";
    }
    // A kind without a branch above gets the general format checks only. A new picture kind also
    // has to be added to the list in CheckElement, or it never arrives here.
    return "";
}

// The digits font needs just 0-9, a blank and at most 12 rows. Every other font kind has to cover
// codes 32-255 with ink in each letter, digit and sign listed below. Returns "" when all is well.
std::string CheckFontShape(const RasterFont& font, const std::string& kind) {
    if (kind == "font-digits") {
        for (char c = '0'; c <= '9'; ++c)
            if (!font.HasInk(uint8_t(c))) return std::string("digit ") + c + " missing or empty";
        if (!font.Has(' ') || font.Width(' ') == 0) return "the blank is missing";
        if (font.height > 12) return "digits font is " + std::to_string(font.height) + " rows high";
        return "";
    }
    // first + count is one past the last code, so a font starting at 32 needs at least 224 glyphs
    // to reach 256.
    if (font.first > 32 || font.first + font.count < 256) return "codes 32-255 are not all present";
    // Every letter of Italian, with its accents, in both cases; the balloon font draws
    // lower-case accented letters too, since the program upper-cases a-z only.
    const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"
                                "\xE0\xE8\xE9\xEC\xF2\xF9\xC0\xC8\xC9\xCC\xD2\xD9',.:;!?+-=()";
    // The unsigned loop variable makes an accented letter such as 0xE0 show up as 224 in the
    // message; a signed char would give -32.
    for (unsigned char c : letters)
        if (!font.HasInk(c)) return "character " + std::to_string(c) + " has no glyph";
    if (font.Width(' ') == 0) return "the blank has no width";
    return "";
}

// Picks the check by kind and returns what is wrong, or "". A kind that no branch knows is itself
// a problem, so a misspelling in expected.txt fails the test instead of passing unchecked.
std::string CheckElement(const std::string& bytes, const std::string& kind) {
    std::string error;
    if (kind == "palette") {
        // 768 bytes are 256 colours of three bytes each. Fewer colours are accepted as long as the
        // triplets are whole.
        if (bytes.empty() || bytes.size() % 3 || bytes.size() > 768)
            return "palette of " + std::to_string(bytes.size()) +
                   " bytes is not 1-256 RGB triplets";
        return "";
    }
    if (kind == "anchor") return ""; // only its place in the series matters
    if (kind == "icon" || kind == "pointer" || kind == "arrow" || kind == "emblem" ||
        kind == "title-picture" || kind == "tool" || kind == "tool-pointer" ||
        kind == "print-tool" || kind == "button-picture" || kind == "sprite" || kind == "hand" ||
        kind == "backdrop" || kind == "landscape")
        return CheckPicture(bytes, kind);
    // rfind with position 0 can match only at the start, so this is a prefix test that takes any
    // "font-" kind.
    if (kind.rfind("font-", 0) == 0) {
        RasterFont font;
        if (!content::ParseRasterFont(bytes, font, error)) return error;
        return CheckFontShape(font, kind);
    }
    if (kind == "sound" || kind == "effect") {
        content::Wave w;
        if (!content::ParseWave(bytes, w, error)) return error;
        if (w.format != 1 || w.rate != 22050 || w.channels != 1 || w.bits != 16)
            return "not PCM 22050 Hz mono 16-bit";
        if (w.dataBytes == 0) return "no samples";
        // Effects share the format of sounds but must be shorter than one second; exactly 1.0 s is
        // already too long.
        if (kind == "effect" && w.Seconds() >= 1.0)
            return "effect lasts " + std::to_string(w.Seconds()) + " s";
        return "";
    }
    return "unknown kind " + kind + " in expected.txt";
}

TEST_F(ContentCheck, EveryExpectedElementIsThereInItsForm) {
    // With an empty list the loop below would check nothing and the test would pass.
    ASSERT_FALSE(expected_->elements.empty());
    for (const auto& el : expected_->elements) {
        std::string what = el.pack + " " + std::to_string(el.bookmark) + ":" +
                           std::to_string(el.offset) + " (" + el.kind + ")";
        const Pack& pack = PackNamed(el.pack);
        int index = pack.Find(el.bookmark, el.offset);
        if (index < 0) {
            ADD_FAILURE() << what << " is missing";
            // Going on to the next element lets one run list everything that is missing or broken.
            continue;
        }
        // A series must not run into the next bookmark's elements.
        EXPECT_EQ(pack.Entries()[size_t(index)].bookmark, el.bookmark)
            << what << " is found among another bookmark's elements: its series is short";
        std::string bytes, error;
        if (!pack.Data(index, bytes, error)) {
            ADD_FAILURE() << what << ": " << error;
            continue;
        }
        std::string problem = CheckElement(bytes, el.kind);
        EXPECT_EQ(problem, "") << what;
    }
}

// Covers whatever the packs contain, including elements that expected.txt does not list.
TEST_F(ContentCheck, EveryElementUnpacksAndEverySoundIsPlayable) {
    for (const Pack* pack : {resource_, wave_}) {
        for (size_t i = 0; i < pack->Entries().size(); ++i) {
            std::string bytes, error;
            EXPECT_TRUE(pack->Data(int(i), bytes, error)) << error;
            if (pack == wave_) {
                // Checked as "sound", so the format has to fit but no length limit applies; the
                // one-second limit is enforced only for elements listed as "effect".
                EXPECT_EQ(CheckElement(bytes, "sound"), "") << "wave element " << i;
            }
        }
    }
}

// Balloon texts are included, because ReadExpected adds them to texts as well.
TEST_F(ContentCheck, EveryExpectedTextIsThere) {
    for (const auto& [section, index] : expected_->texts) {
        const std::string* text = strings_->Find(section, index);
        // Fatal, unlike the check for emptiness, because the pointer is dereferenced on the next
        // line.
        ASSERT_NE(text, nullptr) << "text (" << section << "," << index << ") is missing";
        EXPECT_FALSE(text->empty()) << "text (" << section << "," << index << ") is empty";
    }
}

TEST_F(ContentCheck, TextsHoldOnlyPrintableLatin1) {
    // Allowed are the line break, 0x20-0x7E and 0xA0-0xFF. The characters are read as unsigned,
    // since a signed 0xE0 would be negative and fail the lower bound.
    for (const auto& [key, text] : strings_->Texts())
        for (unsigned char c : text)
            EXPECT_TRUE(c == '\n' || (c >= 0x20 && c != 0x7F && (c < 0x80 || c >= 0xA0)))
                << "text (" << (key >> 16) << "," << (key & 0xFFFF) << ") holds byte " << int(c);
}

// Characters that the raster font would drop silently, or draw as nothing, make words lose
// letters: every drawn character needs a glyph with ink.
std::string MissingGlyphs(const RasterFont& font, const std::string& text) {
    std::string missing;
    for (unsigned char c : text) {
        if (c == '\n' || c == '~') continue; // line break; hotkey / colour mark
        // The blank and the no-break blank have no ink by nature, so they are judged by their
        // width instead.
        bool blank = c == ' ' || c == 0xA0;
        if (!font.Has(c) || (blank ? font.Width(c) == 0 : !font.HasInk(c))) missing += char(c);
    }
    return missing;
}

TEST_F(ContentCheck, DefaultFontDrawsEveryTextButTheBalloons) {
    RasterFont font;
    ASSERT_TRUE(FontOfKind("font-default", font));
    for (const auto& [key, text] : strings_->Texts()) {
        // Balloon texts are left to the next test, which checks them against the balloon font in
        // the upper case they are shown in.
        if (expected_->balloons.count(key)) continue;
        EXPECT_EQ(MissingGlyphs(font, text), "")
            << "text (" << (key >> 16) << "," << (key & 0xFFFF) << ")";
    }
}

TEST_F(ContentCheck, BalloonFontDrawsTheBalloonTextsUpperCased) {
    RasterFont font;
    ASSERT_TRUE(FontOfKind("font-balloon", font));
    for (uint32_t key : expected_->balloons) {
        const std::string* text = strings_->Find(key >> 16, key & 0xFFFF);
        if (!text) continue; // reported by EveryExpectedTextIsThere
        std::string shown;
        // Subtracting 32 turns 'a' (97) into 'A' (65). Accented letters lie outside a-z and keep
        // their case, so the font needs their lower-case glyphs. ShownWidth applies the same
        // mapping; the two have to agree.
        for (char c : *text)
            shown += c == '_' ? ' ' : (c >= 'a' && c <= 'z') ? char(c - 32) : c;
        EXPECT_EQ(MissingGlyphs(font, shown), "")
            << "balloon text (" << (key >> 16) << "," << (key & 0xFFFF) << ")";
    }
}

// The width of a balloon text's characters [begin, end) as shown: upper case, "~" not drawn,
// "_" a blank.
int ShownWidth(const RasterFont& font, const std::string& text, size_t begin, size_t end) {
    // Adds up the glyph widths alone, with nothing extra between characters.
    int width = 0;
    for (size_t i = begin; i < end; ++i) {
        const char c = text[i];
        if (c == '~') continue; // colour switch, not drawn
        unsigned char shown = c == '_' ? ' ' : (c >= 'a' && c <= 'z') ? c - 32 : c;
        width += font.Width(shown);
    }
    return width;
}

// How many lines of at most `usable` pixels the balloon needs, each filled as far as it goes
// and broken at a blank ("_" never breaks); a word wider than a line stands alone.
int BalloonLineCount(const RasterFont& font, const std::string& text, int usable) {
    // Say each character is 10 px wide and usable is 50. "AA BB CC" first takes "AA", then "AA BB"
    // at exactly 50; adding "CC" would make 80, so the line ends there. "CC" forms the second line
    // and the result is 2. An empty text needs 0 lines.
    int lines = 0;
    size_t start = 0;
    while (start < text.size()) {
        size_t cut = start;
        size_t next = text.find(' ', start);
        // Take word after word while the line still fits.
        for (;;) {
            size_t end = next == std::string::npos ? text.size() : next;
            // While cut equals start the line is still empty, so its first word is taken without
            // measuring. This lets a word wider than the line stand alone.
            if (cut > start && ShownWidth(font, text, start, end) > usable) break;
            cut = end;
            if (end == text.size()) break;
            next = text.find(' ', end + 1);
        }
        ++lines;
        // cut is on the blank where the line broke, which belongs to neither line, or at the end
        // of the text. One past the end also finishes the outer loop.
        start = cut + 1;
    }
    return lines;
}

TEST_F(ContentCheck, BalloonTextsKeepToTheirWidthBudget) {
    RasterFont font;
    ASSERT_TRUE(FontOfKind("font-balloon", font));
    for (const auto& [key, budget] : expected_->balloonWidths) {
        const std::string* text = strings_->Find(key >> 16, key & 0xFFFF);
        if (!text) continue; // reported by EveryExpectedTextIsThere
        auto lines = expected_->balloonLines.find(key);
        // No entry means a budget of one line, so the whole text is measured against the width.
        // Otherwise the width serves to break the text, and the number of lines is what is
        // compared.
        if (lines == expected_->balloonLines.end()) {
            EXPECT_LE(ShownWidth(font, *text, 0, text->size()), budget)
                << "balloon text (" << (key >> 16) << "," << (key & 0xFFFF) << ") \"" << *text
                << "\"";
        } else {
            EXPECT_LE(BalloonLineCount(font, *text, budget), lines->second)
                << "balloon text (" << (key >> 16) << "," << (key & 0xFFFF) << ") \"" << *text
                << "\" needs more than " << lines->second << " lines of " << budget << " px";
        }
    }
}

} // namespace
