/*
 * Edits a DeviceSettings record in place through controls bound to its fields. The mode is the
 * exception: it is worked out from two fields when the dialog opens, kept in a member, and written
 * back before a device test and on destruction. Idle compares the device switch, kind and mode
 * with the values it last saw and shows, hides or disables controls to match. A device test builds
 * a TAccessDevice from the settings, which this dialog owns until the first event after the test
 * dialog has closed.
 */
#include "shell/control_dialog.h"

#include <string>

#include "access/access_device.h"
#include "access/devtest_dialog.h"
#include "core/app.h"
#include "core/commands.h"
#include "core/event.h"
#include "data/profile.h"
#include "data/strings.h"
#include "gui/button.h"
#include "gui/scrollbar.h"
#include "gui/selector.h"
#include "gui/statictext.h"
#include "gui/stddialogs.h"
#include "help/minibrowser.h"
#include "shell/bytecheck.h"
#include "texts.h"

namespace {

enum { kSwitchBox = 4, kNoInput = 5 };

// A null group gives null, but the index is passed on as it is and must name an existing item.
TView* Item(TCustomSelector* g, int i) {
    return g ? static_cast<TView*>(g->children->At(i)) : nullptr;
}

} // namespace

// The directional flag wins over the switch count, but only for kinds 1 to 3. With kind 4,
// directional set and two switches the answer is 2; any switch count other than 2 gives 1.
int ModeFromSettings(const DeviceSettings& s) {
    if (s.deviceKind >= 1 && s.deviceKind <= 3 && s.directional) return 3;
    return s.switchCount == 2 ? 2 : 1;
}

// Mode 3 is stored as one switch plus the directional flag, and ModeFromSettings reads it back as
// 3 only while the kind is 1 to 3.
void WriteModeToSettings(int mode, DeviceSettings* s) {
    s->switchCount = mode == 2 ? 2 : 1;
    s->directional = mode == 3 ? 1 : 0;
}

// The record must outlive the dialog: the controls keep pointers into it, and the destructor
// writes to it.
TControlDialog::TControlDialog(DeviceSettings* s)
    : TDialog(Scale(40), Scale(15), Scale(600), Scale(465), doSaveBackground), settings(s) {
    mode = ModeFromSettings(*s);
    // Every length scaled; positive from the left or top edge, negative from the right or
    // bottom edge.
    auto at = [this](int ax1, int ay1, int ax2, int ay2) {
        return RelativeRect(this, Scale(ax1), Scale(ay1), Scale(ax2), Scale(ay2));
    };
    auto text = [&](int ax1, int ay1, int ax2, int ay2, TextId id, Uint32 opts = toCenterV) {
        const TRect r = at(ax1, ay1, ax2, ay2);
        auto* t = new TStaticText(r.x1, r.y1, r.x2, r.y2, GetText(id), opts);
        Add(t);
        return t;
    };
    auto slider = [&](int ay1, int ay2, int32_t* value, int lo, int hi, int step, TextId label,
                      TView*& labelView) {
        TRect r = at(140, ay1, -240, ay2);
        // The slider is built before its label, which needs a pointer to it, yet the label is
        // added to the dialog first.
        auto* sl = new TAnalogSel(r.x1, r.y1, r.x2, r.y2, 0, value, lo, hi, step, step);
        r = at(20, ay1, 120, ay2);
        labelView = new TLabel(r.x1, r.y1, r.x2, r.y2, GetText(label), -1, sl, toCenterV);
        Add(labelView);
        Add(sl);
        return sl;
    };
    auto checkBoxes = [&](int ax1, int ay1, int ax2, int ay2,
                          std::initializer_list<std::pair<TextId, uint8_t*>> flags) {
        const TRect r = at(ax1, ay1, ax2, ay2);
        auto* box = new TByteCheckBoxes(r.x1, r.y1, r.x2, r.y2, nullptr, nullptr, 0);
        for (const auto& f : flags)
            box->AddFlag(GetText(f.first), f.second);
        Add(box);
        return box;
    };

    deviceOnBox = checkBoxes(20, 20, 270, 70, {{txt::CONTROL_DEVICE_ON, &s->deviceOn}});
    // Negative lengths count from the right edge, so -270 to -170 is a button 100 units wide.
    TRect r = at(-270, 25, -170, 65);
    helpButton = new TTextButton(r.x1, r.y1, r.x2, r.y2, GetText(txt::CONTROL_HELP), SDLK_F1,
                                 cmHelp, boCentered);
    Add(helpButton);
    r = at(-150, 25, -50, 65);
    testButton = new TTextButton(r.x1, r.y1, r.x2, r.y2, GetText(txt::CONTROL_TEST), SDLK_F2,
                                 cmDeviceTest, boCentered);
    Add(testButton);

    r = at(20, 90, 190, 230);
    kindGroup = new TRadioButtons(r.x1, r.y1, r.x2, r.y2, nullptr, &s->deviceKind, 0);
    for (int k = 0; k < (s->fifthKindOffered ? 5 : 4); ++k)
        kindGroup->Add(GetText(txt::CONTROL_KIND_KEYBOARD + k));
    Add(kindGroup);

    r = at(210, 90, 400, 230);
    // This group is bound to the dialog's own mode, not to the record, so a choice here reaches
    // the settings only through WriteModeToSettings.
    modeGroup = new TRadioButtons(r.x1, r.y1, r.x2, r.y2, nullptr, &mode, 0);
    for (int k = 0; k < 3; ++k)
        modeGroup->Add(GetText(txt::CONTROL_MODE_ONE + k));
    Add(modeGroup);

    r = at(-140, 90, -20, 230);
    portGroup = new TRadioButtons(r.x1, r.y1, r.x2, r.y2, nullptr, &s->serialPort, 0);
    for (int n = 1; n <= 4; ++n)
        portGroup->Add(
            (std::string(GetText(txt::CONTROL_PORT_PREFIX)) + "~" + std::to_string(n) + "~")
                .c_str());
    Add(portGroup);

    delayCaption = text(20, 240, -200, 280, txt::CONTROL_DELAY_CAPTION);
    delaySlider = slider(280, 300, &s->acceptDelay, 0, 10, 1, txt::CONTROL_DELAY_LABEL, delayLabel);
    delayUnit = text(-180, 280, -20, 300, txt::CONTROL_TENTHS);

    scanCaption = text(20, 300, -200, 340, txt::CONTROL_SCAN_CAPTION);
    scanSlider = slider(340, 360, &s->scanPeriod, 5, 50, 5, txt::CONTROL_SCAN_LABEL, scanLabel);
    scanUnit = text(-180, 340, -20, 360, txt::CONTROL_TENTHS);

    // The dialog is 450 units high, so -90 lies 360 from the top, just where the scan slider's row
    // ends.
    pointerCaption = text(20, -90, -200, -50, txt::CONTROL_SPEED_CAPTION);
    pointerSlider =
        slider(-50, -30, &s->pointerSpeed, 5, 200, 5, txt::CONTROL_SPEED_LABEL, pointerLabel);
    // The two pointer options one under the other in one framed group: the lower one alone
    // would be 20 pixels high, too low for a frame round its box, and its own background
    // would wipe the frame out.
    pointerBoxes = checkBoxes(
        -190, -90, -20, -30,
        {{txt::CONTROL_HOLD_TO_MOVE, &s->holdToMove}, {txt::CONTROL_ACCELERATE, &s->accelerate}});

    Show(); // lays the selectors' items out
    LockDraw();
    // Idle never hides this box, so the focus has a place to go whatever the settings are.
    SetCurrent(deviceOnBox);
    Idle(); // the controls of the current settings, before anything is drawn
    UnlockDraw();
}

TControlDialog::~TControlDialog() {
    // The mode is stored however the dialog was closed; the other fields were changed in place
    // already, so there is nothing to cancel.
    WriteModeToSettings(mode, settings);
    delete testDevice;
}

// Works from the outside in: the device switch first, then the kind, then the mode. Each stage
// resets the remembered values of the stages after it, because its own changes can make what they
// showed out of date.
void TControlDialog::Idle() {
    TDialog::Idle();
    bool changed = false;
    const int on = settings->deviceOn ? 1 : 0;
    if (on != lastDeviceOn) {
        for (TView* v = FirstChild(); v; v = NextOf(v))
            if (v != deviceOnBox && v != helpButton && v != closeButton) SetVisible(v, on != 0);
        lastDeviceOn = on;
        // Switching on has just made every control visible, including those the kind or mode
        // should hide. No kind or mode is -1, so both blocks below run again and hide them.
        lastKind = lastMode = -1;
        changed = true;
    }
    if (on) {
        const int kind = settings->deviceKind;
        if (kind != lastKind) {
            const bool directions = kind >= 1 && kind <= 3;
            // Mode 3 is the third item, at index 2.
            SetEnabled(Item(modeGroup, 2), directions);
            // Must come before the mode check below. Going from kind 2 in mode 3 to kind 4
            // disables the third item and falls back to mode 1, and the same pass then shows the
            // scan controls.
            if (!directions && mode == 3) mode = 1;
            SetVisible(modeGroup, kind != kNoInput);
            SetVisible(portGroup, kind == kSwitchBox || kind == kNoInput);
            lastKind = kind;
            lastMode = -1; // what the mode shows depends on the kind too
            changed = true;
        }
        if (mode != lastMode) {
            const bool scan = mode == 1 && kind != kNoInput;
            for (TView* v : {scanCaption, scanLabel, scanSlider, scanUnit})
                SetVisible(v, scan);
            for (TView* v : {pointerCaption, pointerSlider, pointerLabel, pointerBoxes})
                SetVisible(v, kind != kNoInput);
            lastMode = mode;
            changed = true;
        }
    }
    // Idle runs again and again, so the dialog is redrawn only when something changed.
    if (!changed) return;
    // A hidden or disabled control cannot keep the focus.
    if (current && !current->CanFocus()) SetCurrent(deviceOnBox);
    // A group can still take the focus while the item it stands on has been disabled, which the
    // check above does not see.
    if (auto* g = dynamic_cast<TCustomSelector*>(current))
        if (g->current && !(g->current->state & vsEnabled)) g->ScanEnter(true);
    Draw();
}

void TControlDialog::StartTest() {
    // The device is built from the settings, which do not yet hold a mode chosen since the dialog
    // opened.
    WriteModeToSettings(mode, settings);
    delete testDevice;
    testDevice = new TAccessDevice(*settings);
    if (testDevice->error != 0) {
        delete testDevice;
        // HandleEvent and the destructor delete whatever this points to, so it must not keep the
        // address of the deleted device.
        testDevice = nullptr;
        OpenSubDialog(new TMessageDialog(Scale(320), Scale(240), GetText(txt::NOTICE_TITLE),
                                         GetText(txt::DEVICE_NOT_USABLE), 0));
        return;
    }
    OpenSubDialog(new TExtDevTestDialog(testDevice));
}

void TControlDialog::HandleEvent(TEvent& ev) {
    // The test dialog has closed: its translator goes.
    if (testDevice && !above) {
        // The test dialog was given the bare pointer, so the device may go only when no dialog
        // stands above this one. Until then it also stays open for the test.
        delete testDevice;
        testDevice = nullptr;
    }
    TDialog::HandleEvent(ev);
    switch (ev.command) {
    case cmHelp: // the page on the access devices, scanning and the device test
        OpenSubDialog(new TMiniBrowser(x1 + Scale(20), y1 + Scale(20), x2 - Scale(20),
                                       y2 - Scale(20), GetText(txt::CONTROL_HELP_TITLE),
                                       GetText(txt::HELP_PAGE_CONTROL), 0));
        break;
    case cmDeviceTest:
        StartTest();
        break;
    default:
        break;
    }
}
