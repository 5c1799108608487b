// The screen's colours, clip, dirty rectangle and its straight primitives, read back from the
// real 16-bit surface.
#include "harness/screen_fixture.h"

using Rows = std::vector<std::string>;

// Each standard number is painted on one pixel and read back. The comparison uses Near because a
// 16-bit pixel keeps only five or six bits per channel: 63 becomes 7 of 31 in a five-bit channel
// and reads back a little lower.
TEST_F(ScreenTest, StandardColoursMapToTheirTable) {
    const struct {
        Uint32 number;
        int r, g, b;
    } cases[] = {
        {1, 63, 63, 63},     {2, 127, 127, 127},  {3, 191, 191, 191},  {4, 255, 255, 0},
        {5, 255, 215, 0},    {6, 255, 160, 0},    {7, 255, 100, 0},    {8, 255, 0, 0},
        {9, 127, 0, 0},      {10, 165, 42, 42},   {11, 180, 100, 0},   {12, 220, 160, 0},
        {13, 255, 160, 122}, {14, 255, 200, 160}, {15, 255, 255, 255}, {16, 255, 191, 203},
        {17, 238, 130, 238}, {18, 255, 105, 180}, {19, 255, 0, 255},   {20, 160, 32, 240},
        {21, 4, 4, 255},     {22, 0, 127, 255},   {23, 105, 155, 175}, {24, 0, 127, 127},
        {25, 0, 100, 0},     {26, 0, 168, 0},     {27, 0, 220, 0},     {28, 0, 255, 0},
        {29, 127, 255, 212}, {30, 0, 255, 255},   {31, 180, 255, 255},
    };
    for (const auto& c : cases) {
        s->FillRect(10, 10, 10, 10, c.number);
        SDL_Color got = Rgb(10, 10);
        EXPECT_TRUE(Near(got, c.r, c.g, c.b)) << "colour " << c.number << " reads " << int(got.r)
                                              << "," << int(got.g) << "," << int(got.b);
    }
    // MapColor splits its range: 0 is black, 1 to 31 are looked up, and values from 32 up are
    // taken as pixels. Raw pixels 1 to 31 therefore cannot be passed through it.
    EXPECT_EQ(s->MapColor(0), 0u);   // black
    EXPECT_EQ(s->MapColor(32), 32u); // raw pixel values pass unchanged
    EXPECT_EQ(s->MapColor(0xF800), 0xF800u);
    EXPECT_EQ(s->MapColor(15), SDL_MapRGB(s->surface->format, 255, 255, 255));
}

TEST_F(ScreenTest, LineStepsAsSpecifiedAndBothEndsAreDrawn) {
    s->SetPen(15);
    const Uint32 white = s->pen;
    // The picture is one column and one row larger than the line, so overshooting the end would
    // show.
    s->Line(0, 0, 5, 2); // flat: x steps every pixel
    EXPECT_EQ(Picture(0, 0, 6, 3, white), (Rows{"##.....", "..##...", "....##.", "......."}));
    s->ClearScreen(0);
    // The eight rows fall into runs of 3, 3 and 2. Rounding to the nearest column would already
    // step at row 2, where the ideal x is 2 * 2 / 7 = 0.57, so any change to the stepping has to
    // reproduce these runs.
    s->Line(0, 0, 2, 7); // steep: y steps every pixel
    EXPECT_EQ(Picture(0, 0, 3, 8, white),
              (Rows{"#...", "#...", "#...", ".#..", ".#..", ".#..", "..#.", "..#.", "...."}));
    s->ClearScreen(0);
    s->Line(10, 5, 10, 5); // a single point
    EXPECT_EQ(CountPixels(0, 0, 20, 20, white), 1);
}

TEST_F(ScreenTest, LineWithAPenInTheStandardRangeKeepsThePenPixel) {
    // A raw pen of 5 is a dark blue, not standard colour 5 (gold): straight lines too.
    s->pen = 5;
    // Horizontal and vertical lines resemble one-pixel fills, but FillRect reads 5 as a colour
    // number. A line handed to it with its raw pen would come out gold.
    s->Line(0, 0, 9, 0);
    s->Line(0, 2, 0, 9);
    EXPECT_EQ(s->GetPixel(4, 0), 5u);
    EXPECT_EQ(s->GetPixel(0, 5), 5u);
}

TEST_F(ScreenTest, ALineDrawnEitherWayPushesTheSameRectangle) {
    s->SetPen(15);
    // A sloping, a horizontal, a vertical, a rising and a full-screen line. The rising one must
    // push 5, 10 to 40, 100 from either end.
    const int lines[][4] = {
        {10, 20, 110, 70}, {10, 20, 110, 20}, {30, 5, 30, 90}, {5, 100, 40, 10}, {0, 0, 639, 479}};
    for (const auto& l : lines) {
        pushes.clear();
        s->Line(l[0], l[1], l[2], l[3]);
        s->Flush();
        s->Line(l[2], l[3], l[0], l[1]);
        s->Flush();
        ASSERT_EQ(pushes.size(), 2u);
        EXPECT_EQ(pushes[0], pushes[1]);
        EXPECT_EQ(pushes[0], TRect::Normalised(l[0], l[1], l[2], l[3]));
    }
}

TEST_F(ScreenTest, FillRectTakesCornersInAnyOrderAndLeavesDirtyAlone) {
    const Uint32 red = s->MapColor(8);
    s->FillRect(20, 30, 10, 15, 8);
    // Both corners are included: columns 10 to 20 are 11, rows 15 to 30 are 16.
    EXPECT_EQ(CountPixels(0, 0, 40, 40, red), 11 * 16);
    EXPECT_EQ(s->GetPixel(10, 15), red);
    EXPECT_EQ(s->GetPixel(20, 30), red);
    EXPECT_TRUE(s->dirty.Empty());
    s->FillRectDirty(50, 60, 40, 45, 8);
    EXPECT_EQ(s->dirty, TRect(40, 45, 50, 60));
}

TEST_F(ScreenTest, DrawingIsClippedAndDirtyStaysInsideTheClip) {
    s->SetClip(100, 100, 199, 149);
    s->SetPen(15);
    const Uint32 white = s->pen;
    s->FillRectDirty(0, 0, 639, 479, 15);
    EXPECT_EQ(CountPixels(0, 0, 639, 479, white), 100 * 50);
    EXPECT_EQ(s->dirty, TRect(100, 100, 199, 149));
    s->ResetClip();
    // White from the first fill would spoil the next count, and dirty keeps growing until it is
    // emptied or flushed.
    s->ClearScreen(0);
    s->dirty.MakeEmpty();

    s->SetClip(100, 100, 199, 149);
    s->Line(50, 120, 250, 120);
    s->PutPixel(99, 99, white); // outside: nothing, not even dirty
    // Of the line's columns 50 to 250, the clip leaves 100 to 199.
    EXPECT_EQ(CountPixels(0, 0, 639, 479, white), 100);
    EXPECT_EQ(s->dirty, TRect(100, 120, 199, 120));
    s->ResetClip();

    // A fill whose rectangle misses the clip entirely does nothing.
    s->SetClip(100, 100, 199, 149);
    s->dirty.MakeEmpty();
    s->FillRectDirty(300, 300, 310, 310, 15);
    EXPECT_TRUE(s->dirty.Empty());
    s->ResetClip();
}

TEST_F(ScreenTest, AClipReachingPastTheScreenStopsAtItsEdge) {
    s->SetClip(-50, -40, 700, 600);
    EXPECT_EQ(s->clip, s->bounds);
    s->SetPen(15);
    const Uint32 white = s->pen;
    // These shapes start or end far outside the surface, so only the clip, already cut to the
    // bounds, keeps their pixels on it.
    s->Line(-100, -90, 800, 700);
    s->Line(-100, 479, 800, 479);
    s->FillEllipse(0, 0, 60, 60);
    s->FillEllipse(639, 479, 60, 60);
    const int xs[] = {-300, 900, 900}, ys[] = {-200, -200, 900};
    s->FillPolygon(3, xs, ys);
    s->PutPixel(640, 10, white);
    s->PutPixel(-1, 10, white);
    EXPECT_EQ(s->dirty, s->bounds);
    // The polygon covers this corner. On the bottom row its left edge is near column 440, so the
    // next corner is reached by the line along row 479.
    EXPECT_EQ(s->GetPixel(639, 0), white);
    EXPECT_EQ(s->GetPixel(0, 479), white);
    s->ResetClip();
    // An inverted clip holds nothing.
    s->ClearScreen(0);
    s->dirty.MakeEmpty();
    // Unlike the corners of a fill, clip corners are not put in order: left 100 and right 50 stay
    // inverted, and nothing is drawn or marked.
    s->SetClip(100, 100, 50, 50);
    s->FillRectDirty(0, 0, 639, 479, 15);
    s->Line(0, 0, 639, 479);
    EXPECT_TRUE(s->dirty.Empty());
    EXPECT_EQ(CountPixels(0, 0, 639, 479, white), 0);
    s->ResetClip();
}

TEST_F(ScreenTest, ARectangleTouchingTheClipInOneColumnIsStillPushed) {
    s->SetClip(100, 100, 199, 149);
    // What remains is one column wide, with equal left and right edges, and must not be taken for
    // empty.
    s->AddDirty(50, 110, 100, 120);  // shares only the clip's first column
    s->AddDirty(199, 130, 260, 140); // and its last one
    // The clip is lifted before the flush, so the result shows that AddDirty cuts when called.
    // Otherwise the push would run from column 50 to 260.
    s->ResetClip();
    s->Flush();
    ASSERT_EQ(pushes.size(), 1u);
    EXPECT_EQ(pushes[0], TRect(100, 110, 199, 140));
}

TEST_F(ScreenTest, FlushPushesOnceAndEmptiesTheDirtyRectangle) {
    s->FillRectDirty(5, 6, 7, 8, 15);
    s->PutPixel(300, 200, s->MapColor(15));
    s->Flush();
    // With dirty already empty, the second flush pushes nothing.
    s->Flush();
    ASSERT_EQ(pushes.size(), 1u);
    // Dirty is a single rectangle, so two distant marks also push the area between them.
    EXPECT_EQ(pushes[0], TRect(5, 6, 300, 200));
    EXPECT_TRUE(s->dirty.Empty());
    EXPECT_EQ(s->dirty.x1, kEmptyRectMark);
    // UpdateRect pushes at once and leaves dirty alone.
    s->FillRectDirty(1, 1, 2, 2, 15);
    s->UpdateRect(0, 0, 639, 479);
    EXPECT_EQ(pushes.back(), TRect(0, 0, 639, 479));
    EXPECT_EQ(s->dirty, TRect(1, 1, 2, 2));
}

TEST_F(ScreenTest, RectOutlineAndGetPixelOutsideBounds) {
    s->SetPen(4);
    const Uint32 ink = s->pen;
    s->Rect(12, 3, 2, 7);
    EXPECT_EQ(Picture(2, 3, 12, 7, ink),
              (Rows{"###########", "#.........#", "#.........#", "#.........#", "###########"}));
    EXPECT_EQ(s->dirty, TRect(2, 3, 12, 7));
    // With the screen white, a 0 from the reads below can only come from the bounds check, not
    // from a neighbouring pixel.
    s->FillRect(0, 0, 639, 479, 15);
    EXPECT_EQ(s->GetPixel(-1, 0), 0u);
    EXPECT_EQ(s->GetPixel(640, 479), 0u);
    EXPECT_EQ(s->GetPixel(0, 480), 0u);
}

TEST_F(ScreenTest, HorizontalGradientBlendsBandByBand) {
    const Uint32 a = SDL_MapRGB(s->surface->format, 0, 0, 0);
    const Uint32 b = SDL_MapRGB(s->surface->format, 248, 0, 0);
    // The two colours are raw pixels. Five bands have four steps between them, 248 / 4 = 62, so
    // the last band is exactly the second colour.
    s->HorizontalGradient(0, 0, 400, 9, a, b, 5);
    // Bands of 80 pixels: red 0, 62, 124, 186, 248.
    const int expected[5] = {0, 62, 124, 186, 248};
    for (int i = 0; i < 5; ++i) {
        // Sampling at the middle of each band, columns 40 to 360, leaves the exact band edges
        // untested.
        SDL_Color c = Rgb(i * 80 + 40, 5);
        EXPECT_TRUE(Near(c, expected[i], 0, 0)) << "band " << i << " red " << int(c.r);
    }
    EXPECT_EQ(s->dirty, TRect(0, 0, 400, 9));

    // One band is colour A alone; no band at all draws nothing.
    s->HorizontalGradient(0, 20, 99, 29, b, a, 1);
    EXPECT_TRUE(Near(Rgb(50, 25), 248, 0, 0));
    s->dirty.MakeEmpty();
    s->HorizontalGradient(0, 40, 99, 49, b, a, 0);
    EXPECT_TRUE(s->dirty.Empty());
    EXPECT_EQ(s->GetPixel(50, 45), 0u);
}
