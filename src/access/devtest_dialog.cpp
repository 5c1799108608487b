/*
 * Shows the tester's picture of the inputs and lights each one while its held bit is set.
 * HandleEvent passes every event through the translator it was given and redraws when the access
 * bits change; DrawBackground chooses the layout from the device's settings. The dialog does not
 * delete the device, which must therefore outlive its use here.
 */
#include "access/devtest_dialog.h"
#include "texts.h"

#include "access/access_device.h"
#include "core/event.h"
#include "data/strings.h"
#include "gfx/font.h"
#include "gfx/screen.h"
#include "gui/statictext.h"
#include "gui/stddialogs.h"

namespace {

enum { kLitColor = 8, kDarkColor = 15, kInkColor = 0 };

// One arrow pointing up from the centre point, 40 pixels long from 20 to 60 pixels away and
// 20 wide at its head; the other directions turn it. Points as (along, across).
constexpr int kArrowPoints = 7;
// The outline runs round from one corner of the tail: a shaft 10 wide from 20 to 40, then the
// head, with its tip at (60, 0).
const int kAlong[kArrowPoints] = {20, 40, 40, 60, 40, 40, 20};
const int kAcross[kArrowPoints] = {-5, -5, -10, 0, 10, 5, 5};

} // namespace

TExtDevTestDialog::TExtDevTestDialog(TAccessDevice* dev)
    : TDialog(190, 145, 450, 335, doSaveBackground), device(dev) {
    const TRect r = RelativeRect(this, 20, 10, -40, 30);
    Insert(new TStaticText(r.x1, r.y1, r.x2, r.y2, GetText(txt::DEVICE_TEST_TEXT), 0));
    // Nothing here takes Return or the space bar: they may be the switches under test.
    LockDraw();
    SetCurrent(nullptr);
    UnlockDraw();
    Show();
}

void TExtDevTestDialog::HandleEvent(TEvent& ev) {
    // The base dialog comes first, while the event still has the key or mouse input that the
    // translator clears once it has used it.
    TDialog::HandleEvent(ev);
    if (!device) return;
    device->TranslateAccessInput(ev);
    if (device->Lost()) {
        // Unplugged while testing: say so once, and test nothing more.
        device = nullptr;
        OpenSubDialog(MakeDeviceLostNotice());
        return;
    }
    // A short press redraws more than once, as pressed with held, held alone and released are
    // different values.
    if (ev.accessBits != lastBits) {
        lastBits = ev.accessBits;
        Draw();
    }
}

void TExtDevTestDialog::DrawDisc(int cx, int cy, int r, bool lit, const char* text) {
    theScreen->SetPen(lit ? kLitColor : kDarkColor);
    theScreen->FillEllipse(cx, cy, r, r);
    theScreen->SetPen(kInkColor);
    theScreen->Ellipse(cx, cy, r, r);
    theScreen->SetFont(theDefaultFont);
    theScreen->SetTextAlign(1, 1);
    theScreen->DrawText(cx, cy, text);
}

void TExtDevTestDialog::DrawArrow(int cx, int cy, int direction, bool lit) {
    // direction 0 up, 1 right, 2 down, 3 left: (along, across) turned a quarter each time.
    int xs[kArrowPoints], ys[kArrowPoints];
    // Screen y grows downwards, so "along" is subtracted for up. The tip (60, 0) lands at (cx, cy
    // - 60) for up and (cx + 60, cy) for right.
    for (int i = 0; i < kArrowPoints; ++i) {
        const int a = kAlong[i], c = kAcross[i];
        switch (direction) {
        case 0:
            xs[i] = cx + c, ys[i] = cy - a;
            break;
        case 1:
            xs[i] = cx + a, ys[i] = cy + c;
            break;
        case 2:
            xs[i] = cx - c, ys[i] = cy + a;
            break;
        default:
            xs[i] = cx - a, ys[i] = cy - c;
            break;
        }
    }
    theScreen->SetPen(lit ? kLitColor : kDarkColor);
    theScreen->FillPolygon(kArrowPoints, xs, ys);
    theScreen->SetPen(kInkColor);
    for (int i = 0; i < kArrowPoints; ++i) {
        // The remainder joins the last point to the first and closes the outline.
        const int j = (i + 1) % kArrowPoints;
        theScreen->Line(xs[i], ys[i], xs[j], ys[j]);
    }
}

void TExtDevTestDialog::DrawBackground() {
    TDialog::DrawBackground();
    if (!device) return;
    const DeviceSettings& s = device->settings;
    const int bits = lastBits;
    // The numbers are the device kinds of access_device.cpp: 5 is no input, which never yields
    // bits, so an empty frame is drawn; 4 is the switch box.
    if (s.deviceKind == 5) {
        const TRect r = RelativeRect(this, 20, -143, 143, -20);
        theScreen->SetPen(kInkColor);
        theScreen->Rect(r.x1, r.y1, r.x2, r.y2);
        return;
    }
    const bool aLit = (bits & AccessHeld(aiA)) != 0;
    if (s.directional && s.deviceKind != 4) {
        const int cx = x1 + 90, cy = y2 - 80;
        // Must keep DrawArrow's order of up, right, down, left, or the wrong arrow lights.
        const int held[4] = {AccessHeld(aiUp), AccessHeld(aiRight), AccessHeld(aiDown),
                             AccessHeld(aiLeft)};
        for (int d = 0; d < 4; ++d)
            DrawArrow(cx, cy, d, (bits & held[d]) != 0);
        DrawDisc(x2 - 60, y2 - 80, 20, aLit, "OK");
        return;
    }
    DrawDisc(x1 + 75, y2 - 80, 40, aLit, "OK");
    // With a single switch this disc lights by itself near the end of each scan period, since
    // AutoScan makes the held bit of B.
    DrawDisc(x2 - 75, y2 - 80, 40, (bits & AccessHeld(aiB)) != 0, "scan");
}
