// A child who works the program with switches only: a context that behaves as the game
// context does (it makes the access device when it becomes active, passes every event
// through the translator and releases the device when it is left) holds a scanned dialog.
// One switch with automatic scanning, two switches, and the switch box each reach a check
// box, a radio item, a list item and a button and work them. The program clock is the
// harness's; nothing sleeps.
#include "access_fixture.h"

#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <stdlib.h>
#include <unistd.h>

#include "access/switchbox.h"
#include "base/dstring.h"
#include "core/commands.h"
#include "gui/button.h"
#include "gui/dialog.h"
#include "gui/listbox.h"
#include "gui/menucontext.h"
#include "gui/selector.h"

namespace {

enum { cmBack = 501, cmDone = 502 };

// What the game context does with the access device, and nothing else.
class StandInGame : public TMenuContext {
  public:
    explicit StandInGame(const DeviceSettings& s) : settings(s) {}
    void Enter() override {
        deviceMade = CreateAccessDevice(settings);
        dialog = new TDialog(60, 40, 580, 440, doSaveBackground | doSwitchNavigation);
        back = new TTextButton(80, 60, 240, 100, "~I~ndietro", -1, cmBack, boCentered);
        boxes = new TCheckBoxes(80, 120, 300, 220, nullptr, checks, 0);
        boxes->Add("~G~rande");
        boxes->Add("~C~olorato");
        radios = new TRadioButtons(320, 120, 560, 300, nullptr, &choice, 0);
        radios->Add("~T~riangolo");
        radios->Add("~Q~uadrato");
        radios->Add("~R~ettangolo");
        for (const char* t : {"Anna", "Luca", "Sara"})
            names.Append(new dstring(t));
        list = new TListBox(80, 240, 300, 360, 0, &names, &chosen);
        done = new TTextButton(400, 380, 560, 420, "~F~atto", -1, cmDone, boCentered);
        for (TView* v :
             {static_cast<TView*>(back), static_cast<TView*>(boxes), static_cast<TView*>(radios),
              static_cast<TView*>(list), static_cast<TView*>(done)})
            dialog->Insert(v);
        dialog->SetCurrent(back);
        OpenDialog(dialog);
    }
    void HandleEvent(TEvent& ev) override {
        if (!TranslateAccessInput(ev)) {
            ++lostNotices;
            OpenDialog(MakeDeviceLostNotice());
        }
        if (ev.command) commands.push_back(ev.command);
        TMenuContext::HandleEvent(ev);
    }
    void Leave() override { DeleteAccessDevice(); }

    int Count(int command) const {
        int n = 0;
        for (int c : commands)
            n += c == command;
        return n;
    }

    DeviceSettings settings;
    bool deviceMade = false;
    int lostNotices = 0;
    TDialog* dialog = nullptr;
    TTextButton *back = nullptr, *done = nullptr;
    TCheckBoxes* boxes = nullptr;
    TRadioButtons* radios = nullptr;
    TListBox* list = nullptr;
    TStringList names;
    bool checks[2] = {false, false};
    int choice = 1;
    int chosen = 0;
    std::vector<int> commands;
};

TView* Item(TGroup* g, int i) {
    return static_cast<TView*>(g->children->At(i));
}

class ScannedGame : public AccessTest {
  protected:
    void Start(const DeviceSettings& s) {
        h.SetMsPerFrame(10);
        game = new StandInGame(s);
        h.SetFirstContext(game);
        h.RunFrames(2);
    }
    // The control that shows the focus: the dialog's current, or the item inside it.
    TView* Focus() {
        TView* v = game->dialog->current;
        if (auto* g = dynamic_cast<TCustomSelector*>(v)) return g->current;
        return v;
    }
    // Switch A or B, as the device in use makes it.
    std::function<void(bool)> switchA, switchB;
    void Tap(const std::function<void(bool)>& sw) {
        sw(true);
        h.RunFrames(3);
        sw(false);
        h.RunFrames(3);
    }
    // Waits (automatic scanning) or steps with B until the focus is on target.
    bool Reach(TView* target, bool stepWithB) {
        for (int i = 0; i < 40 && Focus() != target; ++i) {
            if (stepWithB)
                Tap(switchB);
            else
                h.RunUntil([&] { return Focus() == target; }, 250);
        }
        return Focus() == target;
    }
    bool ReachItem(int n, bool stepWithB) {
        auto there = [&] { return game->dialog->current == game->list && game->chosen == n; };
        if (!stepWithB) return h.RunUntil(there, 40 * 250);
        for (int i = 0; i < 40 && !there(); ++i)
            Tap(switchB);
        return there();
    }
    // The whole round: a check box, a radio item, a list item, the button.
    void WorkTheDialog(bool stepWithB) {
        ASSERT_TRUE(Reach(Item(game->boxes, 1), stepWithB));
        Tap(switchA);
        EXPECT_TRUE(game->checks[1]);
        EXPECT_FALSE(game->checks[0]);
        ASSERT_TRUE(Reach(Item(game->radios, 2), stepWithB));
        EXPECT_EQ(game->choice, 1); // scanning past a radio item does not choose it
        Tap(switchA);
        EXPECT_EQ(game->choice, 3);
        ASSERT_TRUE(ReachItem(2, stepWithB));
        Tap(switchA);
        EXPECT_EQ(game->chosen, 2);
        EXPECT_EQ(game->Count(cmListPress), 1);
        ASSERT_TRUE(Reach(game->done, stepWithB));
        EXPECT_EQ(game->Count(cmDone), 0);
        Tap(switchA);
        EXPECT_EQ(game->Count(cmDone), 1);
        EXPECT_EQ(game->Count(cmBack), 0);
    }
    void Key(SDLKey sym, bool down) {
        if (down)
            h.KeyDown(sym);
        else
            h.KeyUp(sym);
    }
    StandInGame* game = nullptr;
};

TEST_F(ScannedGame, OneSwitchWithAutomaticScanning) {
    DeviceSettings s = Settings(1, 1); // the space bar; a scan step every 2 s
    Start(s);
    ASSERT_TRUE(game->deviceMade);
    switchA = [&](bool on) { Key(SDLK_SPACE, on); };
    // Nothing moves before the first period is over.
    h.RunFrames(150);
    EXPECT_EQ(Focus(), game->back);
    h.RunFrames(40);
    EXPECT_NE(Focus(), game->back);
    WorkTheDialog(false);
}

TEST_F(ScannedGame, TwoSwitches) {
    Start(Settings(1, 2)); // Return selects, the space bar moves on
    switchA = [&](bool on) { Key(SDLK_RETURN, on); };
    switchB = [&](bool on) { Key(SDLK_SPACE, on); };
    h.RunFrames(400); // no automatic scanning
    EXPECT_EQ(Focus(), game->back);
    WorkTheDialog(true);
}

TEST_F(ScannedGame, SwitchBoxWithTwoSwitches) {
    Start(Settings(4, 2));
    ASSERT_TRUE(game->deviceMade);
    switchA = [](bool on) { FakePort::lines = on ? platform::kLineCTS : 0; };
    switchB = [](bool on) { FakePort::lines = on ? platform::kLineDSR : 0; };
    WorkTheDialog(true);
}

TEST_F(ScannedGame, SwitchBoxUnpluggedLeavesMouseAndKeyboard) {
    Start(Settings(4, 1));
    ASSERT_TRUE(game->deviceMade);
    h.RunFrames(10);
    FakePort::gone = true;
    h.RunFrames(3);
    EXPECT_EQ(theAccessDevice, nullptr);
    EXPECT_EQ(game->lostNotices, 1);
    ASSERT_NE(game->topDialog, game->dialog); // the notice is up
    h.PressKey(SDLK_RETURN);                  // its button closes it
    h.RunFrames(5);
    EXPECT_EQ(game->topDialog, game->dialog);
    // The mouse works the dialog again.
    const TView* box = Item(game->boxes, 0);
    h.Click((box->x1 + box->x2) / 2, (box->y1 + box->y2) / 2);
    h.RunFrames(5);
    EXPECT_TRUE(game->checks[0]);
    EXPECT_EQ(game->lostNotices, 1);
}

TEST_F(ScannedGame, LeavingTheContextReleasesTheDevice) {
    Start(Settings(1, 1));
    ASSERT_NE(theAccessDevice, nullptr);
    h.app()->SetChild(nullptr);
    EXPECT_EQ(theAccessDevice, nullptr);
    EXPECT_FALSE(pointerMode);
}

// The same round with the real serial-port path: a pseudo-terminal stands for the port and
// the preloaded shim serves its CTS and DSR lines from a file (run by CTest with the shim;
// skipped when the shim is not loaded).
class ModemShim : public ScannedGame {
  protected:
    void SetUp() override {
        ScannedGame::SetUp();
        if (!getenv("MERO_MODEM_SHIM")) GTEST_SKIP() << "needs the preloaded modem shim";
        platform::SetSerialOps(nullptr); // the real open and ioctl
        master = posix_openpt(O_RDWR | O_NOCTTY);
        ASSERT_GE(master, 0);
        ASSERT_EQ(grantpt(master), 0);
        ASSERT_EQ(unlockpt(master), 0);
        device = ptsname(master);
        char dir[] = "/tmp/mero_modem_XXXXXX";
        ASSERT_NE(mkdtemp(dir), nullptr);
        folder = dir;
        lines = folder + "/lines";
        ini = folder + "/config.ini";
        FILE* f = std::fopen(ini.c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fprintf(f, "[serial]\nCOM2=%s\n", device.c_str());
        std::fclose(f);
        SetSerialConfigFile(ini.c_str());
        setenv("MERO_MODEM_DEVICE", device.c_str(), 1);
        setenv("MERO_MODEM_FILE", lines.c_str(), 1);
        SetLines("");
    }
    void TearDown() override {
        ScannedGame::TearDown();
        SetSerialConfigFile(nullptr);
        if (master >= 0) close(master);
        if (!folder.empty()) {
            std::remove(lines.c_str());
            std::remove((lines + ".out").c_str());
            std::remove(ini.c_str());
            rmdir(folder.c_str());
        }
    }
    void SetLines(const char* text) {
        FILE* f = std::fopen(lines.c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fputs(text, f);
        std::fclose(f);
    }
    std::string ReadOut() {
        FILE* f = std::fopen((lines + ".out").c_str(), "r");
        if (!f) return "";
        char buf[8] = {0};
        size_t n = std::fread(buf, 1, sizeof buf - 1, f);
        std::fclose(f);
        return std::string(buf, n);
    }
    int master = -1;
    std::string device, folder, lines, ini;
};

TEST_F(ModemShim, SwitchBoxOnARealPortPath) {
    DeviceSettings s = Settings(4, 2);
    s.serialPort = 2;
    Start(s);
    ASSERT_TRUE(game->deviceMade);
    EXPECT_EQ(ReadOut(), "RT"); // RTS and DTR switched on: the switches have power
    switchA = [&](bool on) { SetLines(on ? "C" : ""); };
    switchB = [&](bool on) { SetLines(on ? "D" : ""); };
    WorkTheDialog(true);
    // Unplugged: the lines cannot be read any more.
    std::remove(lines.c_str());
    h.RunFrames(3);
    EXPECT_EQ(theAccessDevice, nullptr);
    EXPECT_EQ(game->lostNotices, 1);
}

TEST_F(ModemShim, OneSwitchBoxScansByItself) {
    DeviceSettings s = Settings(4, 1);
    s.serialPort = 2;
    Start(s);
    ASSERT_TRUE(game->deviceMade);
    switchA = [&](bool on) { SetLines(on ? "D" : ""); }; // either line is the one switch
    WorkTheDialog(false);
}

TEST_F(ModemShim, PortThatIsNoTerminalIsNotUsable) {
    FILE* f = std::fopen(ini.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fprintf(f, "[serial]\nCOM1=%s\nCOM2=%s\n", lines.c_str(), (folder + "/none").c_str());
    std::fclose(f);
    DeviceSettings s = Settings(4, 1);
    s.serialPort = 1; // a plain file
    EXPECT_FALSE(CreateAccessDevice(s));
    TSwitchBox file(1);
    EXPECT_EQ(file.error, sbNotSerial);
    TSwitchBox missing(2);
    EXPECT_EQ(missing.error, ENOENT);
    s.serialPort = 2;
    EXPECT_FALSE(CreateAccessDevice(s));
    EXPECT_EQ(theAccessDevice, nullptr);
}

} // namespace
