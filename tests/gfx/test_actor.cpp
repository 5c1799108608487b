// Actors and the pointer: saving and restoring what they cover, and the frame protocol of
// the main loop (pointer drawn only while the display is updated, one rectangle per move).
#include <functional>

#include "core/display.h"
#include "core/pointer_link.h"
#include "gfx/actor.h"
#include "harness/screen_fixture.h"

// Fixture for tests that compare the whole screen before and after actors have been on it. SetUp
// paints a patterned background and keeps a copy. Tests then run frames through Frame(), which
// records each push, and finish by comparing a new Snapshot with that copy.
class ActorTest : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // A background in which every pixel differs from its neighbours.
        s->Lock();
        // One step in any direction changes the sum by 7, 13, 20 or 6, none a multiple of 16, so
        // the low four bits, which the mask keeps, differ between neighbours. A restore that lands
        // one pixel off therefore shows up. In 5-6-5 pixels the mask also clears the top bit of
        // each channel, so no background pixel can equal full red or full green.
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x)
                s->Plot(x, y, Uint32((x * 7 + y * 13) & 0x7BEF));
        s->Unlock(true);
        background = Snapshot();
        red = s->MapColor(8);
        green = s->MapColor(28);
    }
    void TearDown() override {
        // The pointer goes before the images it refers to, and the global is cleared so that the
        // next test starts without one.
        delete thePointer;
        thePointer = nullptr;
        for (SDL_Surface* i : images)
            SDL_FreeSurface(i);
        ScreenTest::TearDown();
    }
    std::vector<Uint32> Snapshot() {
        std::vector<Uint32> p;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x)
                p.push_back(s->GetPixel(x, y));
        return p;
    }
    // Takes a raw pixel value, not a standard colour number. The fixture owns the surface until
    // TearDown, so tests may swap images in and out of the pointer freely.
    SDL_Surface* Solid(int w, int h, Uint32 pixel) {
        SDL_Surface* i = s->CreateSurface(w, h);
        SDL_FillRect(i, nullptr, pixel);
        images.push_back(i);
        return i;
    }
    // Runs the end of one frame, as the main loop does, noting whether the pointer image was
    // on the surface while the display was updated.
    void Frame() {
        pushes.clear();
        seenDuringPush.clear();
        // The pointer is taken off again before RefreshFrame returns, so its pixel has to be
        // sampled here, inside the push. One sample goes in per push, 0 when there is no pointer,
        // so both lists share their indices.
        s->SetPushObserver([this](const TRect& r) {
            pushes.push_back(r);
            seenDuringPush.push_back(thePointer ? s->GetPixel(thePointer->x, thePointer->y) : 0);
        });
        RefreshFrame();
    }
    // Row by row: pixel (x, y) is at y * 640 + x.
    std::vector<Uint32> background;
    std::vector<SDL_Surface*> images;
    std::vector<Uint32> seenDuringPush;
    Uint32 red = 0, green = 0;
};

TEST_F(ActorTest, AnActorPutsBackExactlyWhatItCovered) {
    TActor a(100, 100, Solid(10, 10, red));
    a.Update();
    EXPECT_EQ(CountPixels(100, 100, 109, 109, red), 100);
    // Dirty was not emptied beforehand, so this also requires SetUp's painting to have left it
    // empty.
    EXPECT_EQ(s->dirty, TRect(100, 100, 109, 109));
    // Moving between Update and RestoreBackground separates the actor's position, now 105, 103,
    // from the place where the background was saved. A restore that used the current position
    // would fail the comparison below.
    a.MoveBy(5, 3);
    EXPECT_EQ(a.x, 105);
    a.RestoreBackground(); // puts back the area saved at 100, 100
    EXPECT_EQ(Snapshot(), background);
}

TEST_F(ActorTest, ClippedActorsSaveOnlyWhatIsVisible) {
    TActor a(100, 100, Solid(10, 10, red));
    // Clip edges are inclusive: columns 100 to 104 remain, 5 of the image's 10, hence a 5 by 10
    // save and 50 red pixels.
    s->SetClip(0, 0, 104, 479);
    a.Update();
    ASSERT_NE(a.saved.Surface(), nullptr);
    EXPECT_EQ(a.saved.Surface()->w, 5);
    EXPECT_EQ(a.saved.Surface()->h, 10);
    EXPECT_EQ(CountPixels(100, 100, 109, 109, red), 50);
    a.RestoreBackground();
    EXPECT_EQ(Snapshot(), background);

    // Entirely outside: nothing saved, restoring does nothing.
    s->SetClip(300, 300, 400, 400);
    // The same actor saved a piece a moment ago. This Update has to leave it without one, or the
    // next restore could put old pixels back.
    a.Update();
    EXPECT_EQ(a.saved.Surface(), nullptr);
    a.RestoreBackground();
    s->ResetClip();
    EXPECT_EQ(Snapshot(), background);

    // An actor without an image goes through the same calls and saves nothing.
    TActor none(nullptr);
    none.Update();
    none.RestoreBackground();
    EXPECT_EQ(none.saved.Surface(), nullptr);
}

TEST_F(ActorTest, ThePointerIsOnTheSurfaceOnlyWhileTheDisplayIsUpdated) {
    thePointer = new TMouse(Solid(24, 24, red));
    EXPECT_EQ(thePointer->x, 320);
    EXPECT_EQ(thePointer->y, 240);
    // Leftover dirty area would be pushed as well and break the count of one.
    s->dirty.MakeEmpty();
    Frame();
    ASSERT_EQ(pushes.size(), 1u); // only the pointer's own rectangle
    // Corners are inclusive: 320 + 24 − 1 = 343 and 240 + 24 − 1 = 263.
    EXPECT_EQ(pushes[0], TRect(320, 240, 343, 263));
    EXPECT_EQ(seenDuringPush[0], red);
    EXPECT_EQ(Snapshot(), background);
    EXPECT_TRUE(s->dirty.Empty());
}

TEST_F(ActorTest, MovingOnlyThePointerPushesOneSmallRectangle) {
    thePointer = new TMouse(Solid(24, 24, red));
    s->dirty.MakeEmpty();
    // The first frame pushes the pointer's first appearance, so the frames in the loop contain
    // nothing but the move.
    Frame();
    // The steps add up, taking the pointer from 320, 240 to 348, 239. The last one is wider than
    // the 24-pixel image, so old and new places do not overlap, yet one push must cover both:
    // columns 318 to 371, rows 239 to 262.
    const struct { int dx, dy; } moves[] = {{1, 0}, {0, 1}, {-3, -2}, {30, 0}};
    for (const auto& m : moves) {
        const TRect old(thePointer->x, thePointer->y, thePointer->x + 23, thePointer->y + 23);
        PointerMoveTo(thePointer->x + m.dx, thePointer->y + m.dy);
        const TRect now(thePointer->x, thePointer->y, thePointer->x + 23, thePointer->y + 23);
        Frame();
        TRect both = old;
        both.Unite(now);
        ASSERT_EQ(pushes.size(), 1u);
        EXPECT_EQ(pushes[0], both);
        EXPECT_TRUE(s->dirty.Empty());
        EXPECT_EQ(Snapshot(), background);
    }

    // Drawing away from a still pointer pushes only the screen's own rectangle; drawing under
    // it pushes that rectangle first, then the pointer drawn over it again.
    s->FillRectDirty(10, 10, 20, 20, 28);
    Frame();
    ASSERT_EQ(pushes.size(), 1u);
    EXPECT_EQ(pushes[0], TRect(10, 10, 20, 20));
    const int px = thePointer->x, py = thePointer->y;
    // The fill starts five pixels inside the pointer, so it overlaps the image but misses the
    // top-left pixel that Frame samples.
    s->FillRectDirty(px + 5, py + 5, px + 40, py + 40, 28);
    Frame();
    ASSERT_EQ(pushes.size(), 2u);
    EXPECT_EQ(pushes[0], TRect(px + 5, py + 5, px + 40, py + 40));
    EXPECT_EQ(pushes[1], TRect(px, py, px + 23, py + 23));
    // Red at the first push means the pointer is already drawn when the screen's own rectangle
    // goes out, so the display does not show the spot without it.
    EXPECT_EQ(seenDuringPush[0], red);
}

TEST_F(ActorTest, AStillPointerOverAStillScreenPushesNothing) {
    SDL_Surface* arrow = Solid(24, 24, red);
    thePointer = new TMouse(arrow);
    s->dirty.MakeEmpty();
    Frame();
    ASSERT_EQ(pushes.size(), 1u);
    for (int i = 0; i < 3; ++i) {
        Frame();
        EXPECT_TRUE(pushes.empty()) << "idle frame " << i;
    }
    // Whatever changes how the pointer looks on the display brings one frame of pushes.
    struct Change {
        const char* what;
        std::function<void()> apply;
    } changes[] = {
        {"new image", [&] { PointerSetImage(Solid(24, 24, green)); }},
        {"old image back", [&] { PointerSetImage(arrow); }},
        {"sub-cursor", [&] { SetSubCursor(thePointer, 4, 4, Solid(8, 8, green)); }},
        {"sub-cursor moved", [&] { SetSubCursor(thePointer, 9, 4, thePointer->subCursor->image); }},
        {"no sub-cursor", [&] { SetSubCursor(thePointer, 0, 0, nullptr); }},
        {"hidden", [&] { PointerSetVisible(false); }},
        {"shown", [&] { PointerSetVisible(true); }},
    };
    for (const Change& c : changes) {
        c.apply();
        Frame();
        EXPECT_FALSE(pushes.empty()) << c.what;
        // A change costs one frame only; if it were still counted as new here, an idle screen
        // would go on pushing.
        Frame();
        EXPECT_TRUE(pushes.empty()) << "after " << c.what;
    }
    EXPECT_EQ(Snapshot(), background);
}

TEST_F(ActorTest, AHiddenOrOutsidePointerDrawsNothingAndLeavesNothingToPush) {
    thePointer = new TMouse(Solid(24, 24, red));
    s->dirty.MakeEmpty();
    Frame();
    for (int which = 0; which < 2; ++which) {
        if (which == 0)
            PointerSetVisible(false);
        else
            PointerSetInside(false);
        Frame(); // pushes what the last visible frame put back, then nothing more
        EXPECT_LE(pushes.size(), 1u);
        // This check is meaningful because the background pattern contains no pure red.
        for (Uint32 p : seenDuringPush)
            EXPECT_NE(p, red);
        Frame();
        EXPECT_TRUE(pushes.empty());
        EXPECT_EQ(Snapshot(), background);
        // Both flags are set whichever was cleared, so the two rounds end in the same state.
        PointerSetVisible(true);
        PointerSetInside(true);
        Frame();
        ASSERT_EQ(pushes.size(), 1u);
        EXPECT_EQ(seenDuringPush[0], red);
    }
}

TEST_F(ActorTest, TransparentPointerPixelsShowTheScreen) {
    SDL_Surface* img = Solid(24, 24, red);
    // The top half becomes the transparent colour. With the pointer at 320, 240, screen pixel 330,
    // 245 falls on image row 5, inside the hole, and 330, 255 on row 15, which is solid.
    SDL_Rect hole = {0, 0, 24, 12};
    SDL_FillRect(img, &hole, green);
    TScreen::SetColorKey(img, green);
    thePointer = new TMouse(img);
    s->dirty.MakeEmpty();
    std::vector<Uint32> onDisplay;
    s->SetPushObserver([&](const TRect&) {
        onDisplay = {s->GetPixel(330, 245), s->GetPixel(330, 255)};
    });
    RefreshFrame();
    ASSERT_EQ(onDisplay.size(), 2u);
    EXPECT_EQ(onDisplay[0], background[245 * 640 + 330]);
    EXPECT_EQ(onDisplay[1], red);
}

TEST_F(ActorTest, TheSubCursorFollowsTheHotSpot) {
    thePointer = new TMouse(Solid(24, 24, red));
    SetSubCursor(thePointer, 5, 5, nullptr); // none yet: nothing happens
    EXPECT_EQ(thePointer->subCursor, nullptr);
    SetSubCursor(thePointer, -40, 10, Solid(8, 8, green));
    ASSERT_NE(thePointer->subCursor, nullptr);
    // Hot spot: one up and left of the image centre, 320 + 12 − 1.
    EXPECT_EQ(thePointer->subCursor->x, 331 - 40);
    EXPECT_EQ(thePointer->subCursor->y, 251 + 10);
    // The sub-cursor moves along at once, without waiting for a frame: 100 + 12 − 1 = 111, then
    // the offsets −40 and 10 give 71, 121.
    PointerMoveTo(100, 100);
    EXPECT_EQ(thePointer->subCursor->x, 111 - 40);
    EXPECT_EQ(thePointer->subCursor->y, 121);

    s->dirty.MakeEmpty();
    std::vector<Uint32> arrow;
    s->SetPushObserver([&](const TRect& r) {
        pushes.push_back(r);
        arrow.push_back(s->GetPixel(71, 121));
    });
    RefreshFrame();
    ASSERT_EQ(pushes.size(), 2u); // the pointer's rectangle, then the sub-cursor's
    // The sub-cursor gets a push of its own and is not merged with the pointer's, which starts at
    // column 100. It is 8 pixels wide: 71 + 7 = 78.
    EXPECT_EQ(pushes[1], TRect(71, 121, 78, 128));
    EXPECT_EQ(arrow[1], green);
    EXPECT_EQ(Snapshot(), background);

    // Removing it still pushes the place it was last put back.
    SetSubCursor(thePointer, 0, 0, nullptr);
    EXPECT_EQ(thePointer->subCursor, nullptr);
    pushes.clear();
    RefreshFrame();
    ASSERT_EQ(pushes.size(), 1u);
    // Only coverage of the old place is required; the pushed rectangle may be larger.
    EXPECT_TRUE(pushes[0].Contains(71, 121) && pushes[0].Contains(78, 128));
}

TEST_F(ActorTest, PointerCallsReachThePointer) {
    SDL_Surface* first = Solid(24, 24, red);
    SDL_Surface* second = Solid(16, 16, green);
    thePointer = new TMouse(first);
    // The call hands back the image it replaced, so a caller can put it back later.
    EXPECT_EQ(PointerSetImage(second), first);
    EXPECT_EQ(thePointer->image, second);
    EXPECT_EQ(PointerSetImage(first), second);
    PointerMoveTo(7, 9);
    EXPECT_EQ(thePointer->x, 7);
    EXPECT_EQ(thePointer->y, 9);
    PointerSetVisible(false);
    EXPECT_FALSE(thePointer->visible);
    PointerSetVisible(true);
}
