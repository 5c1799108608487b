// Views and groups: drawing, the redraw lock, focus moves, pointer focus and hotkey captions.
#include "gui_fixture.h"

#include "gfx/font.h"
#include "gui/hotkey.h"

namespace {

class ViewTest : public GuiTest {
  protected:
    // A group of n probe views side by side, 30 pixels wide each.
    TGroup* MakeRow(int n, Uint32 groupState = 0) {
        auto* g = new TGroup(0, 0, 30 * n + 9, 40, 0);
        g->state |= groupState;
        for (int i = 0; i < n; ++i) {
            views.push_back(new ProbeView(5 + 30 * i, 5, 30 + 30 * i, 30, 0));
            g->Insert(views.back());
        }
        group.reset(g);
        return g;
    }
    std::unique_ptr<TGroup> group;
    std::vector<ProbeView*> views;
};

TEST_F(ViewTest, RelativeRectCountsNegativeValuesFromTheFarEdges) {
    TView v(100, 50, 299, 149, 0);
    EXPECT_EQ(RelativeRect(&v, 10, 10, -10, -10), TRect(110, 60, 289, 139));
    EXPECT_EQ(RelativeRect(&v, -30, -20, 0, 0), TRect(269, 129, 299, 149));
    EXPECT_EQ(RelativeRect(&v, 0, 0, 20, 5), TRect(100, 50, 120, 55));
}

TEST_F(ViewTest, SquareBevelDrawsLightTopLeftDarkBottomRightAndOutline) {
    TView v(10, 10, 60, 40, 0);
    v.Draw();
    EXPECT_EQ(Pixel(10, 10), UIColor(3)); // the frame of an unfocused view
    v.state &= ~vsFramed;
    v.Draw();
    EXPECT_EQ(Pixel(10, 10), UIColor(2)); // outline
    EXPECT_EQ(Pixel(11, 20), UIColor(4)); // light left ring
    EXPECT_EQ(Pixel(35, 11), UIColor(4)); // light top ring
    EXPECT_EQ(Pixel(59, 20), UIColor(5)); // dark right ring
    EXPECT_EQ(Pixel(35, 39), UIColor(5)); // dark bottom ring
    EXPECT_EQ(Pixel(35, 25), UIColor(3)); // face
    EXPECT_EQ(v.state & vsRedrawPending, 0u);
    // Pressed swaps the edges; inactive views use the inactive colours.
    v.state = (v.state | vsPressed) & ~vsActive;
    v.Draw();
    EXPECT_EQ(Pixel(11, 20), UIColor(8));
    EXPECT_EQ(Pixel(59, 20), UIColor(7));
    EXPECT_EQ(Pixel(35, 25), UIColor(6));
}

TEST_F(ViewTest, RoundedBevelLeavesTheCornersAndShadesLightToDark) {
    theScreen->ClearScreen(22);
    const Uint32 back = Pixel(0, 0);
    TView v(40, 40, 240, 120, 0);
    v.state = (v.state | vsRounded) & ~vsFramed;
    v.Draw();
    EXPECT_EQ(Pixel(40, 40), back); // outside the rounded corner
    EXPECT_EQ(Pixel(240, 120), back);
    EXPECT_EQ(Pixel(41, 80), UIColor(4));   // light left strip
    EXPECT_EQ(Pixel(239, 80), UIColor(5));  // dark right strip
    EXPECT_EQ(Pixel(80, 41), UIColor(4));   // upper band: light on the left half
    EXPECT_EQ(Pixel(200, 119), UIColor(5)); // lower band: dark on the right half
    EXPECT_EQ(Pixel(140, 80), UIColor(3));  // face
    EXPECT_EQ(Pixel(140, 40), UIColor(2));  // outline
    // The upper band shades from light towards dark on its right half.
    EXPECT_NE(Pixel(220, 41), UIColor(4));
}

TEST_F(ViewTest, FocusFramePenFollowsFocusAndActivity) {
    TGroup* g = MakeRow(2, vsFocusWraps);
    g->Draw();
    g->SetCurrent(views[0]);
    EXPECT_EQ(Pixel(5, 20), UIColor(9));  // focused, active, enabled
    EXPECT_EQ(Pixel(35, 20), UIColor(3)); // unfocused in an active group
    views[0]->SetState(vsEnabled, false);
    EXPECT_EQ(Pixel(5, 20), UIColor(7));
}

TEST_F(ViewTest, InvisibleViewIsNotDrawnNorOfferedEvents) {
    TGroup* g = MakeRow(2);
    HideView(views[1]);
    views[1]->draws = 0;
    g->Draw();
    EXPECT_EQ(views[0]->draws, 1);
    EXPECT_EQ(views[1]->draws, 0);
    TEvent ev = BlankEvent(40, 10);
    g->HandleEvent(ev);
    EXPECT_EQ(views[0]->events, 1);
    EXPECT_EQ(views[1]->events, 0);
}

TEST_F(ViewTest, RedrawLockSuppressesDrawsAndUnlockDoesNotRedraw) {
    TGroup* g = MakeRow(1);
    LockDraw();
    views[0]->SetState(vsPressed, true);
    EXPECT_TRUE(views[0]->state & vsPressed);
    UnlockDraw();
    EXPECT_EQ(views[0]->draws, 0);
    g->Draw();
    EXPECT_EQ(views[0]->draws, 1);
}

// The group draws itself once, after every child carries the new bits.
class StateProbeGroup : public TGroup {
  public:
    using TGroup::TGroup;
    void Draw() override {
        if (DrawLocked()) return;
        ++draws;
        for (TView* v = FirstChild(); v; v = NextOf(v))
            if (!(v->state & vsPressed)) childMissedBits = true;
        TGroup::Draw();
    }
    int draws = 0;
    bool childMissedBits = false;
};

TEST_F(ViewTest, GroupSetStateDrawsOnceAfterAllChildrenChanged) {
    StateProbeGroup g(0, 0, 100, 40, 0);
    auto* a = new ProbeView(5, 5, 40, 30, 0);
    auto* b = new ProbeView(45, 5, 90, 30, 0);
    g.Insert(a);
    g.Insert(b);
    g.SetState(vsPressed, true);
    EXPECT_EQ(g.draws, 1);
    EXPECT_FALSE(g.childMissedBits);
    EXPECT_EQ(a->draws, 1);
    EXPECT_EQ(b->draws, 1);
}

TEST_F(ViewTest, FocusNextAndPrevWithAndWithoutWrap) {
    TGroup* g = MakeRow(3);
    g->FocusNext(); // no current child: the first one
    EXPECT_EQ(g->current, views[0]);
    g->FocusNext();
    g->FocusNext();
    EXPECT_EQ(g->current, views[2]);
    g->FocusNext(); // no wrap: stays
    EXPECT_EQ(g->current, views[2]);
    g->state |= vsFocusWraps;
    g->FocusNext();
    EXPECT_EQ(g->current, views[0]);
    EXPECT_TRUE(views[0]->Focused());
    EXPECT_FALSE(views[2]->Focused());
    g->FocusPrev(); // wraps backwards to the last
    EXPECT_EQ(g->current, views[2]);
    g->FocusPrev();
    EXPECT_EQ(g->current, views[1]);
}

TEST_F(ViewTest, WrappingSkipsAFirstChildThatCannotTakeTheFocus) {
    // A single switch only ever moves forwards: wrapping must reach the first control that
    // can take the focus, or the scan would stop at the last one for good.
    TGroup* g = MakeRow(3, vsFocusWraps);
    views[0]->state &= ~vsSelectable;
    g->SetCurrent(views[2]);
    g->FocusNext();
    EXPECT_EQ(g->current, views[1]);
}

TEST_F(ViewTest, OnlyOneChildIsFocusedAfterAnyMove) {
    TGroup* g = MakeRow(3, vsFocusWraps);
    for (int i = 0; i < 7; ++i) {
        if (i % 3 == 2)
            g->FocusPrev();
        else
            g->FocusNext();
        int focused = 0;
        for (auto* v : views)
            focused += v->Focused() ? 1 : 0;
        EXPECT_EQ(focused, 1);
        EXPECT_TRUE(g->current->Focused());
    }
}

TEST_F(ViewTest, ClickFocusesAnEnabledViewButNotADisabledOne) {
    TGroup* g = MakeRow(3);
    g->SetCurrent(views[0]);
    views[1]->SetState(vsEnabled, false);
    TEvent ev = ClickEvent(45, 15); // on views[1]
    g->HandleEvent(ev);
    EXPECT_EQ(g->current, views[0]);
    EXPECT_EQ(views[1]->events, 0);
    ev = ClickEvent(75, 15); // on views[2]
    g->HandleEvent(ev);
    EXPECT_EQ(g->current, views[2]);
    EXPECT_FALSE(views[0]->Focused());
    // Merely moving over a view does not focus it.
    ev = BlankEvent(10, 10);
    g->HandleEvent(ev);
    EXPECT_EQ(g->current, views[2]);
}

TEST_F(ViewTest, HotkeyTakesTheLetterAfterTheFirstTilde) {
    EXPECT_EQ(Hotkey("~A~pri"), 'a');
    EXPECT_EQ(Hotkey("S~a~lva"), 'a');
    EXPECT_EQ(Hotkey("nessuno"), 0);
    EXPECT_EQ(Hotkey("~1~"), '1');
    TEvent ev = KeyEvent(SDLK_a, 'A');
    EXPECT_TRUE(IsHotkey(ev, 'a'));
    EXPECT_TRUE(IsHotkey(ev, 'A'));
    ev = KeyEvent(SDLK_ESCAPE, 27);
    EXPECT_TRUE(IsHotkey(ev, 27));
    EXPECT_FALSE(IsHotkey(ev, 13));
}

TEST_F(ViewTest, HotkeyCaptionDrawsTheMarkedLetterInTheHotkeyColour) {
    TView v(0, 0, 200, 40, 0);
    theScreen->ClearScreen(22);
    theScreen->SetFont(theDefaultFont);
    theScreen->SetTextAlign(kAlignLeft, kAlignTop);
    SetUIPen(12);
    const int x = 20, y = 10;
    DrawHotkeyText(&v, x, y, "~A~pri");
    const int wA = theScreen->TextWidth("A");
    const int wAll = theScreen->TextWidth("Apri");
    EXPECT_EQ(TextWidthNoTilde("~A~pri"), wAll);
    auto countIn = [&](int xa, int xb, Uint32 pixel) {
        int n = 0;
        for (int yy = y; yy < y + theScreen->LineSkip(); ++yy)
            for (int xx = xa; xx < xb; ++xx)
                n += Pixel(xx, yy) == pixel ? 1 : 0;
        return n;
    };
    EXPECT_GT(countIn(x, x + wA, UIColor(10)), 0);
    EXPECT_EQ(countIn(x, x + wA, UIColor(12)), 0);
    EXPECT_GT(countIn(x + wA, x + wAll, UIColor(12)), 0);
    EXPECT_EQ(countIn(x + wA, x + wAll, UIColor(10)), 0);
    EXPECT_EQ(countIn(0, x, UIColor(10)) + countIn(0, x, UIColor(12)), 0);
    // Centred: the caption starts (width − 1)/2 left of the point, alignment restored.
    theScreen->ClearScreen(22);
    theScreen->SetTextAlign(kAlignCenter, kAlignTop);
    DrawHotkeyText(&v, 100, y, "~A~pri");
    EXPECT_EQ(theScreen->textAlignH, kAlignCenter);
    const int start = 100 - (wAll - 1) / 2;
    EXPECT_GT(countIn(start, start + wA, UIColor(10)), 0);
    EXPECT_EQ(countIn(0, start, UIColor(10)) + countIn(0, start, UIColor(12)), 0);
}

} // namespace
