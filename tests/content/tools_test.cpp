// The content tools run on small inputs; their outputs are read back with the content
// check's own readers.
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>

#include <set>
#include <string>
#include <vector>

#include "formats.h"

// Runs the content tools as child processes on fixture files, checks how they exit, and reads the
// written files back through the parsers of formats.h. RunTool is the way into the programs, while
// Scratch and Fixture turn bare names into output and input paths. ReadBmp and MakeFont carry the
// result on to a parsed picture or font, so that a test can look at single pixels and glyphs. A
// tool must have exited with 0 before its output means anything; the refusal tests look at the
// exit code alone.
extern char** environ;

namespace {

// Returns the tool's exit code, or -1 when it could not be started or did not exit by itself. args
// is taken by value because argv needs writable char pointers; they point into these strings,
// which must stay unchanged until the spawn. posix_spawn does not search PATH, so the first
// argument has to be a path to the program.
int RunTool(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    // The new program finds the end of its arguments by this null pointer.
    argv.push_back(nullptr);
    pid_t pid;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    // waitpid packs the exit code and the kind of ending into one number. A tool killed by a
    // signal gives -1, so a crash cannot pass for an expected refusal with 1 or 2.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Scratch(const char* name) {
    return std::string(MERO_TEST_SCRATCH) + "/" + name;
}
std::string Fixture(const char* name) {
    return std::string(MERO_TEST_FIXTURES) + "/" + name;
}

TEST(Svg2Bmp, QuantisedPictureKeepsIndex24ForTransparencyOnly) {
    std::string out = Scratch("gradient.bmp");
    ASSERT_EQ(RunTool({SVG2BMP, "--size", "64x64", "--key-corner", Fixture("gradient.svg"), out}),
              0);
    std::string bytes, error;
    ASSERT_TRUE(content::ReadWholeFile(out, bytes));
    content::Bitmap bmp;
    ASSERT_TRUE(content::ParseBmp(bytes, bmp, error)) << error;
    ASSERT_EQ(bmp.bitsPerPixel, 8);
    EXPECT_EQ(bmp.width, 64);
    EXPECT_EQ(bmp.height, 64);
    EXPECT_EQ(bmp.At(0, 0), 24);   // outside the circle
    EXPECT_NE(bmp.At(32, 32), 24); // inside
    // Entry 24 of the palette is magenta (palette after the 54-byte headers, BGR0).
    EXPECT_EQ(uint8_t(bytes[54 + 24 * 4 + 0]), 255);
    // Entry 24 starts at byte 54 + 96 = 150, so this is its green byte and the next one its red.
    // The casts keep a byte of 255 from comparing as -1 where char is signed.
    EXPECT_EQ(uint8_t(bytes[54 + 24 * 4 + 1]), 0);
    EXPECT_EQ(uint8_t(bytes[54 + 24 * 4 + 2]), 255);
    // The circle's edge is soft: pixels at its rim are transparent or opaque, and every pixel
    // well inside is opaque (index 24 is never an opaque colour).
    int inside = 0;
    std::set<uint8_t> used;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            int dx = x - 32, dy = y - 32;
            // The ring between the radii 28 and 31 is left unchecked, since the soft edge may fall
            // either way there. (60,32) has 28 * 28 = 784 and is skipped; (0,32) has 1024, above
            // 961, and must be transparent.
            if (dx * dx + dy * dy < 28 * 28) {
                ++inside;
                EXPECT_NE(bmp.At(x, y), 24) << x << "," << y;
            }
            if (dx * dx + dy * dy > 31 * 31) {
                EXPECT_EQ(bmp.At(x, y), 24) << x << "," << y;
            }
            used.insert(bmp.At(x, y));
        }
    // This count depends on the geometry alone: a disc of radius 28 has about 2460 pixels. It
    // shows that the loop did test the inner area.
    EXPECT_GT(inside, 2000);
    // The set also holds index 24 from the surround, so at least 100 other indices must be in use.
    EXPECT_GT(used.size(), 100u); // the gradient kept many colours
}

TEST(Svg2Bmp, RefusesAKeyedPictureWithAnOpaqueCornerAndANarrowIcon) {
    EXPECT_EQ(RunTool({SVG2BMP, "--size", "16x16", "--key-corner", Fixture("opaque.svg"),
                       Scratch("opaque.bmp")}),
              1);
    EXPECT_EQ(RunTool({SVG2BMP, "--size", "30x30", "--icon", Fixture("gradient.svg"),
                       Scratch("icon.bmp")}),
              1);
}

// The checks are EXPECT because ASSERT needs a function that returns void. After a failed read the
// test therefore goes on with whatever the bitmap holds.
content::Bitmap ReadBmp(const std::string& path) {
    std::string bytes, error;
    content::Bitmap bmp;
    EXPECT_TRUE(content::ReadWholeFile(path, bytes));
    EXPECT_TRUE(content::ParseBmp(bytes, bmp, error)) << error;
    return bmp;
}

TEST(Svg2Bmp, CutDrawsOneGroupOfTheSheetFromItsOrigin) {
    // The group "two" holds the red dot at (40,30) and a blue one at (50,30); cut from (38,28)
    // they stand at (2,2) and (12,2) of a 20x10 picture.
    std::string out = Scratch("cut.bmp");
    ASSERT_EQ(
        RunTool({SVG2BMP, "--size", "20x10", "--cut", "two@38,28", Fixture("sheet.svg"), out}), 0);
    content::Bitmap bmp = ReadBmp(out);
    // At() finds a pixel as y * width + x, so with any other width the checks below would look at
    // the wrong places.
    ASSERT_EQ(bmp.width, 20);
    EXPECT_EQ(bmp.At(1, 1), 24);
    EXPECT_EQ(bmp.Rgb(2, 2), 0xFF0000u);
    // Together with (1,1), (2,2) and (6,6) this pins the dot on the diagonal: moved one pixel down
    // and right it would miss (2,2), moved up and left it would cover (1,1).
    EXPECT_EQ(bmp.Rgb(5, 5), 0xFF0000u);
    EXPECT_EQ(bmp.At(6, 6), 24);
    EXPECT_EQ(bmp.Rgb(12, 2), 0x0000FFu);
    // An unknown group, or a malformed cut, is refused.
    EXPECT_EQ(RunTool({SVG2BMP, "--size", "20x10", "--cut", "three@0,0", Fixture("sheet.svg"),
                       Scratch("none.bmp")}),
              1);
    // Without the "@x,y" part the argument itself is malformed, which exits with 2; a well-formed
    // cut that names no group of the sheet exits with 1.
    EXPECT_EQ(RunTool({SVG2BMP, "--size", "20x10", "--cut", "two", Fixture("sheet.svg"),
                       Scratch("none.bmp")}),
              2);
}

// Here the sheet only supplies pieces and scene.svg is the picture drawn, whereas with --cut the
// sheet itself is the input.
TEST(Svg2Bmp, DefsLetsAPictureUseThePiecesOfASheet) {
    std::string out = Scratch("scene.bmp");
    ASSERT_EQ(RunTool({SVG2BMP, "--size", "20x20", "--defs", Fixture("sheet.svg"),
                       Fixture("scene.svg"), out}),
              0);
    content::Bitmap bmp = ReadBmp(out);
    EXPECT_EQ(bmp.Rgb(2, 2), 0xFF0000u);
    EXPECT_EQ(bmp.At(7, 7), 24);
}

// Puts the test's options between the common font arguments and the output path, which goes last.
// A failure does not stop the test here, so callers assert the count or kind of the font before
// they index its glyphs.
content::RasterFont MakeFont(const std::vector<std::string>& options, const char* name) {
    std::vector<std::string> args = {RASTERFONT, "--font", MERO_FACE_SANS};
    args.insert(args.end(), options.begin(), options.end());
    args.push_back(Scratch(name));
    content::RasterFont font;
    EXPECT_EQ(RunTool(args), 0);
    std::string bytes, error;
    EXPECT_TRUE(content::ReadWholeFile(Scratch(name), bytes));
    EXPECT_TRUE(content::ParseRasterFont(bytes, font, error)) << error;
    return font;
}

TEST(RasterFont, UpperAccentsDrawsLowerCaseAccentsWithCapitalShapes) {
    content::RasterFont plain = MakeFont({"--size", "15", "--height", "18"}, "plain.fnt");
    content::RasterFont upper =
        MakeFont({"--size", "15", "--height", "18", "--upper-accents"}, "upper.fnt");
    // ink is indexed by code minus first code. From code 32 on, 224 glyphs reach 255, so the
    // highest code used below, 0xF9, is at index 217.
    ASSERT_EQ(plain.count, 224);
    ASSERT_EQ(upper.count, 224);
    for (unsigned char lower : {0xE0, 0xE8, 0xE9, 0xEC, 0xF2, 0xF9}) {
        // In Latin-1 an accented capital lies 0x20 below its small letter: 0xE0 - 0x20 = 0xC0.
        unsigned char capital = lower - 0x20;
        EXPECT_EQ(upper.ink[lower - 32], upper.ink[capital - 32]) << int(lower);
        // The plain font is the control: if its two shapes were equal already, the check above
        // would prove nothing.
        EXPECT_NE(plain.ink[lower - 32], plain.ink[capital - 32]) << int(lower);
    }
    EXPECT_EQ(upper.ink['a' - 32], plain.ink['a' - 32]); // a-z are left as they are
}

TEST(RasterFont, FixedKindGivesEveryGlyphOneWidthAndOnlyTheWantedCharacters) {
    content::RasterFont font = MakeFont({"--size", "11", "--height", "9", "--fixed", "--first",
                                         "32", "--last", "57", "--only", "0123456789"},
                                        "digits.fnt");
    ASSERT_TRUE(font.fixed);
    EXPECT_EQ(font.first, 32);
    // Both ends count: 57 - 32 + 1 = 26.
    EXPECT_EQ(font.count, 26);
    EXPECT_EQ(font.height, 9);
    for (char c = '0'; c <= '9'; ++c)
        EXPECT_TRUE(font.HasInk(uint8_t(c))) << c;
    // '+' is code 43, inside the range but not among the wanted characters, so it must be blank.
    EXPECT_FALSE(font.HasInk('+'));
    EXPECT_EQ(font.Width('0'), font.Width(' '));
}

TEST(SoundTool, EffectsAreMono22050AndLongRecipesAreRefused) {
    std::string out = Scratch("take.wav");
    ASSERT_EQ(RunTool({SOUNDTOOL, "effect", "--out", out, Fixture("short.sox")}), 0);
    std::string bytes, error;
    ASSERT_TRUE(content::ReadWholeFile(out, bytes));
    content::Wave wave;
    ASSERT_TRUE(content::ParseWave(bytes, wave, error)) << error;
    EXPECT_EQ(wave.rate, 22050u);
    EXPECT_EQ(wave.channels, 1u);
    EXPECT_EQ(wave.bits, 16u);
    // A mono 16-bit frame takes 2 bytes, so 0.1 s is 2205 frames or 4410 bytes; the tolerance
    // allows about 220 frames either way.
    EXPECT_NEAR(wave.Seconds(), 0.1, 0.01);
    EXPECT_EQ(RunTool({SOUNDTOOL, "effect", "--out", Scratch("long.wav"), Fixture("long.sox")}), 1);
}

} // namespace
