// Shared pieces of the GUI tests: the real application headless, hand-made event records and
// a view that records what happens to it.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/event.h"
#include "gfx/screen.h"
#include "gui/group.h"
#include "harness/harness.h"

// An event record of one frame, as GetEvent would leave it with no SDL event.
inline TEvent BlankEvent(int px = -100, int py = -100) {
    TEvent ev;
    ClearEvent(ev);
    ev.pointerX = px;
    ev.pointerY = py;
    return ev;
}

inline TEvent ClickEvent(int x, int y) {
    TEvent ev = BlankEvent(x, y);
    ev.mouseFlags = kMouseLeftPressed | kMouseLeftHeld;
    return ev;
}

inline TEvent KeyEvent(int sym, int ch = -1, int kind = kKeyPressed, int mods = 0) {
    TEvent ev = BlankEvent();
    ev.keyKind = kind;
    ev.keySym = sym;
    ev.keyChar = ch < 0 ? sym : ch;
    ev.keyMods = mods;
    return ev;
}

// A plain view that counts its draws and remembers the state it was drawn with.
class ProbeView : public TView {
  public:
    using TView::TView;
    void Draw() override {
        if (DrawLocked() || !(state & vsVisible)) return;
        ++draws;
        TView::Draw();
    }
    void HandleEvent(TEvent& ev) override {
        ++events;
        TView::HandleEvent(ev);
    }
    int draws = 0;
    int events = 0;
};

class GuiTest : public ::testing::Test {
  protected:
    void SetUp() override {
        theScreen->ClearScreen(0);
        while (DrawLocked())
            UnlockDraw();
        ClearCommands();
    }
    // Takes every queued command, in order.
    std::vector<int> TakeCommands() {
        std::vector<int> out;
        while (HasCommands()) {
            TEvent ev;
            ClearEvent(ev);
            // GetEvent takes one command per call; the SDL queue is empty in these tests.
            GetEvent(ev);
            out.push_back(ev.command);
        }
        return out;
    }
    Uint32 Pixel(int x, int y) { return theScreen->GetPixel(x, y); }
    MeroHarness h;
};
