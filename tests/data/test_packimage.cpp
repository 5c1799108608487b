/*
 * Checks how pictures and palettes come out of a pack and reach SDL. The fixture builds a pack of
 * BMP files and raw colour triplets and puts it in the global theResources, which the calls
 * without a pack argument read; palettes go to a registered handler and are caught in lastPalette.
 * An element's data is released once it has been used, while the surfaces belong to the caller.
 * BmpHeaderFits is tested apart, and what it refuses must also fail to load.
 */
#include "data/packimage.h"

#include "data/bmpcheck.h"
#include "data/joinfile.h"
#include "data/palette_hook.h"
#include "packbytes.h"
#include "tempdir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include <SDL.h>

namespace {

// An 8-bit BMP of w x h pixels, every pixel of colour index `fill`.
std::vector<unsigned char> MakeBmp(int w, int h, Uint8 fill, const std::string& tmpPath) {
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 8, 0, 0, 0, 0);
    SDL_FillRect(s, nullptr, fill);
    SDL_SaveBMP(s, tmpPath.c_str());
    SDL_FreeSurface(s);
    std::ifstream in(tmpPath, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

std::vector<SDL_Color> lastPalette;

void CapturePalette(const SDL_Color* colors, int count) {
    // The handler gets no context argument, so the colours are kept at file scope, copied so that
    // they outlast the call.
    lastPalette.assign(colors, colors + count);
}

// Pictures 10,0..10,3 with the one at 10,2 damaged (its packed stream overflows), a palette
// of 300 triplets at 2,0 and one of 2 triplets at 2,1.
class PackImageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::vector<RawEntry> entries;
        // Only picture 0 carries bookmark 10; the others have 0 and are reached by offset. The
        // widths 4, 5 and 7 tell which one was loaded. Picture 2 claims 100 bytes, but its run
        // would write 127.
        for (int i = 0; i < 4; ++i) {
            if (i == 2)
                entries.push_back(Packed(0, 100, {0xFF, 'x', 0}));
            else
                entries.push_back(Raw(i == 0 ? 10 : 0, MakeBmp(4 + i, 3, 24, dir.File("t.bmp"))));
        }
        std::vector<unsigned char> triplets;
        for (int k = 0; k < 300; ++k)
            triplets.insert(triplets.end(), {Uint8(k), Uint8(k * 2), Uint8(255 - k % 256)});
        entries.push_back(Raw(2, triplets));
        entries.push_back(Raw(0, {1, 2, 3, 4, 5, 6, 7}));
        pack = new TJoinFile(dir.Write("resource.bin", BuildPack(entries)).c_str());
        ASSERT_EQ(pack->Open(), 6);
        saved = theResources;
        theResources = pack;
    }
    void TearDown() override {
        // The global must stop pointing at the pack before the pack is deleted.
        theResources = saved;
        delete pack;
        SetPaletteHandler(nullptr);
    }
    TempDir dir;
    TJoinFile* pack = nullptr;
    TJoinFile* saved = nullptr;
};

} // namespace

TEST_F(PackImageTest, ImagesAreDecodedAndTheirDataReleased) {
    SDL_Surface* s = LoadPackImage(10, 1);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 5);
    EXPECT_EQ(s->h, 3);
    EXPECT_FALSE(s->flags & SDL_SRCCOLORKEY);
    EXPECT_EQ(pack->Element(1)->data, nullptr);
    SDL_FreeSurface(s);

    s = LoadPackImageKeyed(pack, 10, 3, 24);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->flags & SDL_SRCCOLORKEY);
    EXPECT_EQ(s->format->colorkey, 24u);
    SDL_FreeSurface(s);

    EXPECT_EQ(LoadPackImage(10, 2), nullptr); // damaged element
    EXPECT_EQ(LoadPackImage(2, 0), nullptr);  // not a picture
    EXPECT_EQ(LoadPackImage(10, 9), nullptr); // past the directory
    EXPECT_EQ(LoadPackImageKeyed(99, 0, 24), nullptr);
    EXPECT_EQ(LoadPackImage(nullptr, 10, 0), nullptr);
}

TEST_F(PackImageTest, LoadShapesSkipsAMissingElementAndWarnsOnce) {
    // The marker fills the slot of the damaged picture, so a slot left alone can be told from one
    // set to null.
    SDL_Surface* marker = SDL_CreateRGBSurface(SDL_SWSURFACE, 1, 1, 8, 0, 0, 0, 0);
    SDL_Surface* shapes[4] = {nullptr, nullptr, marker, nullptr};
    testing::internal::CaptureStderr();
    EXPECT_FALSE(LoadShapes(shapes, 10, 0, 4, 24));
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "Warning: Can't load shape 2\n");
    EXPECT_EQ(shapes[2], marker); // left as it was
    for (int i : {0, 1, 3}) {
        ASSERT_NE(shapes[i], nullptr);
        EXPECT_EQ(shapes[i]->w, 4 + i);
        EXPECT_TRUE(shapes[i]->flags & SDL_SRCCOLORKEY);
    }
    // Taken out of its slot because FreeShapes would free the marker, which is freed separately
    // below.
    shapes[2] = nullptr;
    FreeShapes(shapes, 4);
    for (SDL_Surface* s : shapes)
        EXPECT_EQ(s, nullptr);
    SDL_FreeSurface(marker);

    SDL_Surface* two[2] = {nullptr, nullptr};
    // A key of 0 means no colour key, so index 0 cannot be made transparent this way.
    EXPECT_TRUE(LoadShapes(two, 10, 0, 2, 0));
    EXPECT_FALSE(two[0]->flags & SDL_SRCCOLORKEY);
    FreeShapes(two, 2);
    EXPECT_FALSE(LoadShapes(two, 55, 0, 2, 24)); // unknown bookmark
    EXPECT_EQ(two[0], nullptr);
    EXPECT_TRUE(LoadShapes(two, 10, 0, 0, 24));
}

TEST_F(PackImageTest, PaletteTakesAtMost256Colours) {
    SetPaletteHandler(CapturePalette);
    LoadPalette(2, 0);
    ASSERT_EQ(lastPalette.size(), 256u);
    // Triplet 255 holds 255, then 510 cut to 8 bits (254), then 255 - 255 = 0; triplets 256 to 299
    // are dropped.
    EXPECT_EQ(lastPalette[255].r, 255);
    EXPECT_EQ(lastPalette[255].g, Uint8(510));
    EXPECT_EQ(lastPalette[255].b, 0);
    EXPECT_EQ(lastPalette[1].b, 254);
    EXPECT_EQ(pack->Element(4)->data, nullptr);

    LoadPalette(pack, 2, 1); // two whole triplets; the rest stays black
    ASSERT_EQ(lastPalette.size(), 256u);
    // The element has 7 bytes; the seventh makes no whole triplet, so colour 2 stays black instead
    // of getting a red of 7.
    EXPECT_EQ(lastPalette[1].r, 4);
    EXPECT_EQ(lastPalette[1].b, 6);
    EXPECT_EQ(lastPalette[2].r, 0);
    EXPECT_EQ(lastPalette[2].g, 0);

    // Cleared so that an empty vector afterwards proves the handler was not called.
    lastPalette.clear();
    testing::internal::CaptureStderr();
    LoadPalette(2, 7);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Cannot find Bookmark 2,7\n");
    EXPECT_TRUE(lastPalette.empty());
}

// Damaged picture headers are refused before the decoder sees them: none may make it
// allocate without bound or read past the element's bytes.
TEST(BmpCheck, DamagedHeadersAreRefused) {
    TempDir dir;
    const std::vector<unsigned char> good = MakeBmp(5, 3, 7, dir.File("p.bmp"));
    ASSERT_TRUE(BmpHeaderFits(good.data(), good.size()));
    // Copies the valid BMP and overwrites bytes in place, so the patch must end inside the copy.
    // The fields are little-endian: 10 is the pixel offset, 14 the info header size, 18 the width,
    // 22 the height, 28 the bits per pixel and 30 the compression.
    auto with = [&](size_t at, std::vector<unsigned char> bytes) {
        std::vector<unsigned char> b = good;
        std::copy(bytes.begin(), bytes.end(), b.begin() + static_cast<long>(at));
        return b;
    };
    struct Case {
        const char* what;
        std::vector<unsigned char> bytes;
        bool fits;
    };
    // A negative height means top-down rows, so 0xFFFFFFFD is -3 and fits, while -2^31 has no
    // positive counterpart in 32 bits. Losing the last byte is refused although it is only row
    // padding: 5 pixels take 8 bytes.
    const Case cases[] = {
        {"top-down rows", with(22, {0xFD, 0xFF, 0xFF, 0xFF}), true},
        {"no BM", with(0, {'M', 'B'}), false},
        {"cut inside the rows", std::vector<unsigned char>(good.begin(), good.end() - 1), false},
        {"cut inside the header", std::vector<unsigned char>(good.begin(), good.begin() + 30),
         false},
        {"width 65536", with(18, {0, 0, 1, 0}), false},
        {"height -2^31", with(22, {0, 0, 0, 0x80}), false},
        {"width 0", with(18, {0, 0, 0, 0}), false},
        {"7 bits", with(28, {7, 0}), false},
        {"RLE8", with(30, {1, 0, 0, 0}), false},
        {"pixels far beyond the end", with(10, {0xF0, 0xFF, 0xFF, 0xFF}), false},
        {"pixels inside the header", with(10, {20, 0, 0, 0}), false},
        {"info header of 64 KiB", with(14, {0, 0, 1, 0}), false},
        {"empty", {}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BmpHeaderFits(c.bytes.data(), c.bytes.size()), c.fits) << c.what;
        // And the decoder agrees: what is refused gives no picture.
        if (c.fits || c.bytes.empty()) continue;
        TJoinFile pack(dir.File("one.bin").c_str());
        ASSERT_EQ(pack.AddBuffer(c.bytes.data(), int(c.bytes.size()), 9, 0, "p.bmp"), 0);
        EXPECT_EQ(LoadPackImage(&pack, 9, 0), nullptr) << c.what;
    }
}
