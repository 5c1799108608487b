// The guide's pictures and the class-1 pictures, measured in the built resource.bin against
// the places where the code draws them: the hands and the tray of every walk frame, the faces
// on the walk frames, the heads and eyes on the standing guide, the eye whites under every
// pupil cross the basket game can draw, and the basket set's drop area and labels.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>

#include "formats.h"

namespace {

using content::Bitmap;
using content::Pack;

constexpr uint8_t kTransparent = 24;

// Hands of the walk frames 0 to 10 (relative to the frame's top-left): the code draws the
// tray's four figures on the line between them, tilted with it.
const int kFirstHand[11][2] = {{164, 120}, {159, 122}, {158, 127}, {160, 127},
                               {161, 122}, {163, 120}, {161, 120}, {159, 122},
                               {158, 125}, {160, 122}, {162, 119}};
const int kSecondHand[11][2] = {{339, 139}, {336, 135}, {335, 131}, {337, 129},
                                {338, 135}, {339, 137}, {338, 139}, {336, 136},
                                {335, 131}, {336, 135}, {338, 140}};
const int kTilt[11] = {6, 4, 1, 1, 4, 6, 6, 5, 2, 4, 7};

class GuidePictures : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        pack_ = std::make_unique<Pack>();
        std::string error;
        loaded_ = pack_->Load(std::string(MERO_GAME_DIR) + "/resource.bin", error);
        loadError_ = error;
    }
    static void TearDownTestSuite() { pack_.reset(); }
    void SetUp() override { ASSERT_TRUE(loaded_) << loadError_; }

    // The picture bookmark:offset, parsed; fails the test when it is missing or no 8-bit BMP.
    static Bitmap Picture(unsigned bookmark, unsigned offset) {
        Bitmap bmp;
        int index = pack_->Find(bookmark, offset);
        std::string bytes, error;
        if (index < 0 || pack_->Entries()[size_t(index)].bookmark != bookmark) {
            ADD_FAILURE() << bookmark << ":" << offset << " is missing";
        } else if (!pack_->Data(index, bytes, error) || !content::ParseBmp(bytes, bmp, error) ||
                   bmp.bitsPerPixel != 8) {
            ADD_FAILURE() << bookmark << ":" << offset << " is no 8-bit BMP " << error;
            bmp = Bitmap();
        }
        return bmp;
    }

    static std::unique_ptr<Pack> pack_;
    static bool loaded_;
    static std::string loadError_;
};

std::unique_ptr<Pack> GuidePictures::pack_;
bool GuidePictures::loaded_ = false;
std::string GuidePictures::loadError_;

bool Opaque(const Bitmap& b, int x, int y) {
    return x >= 0 && y >= 0 && x < b.width && y < b.height && b.At(x, y) != kTransparent;
}

int Channel(uint32_t rgb, int shift) {
    return int((rgb >> shift) & 0xFF);
}

// Colours that a viewer takes for the same: every channel within 40.
bool Near(uint32_t a, uint32_t b) {
    for (int shift : {0, 8, 16})
        if (std::abs(Channel(a, shift) - Channel(b, shift)) > 40) return false;
    return true;
}

bool Light(uint32_t rgb) {
    return Channel(rgb, 16) >= 200 && Channel(rgb, 8) >= 200 && Channel(rgb, 0) >= 200;
}

bool GloveWhite(uint32_t rgb) {
    return Channel(rgb, 16) >= 235 && Channel(rgb, 8) >= 235 && Channel(rgb, 0) >= 235;
}

struct Overlay {
    int opaque = 0;     // opaque pixels of the piece
    int offPicture = 0; // of those, lying on a transparent pixel of the base
    int sameColour = 0; // of those compared, of the colour the base has there
    int compared = 0;   // inner pixels compared for colour (outside the skipped box)
};

// A pixel next to the transparent surround: the piece's own outline, which the converter
// cut from a blend with nothing, so its shade differs from the same pixel in a picture where
// the outline was blended with what lies behind it.
bool OnEdge(const Bitmap& b, int x, int y) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (!Opaque(b, x + dx, y + dy)) return true;
    return false;
}

// Lays `piece` on `base` at (ox, oy) and compares them; pixels of the piece inside the box
// skip (piece coordinates, x1 <= x < x2, y1 <= y < y2) are not compared for colour.
Overlay Lay(const Bitmap& base, const Bitmap& piece, int ox, int oy, int sx1 = 0, int sy1 = 0,
            int sx2 = 0, int sy2 = 0) {
    Overlay o;
    for (int y = 0; y < piece.height; ++y)
        for (int x = 0; x < piece.width; ++x) {
            if (piece.At(x, y) == kTransparent) continue;
            ++o.opaque;
            if (!Opaque(base, ox + x, oy + y)) {
                ++o.offPicture;
                continue;
            }
            if ((x >= sx1 && x < sx2 && y >= sy1 && y < sy2) || OnEdge(piece, x, y)) continue;
            ++o.compared;
            if (Near(piece.Rgb(x, y), base.Rgb(ox + x, oy + y))) ++o.sameColour;
        }
    return o;
}

// A piece drawn over a picture of the same guide must fall on it exactly: no pixel of the
// piece on the picture's transparent surround, and (nearly) every inner pixel of the colour
// the picture has there. A one-pixel shift puts every inner outline on other colours.
void ExpectLinesUp(const Overlay& o, const std::string& what) {
    EXPECT_GT(o.opaque, 0) << what;
    EXPECT_EQ(o.offPicture, 0) << what << ": pixels off the picture below";
    EXPECT_GE(o.sameColour * 100, o.compared * 97)
        << what << ": " << o.compared - o.sameColour << " of " << o.compared
        << " pixels differ from the picture below";
}

TEST_F(GuidePictures, WalkFramesHoldTheTrayBetweenTheHandsOfTheTable) {
    for (int f = 0; f < 11; ++f) {
        SCOPED_TRACE("walk frame " + std::to_string(f) + " (8:" + std::to_string(f + 1) + ")");
        Bitmap frame = Picture(8, unsigned(f + 1));
        if (frame.width == 0) continue;
        EXPECT_LE(frame.height, 250); // drawn at y 230 on a 480-line screen
        EXPECT_GE(frame.width, 345);
        // Each hand is a white glove centred on its point of the table (within 2 pixels).
        for (const int* hand : {kFirstHand[f], kSecondHand[f]}) {
            double sx = 0, sy = 0;
            int n = 0;
            for (int y = hand[1] - 16; y <= hand[1] + 16; ++y)
                for (int x = hand[0] - 16; x <= hand[0] + 16; ++x)
                    if (Opaque(frame, x, y) && GloveWhite(frame.Rgb(x, y))) {
                        sx += x;
                        sy += y;
                        ++n;
                    }
            ASSERT_GT(n, 60) << "no glove near (" << hand[0] << "," << hand[1] << ")";
            EXPECT_NEAR(sx / n, hand[0], 2.0) << "glove centre x, hand " << hand[0];
            EXPECT_NEAR(sy / n, hand[1], 2.0) << "glove centre y, hand " << hand[1];
        }
        // The line between the hands has the table's tilt.
        double slope =
            double(kSecondHand[f][1] - kFirstHand[f][1]) / (kSecondHand[f][0] - kFirstHand[f][0]);
        EXPECT_NEAR(std::atan(slope) * 180 / M_PI, kTilt[f], 0.6);
        // The figures stand on that line: the tray's top outline (3 pixels wide) runs along
        // it, so that its upper half lies above the line and no gap opens under the figures.
        // Looking down each column between the gloves, the first drawn pixel is the tray's top
        // outline (next to the first glove the head and the scarf hang over the tray: those
        // columns are left).
        for (int x = kFirstHand[f][0] + 28; x <= kSecondHand[f][0] - 16; x += 4) {
            double line = kFirstHand[f][1] + slope * (x - kFirstHand[f][0]);
            int top = int(line) - 16;
            while (top < frame.height && !Opaque(frame, x, top))
                ++top;
            EXPECT_LE(top, line - 0.5) << "tray below the figures at column " << x;
            EXPECT_GE(top, line - 2.5) << "tray above the hands at column " << x;
        }
    }
}

TEST_F(GuidePictures, WalkFacesFallOnTheHeadOfTheirFrames) {
    Bitmap greeting = Picture(8, 11); // frame 10: the faces at walker + (94,32)
    Bitmap fallen = Picture(8, 2);    // frame 1: the faces at walker + (93,32)
    for (unsigned k = 0; k <= 4; ++k) {
        Bitmap face = Picture(12, k);
        if (face.width == 0 || greeting.width == 0 || fallen.width == 0) continue;
        EXPECT_LE(face.width, 120);
        EXPECT_LE(face.height, 82);
        // The resting face 12:0 is the frames' own face; the others differ in eyes and mouth
        // only, which lie inside the box skipped below.
        int skip = k == 0 ? 0 : 1;
        if (k != 4) {
            ExpectLinesUp(Lay(greeting, face, 94, 32, 30 * skip, 8 * skip, 80 * skip, 78 * skip),
                          "12:" + std::to_string(k) + " on 8:11 at (94,32)");
        }
        ExpectLinesUp(Lay(fallen, face, 93, 32, 30 * skip, 8 * skip, 80 * skip, 78 * skip),
                      "12:" + std::to_string(k) + " on 8:2 at (93,32)");
    }
}

TEST_F(GuidePictures, HeadsAndEyesFallOnTheStandingGuide) {
    Bitmap standing = Picture(9, 0);
    if (standing.width == 0) return;
    // Basket game at (10,110), lesson at (20,220): above the baskets and the screen's bottom.
    EXPECT_LE(standing.height, 260);
    EXPECT_LE(standing.width, 170);
    for (unsigned k = 0; k <= 3; ++k) {
        Bitmap head = Picture(13, k);
        if (head.width == 0) continue;
        // The mouths lie in the box skipped for 13:1-13:3 (head coordinates).
        int skip = k == 0 ? 0 : 1;
        ExpectLinesUp(Lay(standing, head, 37, 0, 50 * skip, 40 * skip, 90 * skip, 80 * skip),
                      "13:" + std::to_string(k) + " at 9:0 + (37,0)");
    }
    ExpectLinesUp(Lay(standing, Picture(13, 5), 81, 11), "13:5 at 9:0 + (81,11)");
    Bitmap whites = Picture(13, 4);
    ExpectLinesUp(Lay(standing, whites, 81, 11, 0, 0, whites.width, whites.height),
                  "13:4 at 9:0 + (81,11)");
    for (unsigned k = 1; k <= 6; ++k) {
        Bitmap eyes = Picture(9, k);
        if (eyes.width == 0) continue;
        EXPECT_EQ(eyes.width, whites.width) << "9:" << k;
        EXPECT_EQ(eyes.height, whites.height) << "9:" << k;
        ExpectLinesUp(Lay(standing, eyes, 81, 11, 0, 0, eyes.width, eyes.height),
                      "9:" + std::to_string(k) + " at 9:0 + (81,11)");
    }
}

TEST_F(GuidePictures, EveryPupilCrossTheCodeDrawsLiesOnEyeWhite) {
    // Pupils in body coordinates: centre and radii; the code pulls an offset of a full radius
    // in by one, so the crosses' centres stay within radius - 1 of the centre, and each
    // cross of a 3x2 and a 2x3 rectangle covers at most the 3x3 pixels around its centre.
    struct Pupil {
        int cx, cy, r;
    } pupils[] = {{88, 21, 3}, {107, 16, 2}};
    Bitmap whites = Picture(13, 4);
    if (whites.width == 0) return;
    for (const Pupil& p : pupils)
        for (int cy = p.cy - (p.r - 1); cy <= p.cy + (p.r - 1); ++cy)
            for (int cx = p.cx - (p.r - 1); cx <= p.cx + (p.r - 1); ++cx)
                for (int y = cy - 1; y <= cy + 1; ++y)
                    for (int x = cx - 1; x <= cx + 1; ++x) {
                        int px = x - 81, py = y - 11;
                        ASSERT_TRUE(Opaque(whites, px, py)) << "(" << x << "," << y << ")";
                        EXPECT_TRUE(Light(whites.Rgb(px, py)))
                            << "pupil cross at (" << cx << "," << cy << ") covers (" << x << ","
                            << y << "), which is not eye white";
                    }
}

TEST_F(GuidePictures, BasketsStandInARowWithTheirLabelsOnTheFront) {
    Bitmap basket = Picture(9, 7), frame = Picture(9, 8);
    if (basket.width == 0 || frame.width == 0) return;
    int w = frame.width, h = frame.height;
    // Four baskets 122 pixels apart at x = 80 - w/2 + 122 n, y = 470 - h, on the screen and
    // below the standing guide of the basket game (at (10,110)).
    EXPECT_LE(w, 120);
    EXPECT_LE(80 - w / 2 + 122 * 4 + w, 640);
    EXPECT_GE(470 - h, 110 + Picture(9, 0).height);
    // The basket (the drop area) is centred in the frame and no larger.
    EXPECT_LE(basket.width, w);
    EXPECT_LE(basket.height, h);
    int bx = (w - basket.width) / 2, by = (h - basket.height) / 2; // in frame coordinates
    // The highlight frame leaves the basket seen: nothing of it covers the basket's middle.
    for (int y = by + 8; y < by + basket.height - 8; ++y)
        for (int x = bx + 8; x < bx + basket.width - 8; ++x)
            ASSERT_FALSE(Opaque(frame, x, y))
                << "the highlight covers the basket at " << x << "," << y;
    for (unsigned k = 9; k <= 12; ++k) {
        Bitmap label = Picture(9, k);
        if (label.width == 0) continue;
        // The label is centred at (x + 1 + w/2, y + 6 + h/2) and lies on the basket's front.
        int lx = 1 + w / 2 - label.width / 2 - bx, ly = 6 + h / 2 - label.height / 2 - by;
        Overlay o = Lay(basket, label, lx, ly, 0, 0, label.width, label.height);
        EXPECT_GT(o.opaque, 0);
        EXPECT_EQ(o.offPicture, 0) << "label 9:" << k << " hangs over the basket's edge";
    }
}

TEST_F(GuidePictures, ScenesHaveTheSizesTheirCodeNeeds) {
    Bitmap stone = Picture(8, 12);
    EXPECT_LE(stone.height, 96); // drawn at y 384
    EXPECT_GT(stone.height, 0);
    for (unsigned k : {0u, 1u}) {
        Bitmap hand = Picture(15, k);
        EXPECT_TRUE(Opaque(hand, 0, 0)) << "15:" << k << ": the click point is not drawn";
    }
}

} // namespace
