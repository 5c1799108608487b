// Shared pieces of the shell tests: the real application headless with the last-user file
// in a folder of the test's own, and helpers that type and press keys as a child would.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/context.h"
#include "core/event.h"
#include "data/strings.h"
#include "harness/harness.h"
#include "shell/current_user.h"
#include "shell/lastuser.h"
#include "shell/mainmenu.h"

// Stands for the game: a start that gets through replaces the main menu by this.
class GameProbe : public TContext {
  public:
    void Enter() override { ++entered; }
    static inline int entered = 0;
};
inline TContext* MakeGame() {
    return new GameProbe();
}

// A folder that lives as long as the object.
class TempFolder {
  public:
    TempFolder() {
        char pattern[] = "/tmp/mero-shell-XXXXXX";
        const char* made = mkdtemp(pattern);
        path = made ? std::string(made) + "/" : std::string();
    }
    ~TempFolder() {
        if (path.empty()) return;
        const std::string cmd = "rm -rf '" + path + "'";
        if (std::system(cmd.c_str()) != 0) {
        }
    }
    std::string path;
};

inline std::vector<unsigned char> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

inline void WriteBytes(const std::string& path, const std::vector<unsigned char>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Each test starts as a new user on a first run: no last-user file, no game.
class ShellTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetCurrentUser();
        SetLastUserFolder(folder.path.c_str());
        SetGameFactory(nullptr);
        ClearCommands();
        h = std::make_unique<MeroHarness>();
    }
    void TearDown() override {
        h.reset();
        SetGameFactory(nullptr);
        SetLastUserFolder(nullptr);
    }
    // Ends the running application and starts a new one, as quitting and starting again.
    void Restart() {
        h.reset();
        ResetCurrentUser();
        ClearCommands();
        h = std::make_unique<MeroHarness>();
    }
    void Frames(int n = 6) { h->RunFrames(n); }
    void Key(SDLKey sym, Uint16 unicode = 0, int mods = KMOD_NONE) {
        h->PressKey(sym, mods, unicode);
        Frames();
    }
    void Type(const char* text) {
        for (const char* p = text; *p; ++p) {
            const char c = *p;
            SDLKey sym = SDLKey(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
            h->PressKey(sym, KMOD_NONE, Uint16(c));
            Frames(2);
        }
    }
    std::string LastUserFile() { return LastUserPath(); }

    TempFolder folder;
    std::unique_ptr<MeroHarness> h;
};
