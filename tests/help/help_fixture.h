// Shared pieces of the help tests: the real application headless with a menu context to
// open dialogs on, screenshots, and scratch folders.
#pragma once
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "gfx/screen.h"
#include "gui/menu_probe.h"
#include "harness/harness.h"

// A folder that lives as long as the object.
class ScratchFolder {
  public:
    ScratchFolder() {
        // mkdtemp fills in the X's in place, so the pattern must be a writable array; on failure
        // path stays empty, which the destructor checks.
        char pattern[] = "/tmp/mero-help-XXXXXX";
        const char* made = mkdtemp(pattern);
        path = made ? made : "";
    }
    ~ScratchFolder() {
        if (path.empty()) return;
        // Write permission comes back first, since rm cannot empty a subfolder that a test made
        // read-only.
        const std::string cmd = "chmod -R u+w '" + path + "' 2>/dev/null; rm -rf '" + path + "'";
        if (std::system(cmd.c_str()) != 0) {
        }
    }
    std::string File(const std::string& name) const { return path + "/" + name; }
    // The stream closes on return, so the bytes are flushed before the caller uses the path.
    std::string Write(const std::string& name, const std::string& bytes) const {
        std::ofstream out(File(name), std::ios::binary | std::ios::trunc);
        out << bytes;
        return File(name);
    }
    std::string path;
};

// A file that cannot be opened reads as an empty string.
inline std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class HelpTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ClearCommands();
        menu = new MenuProbe();
        h.SetFirstContext(menu);
        h.RunFrames(1);
    }
    void Frames(int n = 4) { h.RunFrames(n); }
    void Key(SDLKey sym, Uint16 unicode = 0) {
        h.PressKey(sym, KMOD_NONE, unicode);
        Frames();
    }
    void Type(const char* text) {
        for (const char* p = text; *p; ++p) {
            const char c = *p;
            // SDL names letter keys by their lower-case code, so 'Q' goes in as SDLK_q with
            // unicode 81 and no shift modifier.
            h.PressKey(SDLKey(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c), KMOD_NONE, Uint16(c));
            Frames(2);
        }
    }
    // Saves the screen as build/screens/<name>.bmp (and .png when ImageMagick is there).
    void Screenshot(const char* name) {
        const std::string dir = std::string(MERO_BINARY_DIR) + "/screens";
        mkdir(dir.c_str(), 0755);
        const std::string bmp = dir + "/" + name + ".bmp";
        SDL_SaveBMP(theScreen->surface, bmp.c_str());
        // The && chain deletes the .bmp only after a successful conversion; without convert it
        // stays as the result.
        const std::string cmd = "command -v convert >/dev/null && convert '" + bmp + "' '" + dir +
                                "/" + name + ".png' && rm -f '" + bmp + "'";
        if (std::system(cmd.c_str()) != 0) {
        }
    }
    // Built anew with each test's fixture object, before SetUp runs, so every test starts its own
    // application.
    MeroHarness h;
    MenuProbe* menu = nullptr;
};
