// The options dialog (F8) and the control dialog (F6) of the main menu, and the device test
// the control dialog opens: which controls show for every kind, switch count and directions,
// what is written back, and what the test dialog lights.
#include "shell_fixture.h"

#include <random>

#include "access/access_device.h"
#include "access/devtest_dialog.h"
#include "access/switchbox.h"
#include "gfx/screen.h"
#include "gui/menucontext.h"
#include "gui/scrollbar.h"
#include "gui/selector.h"
#include "gui/stddialogs.h"
#include "shell/bytecheck.h"
#include "shell/control_dialog.h"
#include "shell/options_dialog.h"
#include "texts.h"

namespace {

bool Shown(const TView* v) {
    return v && (v->state & vsVisible);
}
bool Enabled(const TView* v) {
    return v && (v->state & vsEnabled);
}
TView* Item(TGroup* g, int i) {
    return static_cast<TView*>(g->children->At(i));
}

class ControlDialogTest : public ShellTest {
  protected:
    void Open(const DeviceSettings& s) {
        settings = s;
        menu = new TMenuContext();
        h->SetFirstContext(menu);
        dialog = new TControlDialog(&settings);
        menu->OpenDialog(dialog);
        Frames(2);
    }
    // Every control against what the kind, the mode and deviceOn ask for.
    void ExpectControls(const char* where) {
        SCOPED_TRACE(where);
        const bool on = settings.deviceOn != 0;
        const int kind = settings.deviceKind, mode = dialog->mode;
        SCOPED_TRACE(::testing::Message() << "on " << on << " kind " << kind << " mode " << mode);
        EXPECT_TRUE(Shown(dialog->deviceOnBox));
        EXPECT_TRUE(Shown(dialog->helpButton));
        EXPECT_EQ(Shown(dialog->testButton), on);
        EXPECT_EQ(Shown(dialog->kindGroup), on);
        for (TView* v :
             {dialog->delayCaption, dialog->delayLabel, dialog->delaySlider, dialog->delayUnit})
            EXPECT_EQ(Shown(v), on);
        if (!on) {
            for (TView* v :
                 {static_cast<TView*>(dialog->modeGroup), static_cast<TView*>(dialog->portGroup),
                  dialog->scanSlider, dialog->pointerSlider, dialog->pointerBoxes})
                EXPECT_FALSE(Shown(v));
            return;
        }
        const bool directionsPossible = kind <= 3;
        EXPECT_EQ(Enabled(Item(dialog->modeGroup, 2)), directionsPossible);
        EXPECT_TRUE(directionsPossible || mode != 3);
        EXPECT_EQ(Shown(dialog->modeGroup), kind != 5);
        EXPECT_EQ(Shown(dialog->portGroup), kind == 4 || kind == 5);
        for (TView* v :
             {dialog->scanCaption, dialog->scanLabel, dialog->scanSlider, dialog->scanUnit})
            EXPECT_EQ(Shown(v), mode == 1 && kind != 5);
        for (TView* v : {dialog->pointerCaption, dialog->pointerLabel, dialog->pointerSlider,
                         dialog->pointerBoxes})
            EXPECT_EQ(Shown(v), kind != 5);
        // The focus never rests on something hidden or disabled.
        ASSERT_NE(dialog->current, nullptr);
        EXPECT_TRUE(Shown(dialog->current));
    }
    DeviceSettings settings;
    TMenuContext* menu = nullptr;
    TControlDialog* dialog = nullptr;
};

DeviceSettings Device(bool on, int kind, int switches, bool directional) {
    DeviceSettings s;
    s.deviceOn = on;
    s.deviceKind = kind;
    s.switchCount = switches;
    s.directional = directional;
    s.fifthKindOffered = 1;
    return s;
}

TEST_F(ControlDialogTest, ControlsFollowEveryKindModeAndDeviceSwitch) {
    struct Start {
        int switches;
        bool directional;
        int mode; // what the dialog makes of them for kinds 1 to 3
    } starts[] = {{1, false, 1}, {2, false, 2}, {1, true, 3}, {2, true, 3}};
    for (bool on : {false, true})
        for (int kind = 1; kind <= 5; ++kind)
            for (const Start& st : starts) {
                Open(Device(on, kind, st.switches, st.directional));
                const int expected = kind <= 3 ? st.mode : (st.mode == 3 ? st.switches : st.mode);
                // Mode 3 is not possible for the switch box and the no-input device.
                EXPECT_EQ(dialog->mode, expected == 3 && kind > 3 ? 1 : expected);
                ExpectControls("opened");
                // Every kind and mode as a user picks them, from here.
                for (int k = 1; k <= 5; ++k) {
                    if (!on) break;
                    Item(dialog->kindGroup, k - 1)->Press();
                    Frames(2);
                    ExpectControls("kind chosen");
                    for (int m = 1; m <= 3; ++m) {
                        TView* item = Item(dialog->modeGroup, m - 1);
                        if (!Enabled(item)) continue;
                        item->Press();
                        Frames(2);
                        EXPECT_EQ(dialog->mode, m);
                        ExpectControls("mode chosen");
                    }
                }
                // Off hides everything; on again shows it as kind and mode say.
                Item(static_cast<TGroup*>(dialog->deviceOnBox), 0)->Press();
                Frames(2);
                ExpectControls("switched");
                Item(static_cast<TGroup*>(dialog->deviceOnBox), 0)->Press();
                Frames(2);
                ExpectControls("switched back");
                menu->CloseTopDialog();
            }
}

TEST_F(ControlDialogTest, SwitchBoxTurnsDirectionsIntoOneSwitch) {
    Open(Device(true, 1, 1, true));
    EXPECT_EQ(dialog->mode, 3);
    Item(dialog->kindGroup, 3)->Press();
    Frames(2);
    EXPECT_EQ(dialog->mode, 1);
    EXPECT_FALSE(Enabled(Item(dialog->modeGroup, 2)));
    EXPECT_TRUE(Shown(dialog->scanSlider));
}

TEST_F(ControlDialogTest, ClosingWritesTheModeBack) {
    struct Case {
        int mode, switchCount;
        uint8_t directional;
    } cases[] = {{3, 1, 1}, {2, 2, 0}, {1, 1, 0}};
    for (const Case& c : cases) {
        Open(Device(true, 2, 2, true));
        Item(dialog->modeGroup, c.mode - 1)->Press();
        Frames(2);
        h->PressKey(SDLK_ESCAPE);
        Frames(4);
        EXPECT_EQ(menu->topDialog, nullptr);
        EXPECT_EQ(settings.switchCount, c.switchCount);
        EXPECT_EQ(settings.directional, c.directional);
    }
}

// Every group's items stand inside the frame drawn round them (an item's background would
// wipe the frame out where it overlaps), and the pointer options answer their own hotkeys.
TEST_F(ControlDialogTest, GroupsHoldTheirItemsInsideTheirFramesAndPointerOptionsToggle) {
    Open(Device(true, 1, 1, false));
    int groups = 0;
    for (TView* v = dialog->FirstChild(); v; v = dialog->NextOf(v)) {
        auto* g = dynamic_cast<TCustomSelector*>(v);
        if (!g) continue;
        ++groups;
        const TRect frame(g->x1 + 5, g->y1 + 5, g->x2 - 5, g->y2 - 5);
        for (int i = 0; i < g->ItemCount(); ++i) {
            const TView* item = Item(g, i);
            EXPECT_TRUE(frame.x1 < item->x1 && item->x2 < frame.x2 && frame.y1 < item->y1 &&
                        item->y2 < frame.y2)
                << "item " << i << " of the group at " << g->x1 << "," << g->y1;
        }
    }
    EXPECT_EQ(groups, 5);
    EXPECT_EQ(static_cast<TCustomSelector*>(dialog->pointerBoxes)->ItemCount(), 2);
    const uint8_t hold = settings.holdToMove, accelerate = settings.accelerate;
    h->PressKey(SDLK_e, KMOD_NONE, 'e');
    Frames(3);
    EXPECT_EQ(settings.accelerate, !accelerate);
    EXPECT_EQ(settings.holdToMove, hold);
    h->PressKey(SDLK_p, KMOD_NONE, 'p');
    Frames(3);
    EXPECT_EQ(settings.holdToMove, !hold);
    EXPECT_EQ(settings.accelerate, !accelerate);
}

TEST_F(ControlDialogTest, APortThatCannotBeOpenedGivesANoticeInsteadOfTheTest) {
    const std::string ini = folder.path + "serial.ini";
    FILE* f = std::fopen(ini.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fprintf(f, "[serial]\nCOM2=%snone\n", folder.path.c_str());
    std::fclose(f);
    SetSerialConfigFile(ini.c_str());
    DeviceSettings s = Device(true, 4, 1, false);
    s.serialPort = 2;
    Open(s);
    h->PressKey(SDLK_F2);
    Frames(4);
    auto* notice = dynamic_cast<TMessageDialog*>(menu->topDialog);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(dialog->testDevice, nullptr);
    h->PressKey(SDLK_RETURN);
    Frames(4);
    EXPECT_EQ(menu->topDialog, dialog);
    SetSerialConfigFile(nullptr);
}

// --- the device test dialog ---

class DeviceTestTest : public ControlDialogTest {
  protected:
    TExtDevTestDialog* StartTest(const DeviceSettings& s) {
        Open(s);
        h->PressKey(SDLK_F2);
        Frames(3);
        auto* test = dynamic_cast<TExtDevTestDialog*>(menu->topDialog);
        return test;
    }
    // Whether the disc or arrow at (x, y) is lit (colour 8) rather than dark (colour 15).
    bool Lit(int x, int y) {
        const Uint32 px = theScreen->GetPixel(x, y);
        EXPECT_TRUE(px == theScreen->MapColor(8) || px == theScreen->MapColor(15)) << x << "," << y;
        return px == theScreen->MapColor(8);
    }
    bool LeftDisc(TDialog* d) { return Lit(d->x1 + 75, d->y2 - 80 + 20); }
    bool RightDisc(TDialog* d) { return Lit(d->x2 - 75, d->y2 - 80 + 20); }
};

TEST_F(DeviceTestTest, TwoKeyboardSwitchesLightTheirDiscs) {
    TExtDevTestDialog* test = StartTest(Device(true, 1, 2, false));
    ASSERT_NE(test, nullptr);
    ASSERT_NE(dialog->testDevice, nullptr);
    EXPECT_FALSE(LeftDisc(test));
    EXPECT_FALSE(RightDisc(test));
    h->KeyDown(SDLK_RETURN);
    Frames(3);
    EXPECT_TRUE(LeftDisc(test));
    EXPECT_FALSE(RightDisc(test));
    EXPECT_EQ(menu->topDialog, test); // Return is the switch here, it closes nothing
    h->KeyUp(SDLK_RETURN);
    h->KeyDown(SDLK_SPACE);
    Frames(3);
    EXPECT_FALSE(LeftDisc(test));
    EXPECT_TRUE(RightDisc(test));
    h->KeyUp(SDLK_SPACE);
    Frames(3);
    EXPECT_FALSE(RightDisc(test));
    // Closed: the control dialog drops the translator at its next event.
    h->PressKey(SDLK_ESCAPE);
    Frames(4);
    EXPECT_EQ(menu->topDialog, dialog);
    EXPECT_EQ(dialog->testDevice, nullptr);
}

TEST_F(DeviceTestTest, OneSwitchLightsTheScanDiscForTheLastFifthOfThePeriod) {
    DeviceSettings s = Device(true, 1, 1, false);
    s.scanPeriod = 10; // 1 s
    h->SetMsPerFrame(10);
    TExtDevTestDialog* test = StartTest(s);
    ASSERT_NE(test, nullptr);
    // Frames while the disc is lit, as runs of (first frame, length).
    std::vector<std::pair<int, int>> runs;
    for (int i = 0; i < 250; ++i) {
        Frames(1);
        EXPECT_FALSE(LeftDisc(test));
        if (!RightDisc(test)) continue;
        if (!runs.empty() && runs.back().first + runs.back().second == i)
            ++runs.back().second;
        else
            runs.push_back({i, 1});
    }
    // Two periods of 1 s (and one event), each lit for its last 200 ms: 21 events 10 ms apart.
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].second, 21);
    EXPECT_EQ(runs[1].second, 21);
    EXPECT_EQ(runs[1].first - runs[0].first, 102);
}

TEST_F(DeviceTestTest, DelayedSwitchLightsOnlyAfterTheDelay) {
    DeviceSettings s = Device(true, 1, 2, false);
    s.acceptDelay = 5;
    h->SetMsPerFrame(10);
    TExtDevTestDialog* test = StartTest(s);
    ASSERT_NE(test, nullptr);
    h->KeyDown(SDLK_RETURN);
    Frames(40);
    EXPECT_FALSE(LeftDisc(test));
    Frames(15);
    EXPECT_TRUE(LeftDisc(test));
    h->KeyUp(SDLK_RETURN);
    Frames(2);
}

TEST_F(DeviceTestTest, DirectionalKeyboardLightsItsArrows) {
    TExtDevTestDialog* test = StartTest(Device(true, 1, 1, true));
    ASSERT_NE(test, nullptr);
    const int cx = test->x1 + 90, cy = test->y2 - 80;
    // A point inside each arrow: up, right, down, left.
    const int px[4] = {cx, cx + 35, cx, cx - 35}, py[4] = {cy - 35, cy, cy + 35, cy};
    for (int d = 0; d < 4; ++d)
        EXPECT_FALSE(Lit(px[d], py[d]));
    h->KeyDown(SDLK_UP);
    Frames(2);
    h->KeyDown(SDLK_LEFT);
    Frames(3);
    EXPECT_TRUE(Lit(px[0], py[0]));
    EXPECT_TRUE(Lit(px[3], py[3]));
    EXPECT_FALSE(Lit(px[1], py[1]));
    EXPECT_FALSE(Lit(px[2], py[2]));
    h->KeyUp(SDLK_UP);
    Frames(2);
    h->KeyUp(SDLK_LEFT);
    Frames(3);
    EXPECT_FALSE(Lit(px[0], py[0]));
    EXPECT_FALSE(Lit(px[3], py[3]));
}

// --- from the main menu ---

class MenuDialogs : public ShellTest {
  protected:
    void OpenMenu() {
        menu = new TMainMenuContext();
        h->SetFirstContext(menu);
        Frames(2);
        // Out of the name field, so that letters are hotkeys.
        Key(SDLK_TAB, 9);
    }
    TMainMenuContext* menu = nullptr;
};

TEST_F(MenuDialogs, F6AndF8OpenTheirDialogsOnTheCurrentProfile) {
    OpenMenu();
    Key(SDLK_F6);
    auto* control = dynamic_cast<TControlDialog*>(menu->topDialog);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->settings, &theProfile.deviceSettings);
    EXPECT_EQ(control->current, control->deviceOnBox);
    const uint8_t before = theProfile.deviceSettings.deviceOn;
    Key(SDLK_a, 'a'); // the device check box's hotkey
    EXPECT_NE(theProfile.deviceSettings.deviceOn, before);
    Key(SDLK_ESCAPE);
    EXPECT_EQ(menu->topDialog, menu->mainDialog);

    Key(SDLK_F8);
    auto* options = dynamic_cast<TOptionsDialog*>(menu->topDialog);
    ASSERT_NE(options, nullptr);
    EXPECT_NE(dynamic_cast<TAnalogSel*>(options->current), nullptr); // the slider
    const ProfileRecord was = theProfile;
    Key(SDLK_RIGHT); // the slider steps up
    EXPECT_EQ(theProfile.designerExercises, was.designerExercises + 1);
    for (char k : {'e', 'm', 's', 'p', 'd', 'b'})
        Key(SDLKey(k), Uint16(k));
    EXPECT_NE(theProfile.soundEffects, was.soundEffects);
    EXPECT_NE(theProfile.messageSounds, was.messageSounds);
    EXPECT_NE(theProfile.saveResults, was.saveResults);
    EXPECT_NE(theProfile.walkIntro, was.walkIntro);
    EXPECT_NE(theProfile.decimalMeasures, was.decimalMeasures);
    EXPECT_NE(theProfile.puzzleTargetEdges, was.puzzleTargetEdges);
    Key(SDLKey('t'), Uint16('t'));
    EXPECT_EQ(theProfile.dragMode, 2);
    Key(SDLK_ESCAPE);
    EXPECT_EQ(menu->topDialog, menu->mainDialog);
}

// Children press everything: random keys, clicks and drags, in and out of the window,
// over the control dialog, its test dialog and the options dialog. Nothing crashes, nothing
// sticks: Escape always leads back to the main menu.
TEST_F(MenuDialogs, RandomInputNeverBreaksTheDialogs) {
    OpenMenu();
    theProfile.deviceSettings.deviceOn = 1;
    std::mt19937 rng(20261215);
    const SDLKey keys[] = {SDLK_RETURN, SDLK_SPACE, SDLK_TAB, SDLK_UP, SDLK_DOWN,
                           SDLK_LEFT,   SDLK_RIGHT, SDLK_F1,  SDLK_F2, SDLK_a,
                           SDLK_t,      SDLK_m,     SDLK_s,   SDLK_d,  SDLK_f,
                           SDLK_1,      SDLK_4,     SDLK_p,   SDLK_e,  SDLK_n};
    for (int round = 0; round < 4; ++round) {
        Key(round % 2 ? SDLK_F8 : SDLK_F6);
        ASSERT_NE(menu->topDialog, menu->mainDialog);
        for (int i = 0; i < 200; ++i) {
            switch (rng() % 5) {
            case 0:
            case 1: {
                const SDLKey k = keys[rng() % (sizeof keys / sizeof keys[0])];
                h->KeyDown(k, KMOD_NONE, Uint16(k < 128 ? k : 0));
                h->RunFrames(int(rng() % 4));
                h->KeyUp(k);
                break;
            }
            case 2:
                h->Click(int(rng() % 700) - 30, int(rng() % 540) - 30);
                break;
            case 3:
                h->MoveMouse(int(rng() % 640), int(rng() % 480));
                h->MouseDown();
                h->MoveMouse(int(rng() % 800) - 80, int(rng() % 600) - 60);
                h->MouseUp();
                break;
            default:
                h->RunFrames(int(rng() % 30));
                break;
            }
            h->RunFrames(1);
            ASSERT_FALSE(h->Ended());
            // A quit question or the leave question of the menu: answer no.
            if (menu->topDialog == menu->mainDialog) break;
        }
        for (int i = 0; i < 8 && menu->topDialog != menu->mainDialog; ++i) {
            h->KeyUp(SDLK_RETURN);
            h->KeyUp(SDLK_SPACE);
            Key(SDLK_ESCAPE);
        }
        EXPECT_EQ(menu->topDialog, menu->mainDialog);
    }
    EXPECT_EQ(theAccessDevice, nullptr);
    EXPECT_FALSE(pointerMode);
}

} // namespace
