// The real application headless: what the start-up puts in place for drawing, and what the
// main loop pushes to the display frame by frame while the pointer moves.
#include <gtest/gtest.h>

#include <vector>

#include "gfx/actor.h"
#include "gfx/font.h"
#include "gfx/screen.h"
#include "harness/harness.h"

namespace {

class AppFramesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        h.SetFirstContext(new TContext());
        theScreen->SetPushObserver([this](const TRect& r) {
            pushes.push_back(r);
            // The pointer's top-left pixel is its tip: opaque in the image.
            tipDuringPush.push_back(theScreen->GetPixel(thePointer->x, thePointer->y));
        });
    }
    void TearDown() override { theScreen->SetPushObserver(nullptr); }
    void Frame() {
        pushes.clear();
        tipDuringPush.clear();
        h.RunFrames(1);
    }
    // The pointer image's own pixel at its tip, as the screen shows it.
    Uint32 TipColour() {
        SDL_Surface* probe = theScreen->CreateSurface(1, 1);
        SDL_BlitSurface(theCursorImage, nullptr, probe, nullptr);
        SDL_LockSurface(probe);
        Uint32 v = *static_cast<Uint16*>(probe->pixels);
        SDL_UnlockSurface(probe);
        SDL_FreeSurface(probe);
        return v;
    }
    MeroHarness h;
    std::vector<TRect> pushes;
    std::vector<Uint32> tipDuringPush;
};

TEST_F(AppFramesTest, StartUpLeavesEverythingReadyToDraw) {
    ASSERT_NE(theScreen, nullptr);
    EXPECT_EQ(theScreen->width, 640);
    EXPECT_EQ(theScreen->height, 480);
    EXPECT_EQ(theScreen->surface->format->BitsPerPixel, 16);
    EXPECT_FALSE(theScreen->palettized);
    ASSERT_NE(thePalette, nullptr);
    int lit = 0;
    for (int i = 0; i < 256; ++i)
        lit += thePalette[i].r + thePalette[i].g + thePalette[i].b > 0;
    EXPECT_GT(lit, 16) << "the start palette comes from the pack";
    ASSERT_NE(theCursorImage, nullptr);
    EXPECT_LE(theCursorImage->w, 32);
    EXPECT_TRUE(theCursorImage->flags & SDL_SRCCOLORKEY);
    ASSERT_NE(theDefaultFont, nullptr);
    EXPECT_TRUE(theDefaultFont->IsRaster());
    EXPECT_EQ(theScreen->font, theDefaultFont);
    EXPECT_GT(theScreen->TextWidth("Perch\xE9 \xE8 pi\xF9 facile"), 0);
    ASSERT_NE(thePointer, nullptr);
    EXPECT_EQ(thePointer->image, theCursorImage);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
}

TEST_F(AppFramesTest, ThePointerStartsAtTheCentreAndFollowsTheMouse) {
    Frame();
    EXPECT_EQ(thePointer->x, 320);
    EXPECT_EQ(thePointer->y, 240);
    ASSERT_FALSE(tipDuringPush.empty());
    EXPECT_EQ(tipDuringPush.back(), TipColour());

    h.MoveMouse(100, 80);
    Frame();
    EXPECT_EQ(thePointer->x, 100);
    EXPECT_EQ(thePointer->y, 80);
    ASSERT_FALSE(tipDuringPush.empty());
    EXPECT_EQ(tipDuringPush.back(), TipColour());
    // Between frames the surface holds no pointer: the old and new places are background.
    EXPECT_EQ(theScreen->GetPixel(100, 80), 0u);
    EXPECT_EQ(theScreen->GetPixel(320, 240), 0u);
}

TEST_F(AppFramesTest, AFrameWhereOnlyThePointerMovedPushesOneSmallRectangle) {
    Frame();
    Frame();
    const int w = theCursorImage->w, hgt = theCursorImage->h;
    h.MoveMouse(321, 240);
    Frame();
    ASSERT_EQ(pushes.size(), 1u);
    EXPECT_EQ(pushes[0], TRect(320, 240, 321 + w - 1, 240 + hgt - 1));
    EXPECT_TRUE(theScreen->dirty.Empty());

    // A still pointer over a still screen pushes nothing, and the loop rests longer.
    Frame();
    EXPECT_TRUE(pushes.empty());
    EXPECT_GT(h.LastRestMs(), 1u);
}

// A window that comes back from an icon, or one that another window uncovered, shows the
// whole picture again.
TEST_F(AppFramesTest, AWindowThatComesBackShowsTheWholePicture) {
    SDL_Event restored = {};
    restored.type = SDL_ACTIVEEVENT;
    restored.active.type = SDL_ACTIVEEVENT;
    restored.active.gain = 1;
    restored.active.state = SDL_APPACTIVE;
    SDL_Event exposed = {};
    exposed.type = SDL_VIDEOEXPOSE;
    for (SDL_Event e : {restored, exposed}) {
        Frame();
        Frame();
        ASSERT_TRUE(pushes.empty());
        SDL_PushEvent(&e);
        Frame();
        ASSERT_FALSE(pushes.empty()) << int(e.type);
        EXPECT_EQ(pushes[0], TRect(0, 0, 639, 479)) << int(e.type);
    }
}

TEST_F(AppFramesTest, LeavingTheWindowTakesThePointerOff) {
    Frame();
    SDL_Event e = {};
    e.type = SDL_ACTIVEEVENT;
    e.active.type = SDL_ACTIVEEVENT;
    e.active.gain = 0;
    e.active.state = SDL_APPMOUSEFOCUS;
    SDL_PushEvent(&e);
    Frame();
    Frame();
    EXPECT_TRUE(pushes.empty());
    EXPECT_FALSE(thePointer->inside);
    // Coming back: the focus gain arms the filter, the next motion marks it inside again.
    e.active.gain = 1;
    SDL_PushEvent(&e);
    Frame();
    h.MoveMouse(50, 60);
    Frame();
    EXPECT_TRUE(thePointer->inside);
    ASSERT_FALSE(tipDuringPush.empty());
    EXPECT_EQ(tipDuringPush.back(), TipColour());
}

} // namespace
