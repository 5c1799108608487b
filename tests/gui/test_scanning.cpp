// A dialog worked only with switches: access bits injected into the event records walk the
// controls, check a box, pick a radio item and press a button. No mouse, no keyboard.
#include "gui_fixture.h"
#include "menu_probe.h"

#include "gui/button.h"
#include "gui/devicepointer.h"
#include "gui/dialog.h"
#include "gui/selector.h"

#include <algorithm>

namespace {

enum { cmBack = 501, cmDone = 502 };

class ScanningTest : public GuiTest {
  protected:
    void SetUp() override {
        GuiTest::SetUp();
        menu = new MenuProbe();
        h.SetFirstContext(menu);
        d = new TDialog(60, 40, 580, 440, doSaveBackground | doSwitchNavigation);
        back = new TTextButton(80, 60, 240, 100, "~I~ndietro", -1, cmBack, boCentered);
        boxes = new TCheckBoxes(80, 120, 300, 260, nullptr, checks, 0);
        boxes->Add("~G~rande");
        boxes->Add("~C~olorato");
        radios = new TRadioButtons(320, 120, 560, 340, nullptr, &choice, 0);
        radios->Add("~T~riangolo");
        radios->Add("~Q~uadrato");
        radios->Add("~R~ettangolo");
        done = new TTextButton(400, 380, 560, 420, "~F~atto", -1, cmDone, boCentered);
        d->Insert(back);
        d->Insert(boxes);
        d->Insert(radios);
        d->Insert(done);
        d->SetCurrent(back);
        menu->OpenDialog(d);
        h.RunFrames(2);
    }
    void Switch(int bits) {
        menu->QueueAccess({bits});
        h.RunFrames(3); // the bits, the focus command they post, one more
    }
    TView* Item(TGroup* g, int i) { return static_cast<TView*>(g->children->At(i)); }
    // The view that shows the focus: the dialog's current, or the current item inside it.
    TView* Focus() {
        TView* v = d->current;
        if (auto* g = dynamic_cast<TCustomSelector*>(v)) return g->current;
        return v;
    }

    MenuProbe* menu = nullptr;
    TDialog* d = nullptr;
    TTextButton *back = nullptr, *done = nullptr;
    TCheckBoxes* boxes = nullptr;
    TRadioButtons* radios = nullptr;
    bool checks[2] = {false, false};
    int choice = 1;
};

TEST_F(ScanningTest, SwitchesWalkCheckPickAndPress) {
    Switch(abNextPressed); // into the check boxes, at their first box
    EXPECT_EQ(Focus(), Item(boxes, 0));
    EXPECT_TRUE(Item(boxes, 0)->Focused());
    Switch(abSelectPressed);
    EXPECT_TRUE(checks[0]);
    Switch(abNextPressed);
    EXPECT_EQ(Focus(), Item(boxes, 1));
    Switch(abNextPressed); // into the radio group, at its first button
    EXPECT_EQ(Focus(), Item(radios, 0));
    Switch(abDownPressed);
    Switch(abRightPressed);
    EXPECT_EQ(Focus(), Item(radios, 2));
    EXPECT_EQ(choice, 1); // scanning past a button does not choose it
    Switch(abSelectPressed);
    EXPECT_EQ(choice, 3);
    Switch(abUpPressed);
    EXPECT_EQ(Focus(), Item(radios, 1));
    Switch(abSelectPressed);
    EXPECT_EQ(choice, 2);
    EXPECT_TRUE(Item(radios, 1)->state & vsPressedDeep);
    EXPECT_FALSE(Item(radios, 2)->state & vsPressedDeep);
    Switch(abNextPressed);
    Switch(abNextPressed);
    EXPECT_EQ(Focus(), done);
    EXPECT_FALSE(menu->Saw(cmDone));
    Switch(abSelectPressed);
    EXPECT_EQ(menu->Count(cmDone), 1);
    EXPECT_FALSE(menu->Saw(cmBack));
    EXPECT_TRUE(checks[0]);
    EXPECT_FALSE(checks[1]);
}

TEST_F(ScanningTest, LeftAndUpGoBackIntoAGroupAtItsLastItem) {
    d->SetCurrent(done);
    Switch(abLeftPressed);
    EXPECT_EQ(Focus(), Item(radios, 2));
    Switch(abUpPressed);
    Switch(abUpPressed);
    EXPECT_EQ(Focus(), Item(radios, 0));
    Switch(abLeftPressed);
    EXPECT_EQ(Focus(), Item(boxes, 1));
}

TEST_F(ScanningTest, OneSwitchGoesRoundAndRoundWithoutGettingStuck) {
    // Forwards only, as automatic scanning does: every control comes back.
    std::vector<TView*> seen;
    for (int i = 0; i < 16; ++i) {
        Switch(abNextPressed);
        seen.push_back(Focus());
    }
    auto count = [&](TView* v) { return std::count(seen.begin(), seen.end(), v); };
    EXPECT_GE(count(back), 2);
    EXPECT_GE(count(done), 2);
    EXPECT_GE(count(d->closeButton), 2);
    EXPECT_GE(count(Item(radios, 0)), 2);
    EXPECT_GE(count(Item(boxes, 1)), 2);
}

// The device pointer is switched off while a scanned dialog exists and put back after.
bool pointerMode = true;
bool GetMode() {
    return pointerMode;
}
void SetMode(bool on) {
    pointerMode = on;
}

TEST_F(ScanningTest, ScannedDialogSwitchesTheDevicePointerOffWhileItLives) {
    SetDevicePointerHooks(GetMode, SetMode);
    pointerMode = true;
    auto* scanned = new TDialog(100, 100, 300, 200, doSwitchNavigation);
    EXPECT_FALSE(pointerMode);
    EXPECT_TRUE(scanned->savedDevicePointer);
    auto* plain = new TDialog(100, 100, 300, 200, 0);
    delete plain;
    EXPECT_FALSE(pointerMode);
    delete scanned;
    EXPECT_TRUE(pointerMode);
    SetDevicePointerHooks(nullptr, nullptr);
}

} // namespace
