// A game run by the real main loop headless, for a user whose archive lives in a folder of
// the test's own.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "access/access_device.h"
#include "activities/game/game_state.h"
#include "activities/game/mero_game.h"
#include "core/clock.h"
#include "core/event.h"
#include "data/gamelog.h"
#include "geometry/vertex.h"
#include "gui/view.h"
#include "harness/harness.h"
#include "shell/current_user.h"
#include "shell/game_start.h"
#include "shell/lastuser.h"
#include "shell/mainmenu.h"

class GameTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/mero-game-XXXXXX";
        const char* made = mkdtemp(pattern);
        ASSERT_NE(made, nullptr);
        folder = std::string(made) + "/";
        ResetCurrentUser();
        SetLastUserFolder(folder.c_str());
        SetGameDataFolder(folder.c_str());
        ClearCommands();
        h = std::make_unique<MeroHarness>();
        std::snprintf(theUserName, sizeof theUserName, "%s", "Lia");
        theProfile.schoolClass = 3;
    }
    void TearDown() override {
        h.reset();
        SetGameDataFolder(nullptr);
        SetLastUserFolder(nullptr);
        ResetCurrentUser();
        designerMode = false;
        const std::string cmd = "rm -rf '" + folder + "'";
        if (std::system(cmd.c_str()) != 0) {
        }
    }

    void StartGame() {
        TContext* game = CreateGame();
        if (!registeredActivities)
            for (int c = 1; c <= 5; ++c)
                SetActivityFactory(c, nullptr);
        h->SetFirstContext(game);
        Frames();
    }
    void Frames(int n = 6) { h->RunFrames(n); }
    void Key(SDLKey sym, Uint16 unicode = 0, int mods = KMOD_NONE) {
        h->PressKey(sym, mods, unicode);
        Frames();
    }
    // Escape, then the answer to the leave question, which runs modally inside the frame
    // that opens it: both keys are queued before the frames run.
    void Leave(bool yes) {
        h->PressKey(SDLK_ESCAPE, KMOD_NONE, 27);
        if (yes)
            h->PressKey(SDLK_s, KMOD_NONE, 's');
        else
            h->PressKey(SDLK_n, KMOD_NONE, 'n');
        Frames();
    }
    // Runs action at the start of the frame `frames` frames from now, counting the frames of
    // modal loops too.
    void Later(int frames, std::function<void()> action) {
        scheduled.push_back({frameCount + frames, std::move(action)});
        h->OnFrame([this] {
            ++frameCount;
            for (size_t i = 0; i < scheduled.size();) {
                if (scheduled[i].first <= frameCount) {
                    auto act = std::move(scheduled[i].second);
                    scheduled.erase(scheduled.begin() + long(i));
                    act();
                } else {
                    ++i;
                }
            }
        });
    }

    // The keyboard as one switch (the space bar) with automatic scanning, a scan step every
    // scanPeriod tenths of a second, taken at once (no accept delay).
    void UseOneKeyboardSwitch(int scanPeriod) {
        DeviceSettings& s = theProfile.deviceSettings;
        s.deviceOn = 1;
        s.deviceKind = 1;
        s.switchCount = 1;
        s.directional = 0;
        s.acceptDelay = 0;
        s.scanPeriod = uint8_t(scanPeriod);
    }

    // --- the switch-steered pointer, worked by one keyboard switch ---

    // The pointer as the tests steer it: a press starts it, the next stops it, a pixel every
    // 10 ms, and the program clock at 10 ms a frame, so a pixel a frame.
    void UseSwitchPointer() {
        DeviceSettings& s = theProfile.deviceSettings;
        s.pointerSpeed = 195;
        s.holdToMove = 0;
        s.accelerate = 0;
        h->SetMsPerFrame(10);
    }
    void PressSwitch() {
        h->KeyDown(SDLK_SPACE, KMOD_NONE, ' ');
        h->RunFrames(2);
        h->KeyUp(SDLK_SPACE, KMOD_NONE, ' ');
        h->RunFrames(2);
    }
    static TVertex PointerAt() {
        TVertex p{0, 0};
        GetPointerPosition(p.x, p.y);
        return p;
    }
    // Waits for the scan to show the arrow d (0 is the "click here" ring), presses the switch.
    bool SwitchAtDirection(int d) {
        if (!h->RunUntil([d] { return currentDirection == d; }, 2000)) return false;
        PressSwitch();
        return true;
    }
    // Sends the pointer in direction d (1 up, 3 right, 5 down, 7 left) until it has reached
    // `target` on its axis, and stops it.
    bool SwitchTravel(int d, int target) {
        if (!SwitchAtDirection(d)) return false;
        const bool horizontal = d == 3 || d == 7;
        const bool increasing = d == 3 || d == 5;
        const bool reached = h->RunUntil(
            [&] {
                const TVertex p = PointerAt();
                const int v = horizontal ? p.x : p.y;
                return increasing ? v >= target : v <= target;
            },
            2000);
        PressSwitch();
        return reached;
    }
    // Takes the pointer within a few pixels of (x, y), up or down first, and clicks there.
    bool SwitchClickAt(int x, int y) {
        const TVertex p = PointerAt();
        if (y < p.y - 2 && !SwitchTravel(1, y)) return false;
        if (y > p.y + 2 && !SwitchTravel(5, y)) return false;
        const TVertex q = PointerAt();
        if (x > q.x + 2 && !SwitchTravel(3, x)) return false;
        if (x < q.x - 2 && !SwitchTravel(7, x)) return false;
        return SwitchAtDirection(0);
    }
    bool SwitchClick(const TView* v) {
        return SwitchClickAt((v->x1 + v->x2) / 2, (v->y1 + v->y2) / 2);
    }

    // Children press everything: for `frames` frames (counted also inside modal loops, where
    // the input is fed as well) each frame draws one of `choices` actions: a pointer move, also
    // out of the window, a press, a release, a key of `keys`, `extra` (when given), or nothing.
    // Once the frames are spent, every eighth frame answers "no" to a question left open.
    // Nothing is fed while the main menu is up: the run is over there.
    struct RandomKey {
        SDLKey sym;
        int mods = KMOD_NONE;
    };
    void FeedRandomInput(int frames, std::vector<RandomKey> keys, int choices = 6,
                         std::function<void()> extra = nullptr) {
        randomBudget = frames;
        h->OnFrame([this, keys = std::move(keys), choices, extra = std::move(extra)] {
            if (InMainMenu()) return;
            if (randomBudget <= 0) {
                if (--randomBudget % 8 == 0) h->PressKey(SDLK_n, KMOD_NONE, 'n');
                return;
            }
            --randomBudget;
            switch (std::rand() % choices) {
            case 0:
                h->MoveMouse(std::rand() % 800 - 80, std::rand() % 640 - 80);
                break;
            case 1:
                h->MouseDown();
                break;
            case 2:
                h->MouseUp();
                break;
            case 3: {
                const RandomKey& k = keys[size_t(std::rand()) % keys.size()];
                h->PressKey(k.sym, k.mods, Uint16(k.sym < 128 ? k.sym : 0));
                break;
            }
            case 4:
                if (extra) extra();
                break;
            default:
                break;
            }
        });
    }
    bool RandomInputLeft() const { return randomBudget > 0; }

    TMeroGameContext* Game() { return dynamic_cast<TMeroGameContext*>(h->app()->child); }
    bool InMainMenu() { return dynamic_cast<TMainMenuContext*>(h->app()->child) != nullptr; }

    // The record types of the game log, in the order they were written.
    std::vector<uint32_t> LoggedTypes() {
        std::vector<uint32_t> types;
        for (const LogEntry& e : LogEntries())
            types.push_back(e.kind);
        return types;
    }
    std::vector<LogEntry> LogEntries() {
        std::ifstream in(folder + "DATA/USERS.DAT", std::ios::binary);
        logBytes.assign(std::istreambuf_iterator<char>(in), {});
        std::vector<LogEntry> entries;
        TLogWalker walker(logBytes);
        LogEntry e;
        while (walker.Next(&e) == TLogWalker::kEntry)
            entries.push_back(e);
        return entries;
    }

    std::string folder;
    // The game flow alone (false): every class starts its stand-in scene, the character's
    // greeting. The tests of an activity set it to play the activities the program shell
    // registers for the classes.
    bool registeredActivities = false;
    std::unique_ptr<MeroHarness> h;
    std::vector<unsigned char> logBytes;
    int frameCount = 0;
    int randomBudget = 0;
    std::vector<std::pair<int, std::function<void()>>> scheduled;
};
