// Start-up: the configuration switches, the command line and the process as a whole.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "core/app.h"
#include "core/entry.h"
#include "data/profile.h"
#include "data/users.h"
#include "harness/game_copy.h"
#include "harness/harness.h"

namespace {

std::string TempPath(const char* name) {
    return std::string(::testing::TempDir()) + "/" + std::to_string(getpid()) + "-" + name;
}

std::string WriteFile(const char* name, const std::string& bytes) {
    std::string path = TempPath(name);
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

struct Switches {
    bool fullscreen, audio, joystick, directX;
};

Switches Read(const std::string& path) {
    TStartupSettings s = ReadStartupSettings(path.c_str());
    return {(s.videoFlags & SDL_FULLSCREEN) != 0, s.audio, s.joystick, s.directX};
}

TEST(StartupSettings, SwitchesFromConfigFiles) {
    const Switches allOn{true, true, true, true};
    struct Case {
        const char* name;
        std::string text;
        Switches expected;
    } cases[] = {
        {"plain",
         "[global]\nFULLSCREEN=0\nAUDIO=1\nJOYSTICK=0\nDIRECTX=0\n",
         {false, true, false, false}},
        {"crlf", "[global]\r\nFULLSCREEN=0\r\nAUDIO=0\r\n", {false, false, true, true}},
        {"case", "[Global]\nfullscreen=0\naudio=0\n", {false, false, true, true}},
        // Blanks around "=" make another key: the defaults stand.
        {"blanks", "[global]\nFULLSCREEN = 0\nAUDIO =0\n", allOn},
        // Any value other than "1" is off; an empty value gives the default.
        {"values",
         "[global]\nFULLSCREEN=yes\nAUDIO=\nJOYSTICK=01\nDIRECTX=1 ; comment\n",
         {false, true, false, true}},
        {"other section", "[video]\nFULLSCREEN=0\n[global]\nAUDIO=0\n", {true, false, true, true}},
        {"long line",
         "[global]\n;" + std::string(5000, 'x') + "\nFULLSCREEN=0\n" +
             "AUDIO=" + std::string(5000, '0') + "\n",
         {false, false, true, true}},
        {"garbage",
         std::string("\x00\xff\xfe[glo\x00\x01\x02=\xff\n\x1b", 14) + std::string(300, '\xAA'),
         allOn},
        {"empty", "", allOn},
    };
    for (const Case& c : cases) {
        const std::string file = WriteFile("config.ini", c.text);
        Switches got = Read(file);
        std::remove(file.c_str());
        EXPECT_EQ(got.fullscreen, c.expected.fullscreen) << c.name;
        EXPECT_EQ(got.audio, c.expected.audio) << c.name;
        EXPECT_EQ(got.joystick, c.expected.joystick) << c.name;
        EXPECT_EQ(got.directX, c.expected.directX) << c.name;
    }
}

TEST(StartupSettings, UserFileOverridesOnlyTheSwitchesItSets) {
    const std::string shipped =
        WriteFile("shipped.ini", "[global]\nFULLSCREEN=0\nAUDIO=1\nJOYSTICK=1\nDIRECTX=0\n");
    struct Case {
        const char* name;
        const char* userText; // null: no user file at that path
        Switches expected;
    } cases[] = {
        {"no user file", nullptr, {false, true, true, false}},
        {"one switch", "[global]\nFULLSCREEN=1\n", {true, true, true, false}},
        {"all switches",
         "[global]\nFULLSCREEN=1\nAUDIO=0\nJOYSTICK=0\nDIRECTX=1\n",
         {true, false, false, true}},
        // An empty value or another section leaves the shipped value.
        {"empty value", "[global]\nAUDIO=\n[video]\nDIRECTX=1\n", {false, true, true, false}},
        {"garbage", "\xff\xfe[glo=\n", {false, true, true, false}},
    };
    for (const Case& c : cases) {
        std::string user = TempPath("user.ini");
        std::remove(user.c_str());
        if (c.userText) WriteFile("user.ini", c.userText);
        TStartupSettings s = ReadStartupSettings(shipped.c_str(), user.c_str());
        std::remove(user.c_str());
        EXPECT_EQ((s.videoFlags & SDL_FULLSCREEN) != 0, c.expected.fullscreen) << c.name;
        EXPECT_EQ(s.audio, c.expected.audio) << c.name;
        EXPECT_EQ(s.joystick, c.expected.joystick) << c.name;
        EXPECT_EQ(s.directX, c.expected.directX) << c.name;
    }
    std::remove(shipped.c_str());
}

TEST(StartupSettings, MissingOrUnreadableFileGivesDefaults) {
    Switches missing = Read(TempPath("no-such-config.ini"));
    EXPECT_TRUE(missing.fullscreen && missing.audio && missing.joystick && missing.directX);
    // A folder where the file should be cannot be read as a file (root ignores modes).
    std::string dir = TempPath("config-dir.ini");
    mkdir(dir.c_str(), 0700);
    Switches folder = Read(dir);
    EXPECT_TRUE(folder.fullscreen && folder.audio && folder.joystick && folder.directX);
    rmdir(dir.c_str());
    if (geteuid() != 0) {
        std::string locked = WriteFile("locked.ini", "[global]\nFULLSCREEN=0\n");
        chmod(locked.c_str(), 0);
        EXPECT_TRUE(Read(locked).fullscreen);
        std::remove(locked.c_str());
    }
}

TEST(StartupSettings, SoftwareVideoPathOnlyWhereTheUserChoseNone) {
    TStartupSettings off;
    off.directX = false;
    unsetenv("SDL_RENDER_DRIVER");
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "1", 1);
    ApplyVideoDriverSetting(off);
    EXPECT_STREQ(getenv("SDL_RENDER_DRIVER"), "software");
    EXPECT_STREQ(getenv("SDL_FRAMEBUFFER_ACCELERATION"), "1"); // the user's own stays
    unsetenv("SDL_RENDER_DRIVER");
    TStartupSettings on;
    ApplyVideoDriverSetting(on);
    EXPECT_EQ(getenv("SDL_RENDER_DRIVER"), nullptr);
    unsetenv("SDL_FRAMEBUFFER_ACCELERATION");
}

TEST(CommandLine, ArgumentsJoinWithSingleBlanks) {
    char a0[] = "mero", a1[] = "Blue", a2[] = "Sky";
    char* argv[] = {a0, a1, a2};
    char out[64];
    JoinArguments(3, argv, out, sizeof out);
    EXPECT_STREQ(out, "Blue Sky");
    JoinArguments(1, argv, out, sizeof out);
    EXPECT_STREQ(out, "");
    char small[6];
    JoinArguments(3, argv, small, sizeof small);
    EXPECT_STREQ(small, "Blue ");
}

// Runs the built program with the given arguments; returns its exit status and stderr.
int RunMeroIn(const std::string& dir, const std::string& args, const std::string& env,
              std::string& err, const std::string& timeoutSeconds = "20") {
    std::string errFile = TempPath("mero-stderr.txt");
    std::string cmd = "cd '" + dir + "' && env " + env +
                      " MERIDANE_NO_ERROR_BOX=1 SDL_AUDIODRIVER=dummy timeout " + timeoutSeconds +
                      " ./mero " + args + " 2>'" + errFile + "' >/dev/null";
    int status = std::system(cmd.c_str());
    std::ifstream in(errFile);
    err.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    std::remove(errFile.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Runs the program in a folder of the shipped files alone.
int RunMero(const std::string& args, const std::string& env, std::string& err,
            const std::string& timeoutSeconds = "20") {
    TGameCopy game(TGameCopy::kLink);
    return RunMeroIn(game.path(), args, env, err, timeoutSeconds);
}

TEST(Process, UnknownProfileFailsBeforeAnyWindowOpens) {
    std::string err;
    // A video driver that cannot exist: had the program tried to open a window, it would
    // have failed with another message first.
    int status = RunMero("Blue Sky", "SDL_VIDEODRIVER=no-such-driver", err);
    EXPECT_EQ(status, 1);
    EXPECT_NE(err.find("Non esiste il profilo di  Blue Sky"), std::string::npos) << err;
}

// Without a display SDL falls back to a driver that shows nothing: the start fails at once
// with a message that says so, unless that driver was asked for by name.
TEST(Process, NoDisplayIsAStartUpFailureUnlessAnInvisibleDriverWasAskedFor) {
    const std::string noDisplay = "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER";
    struct Case {
        std::string env;
        int status;
    } cases[] = {
        {noDisplay, 1},
        {"-u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:239", 1}, // no such X server
        {noDisplay + " SDL_VIDEODRIVER=dummy", 124},               // runs until the timeout ends it
        {noDisplay + " SDL_VIDEODRIVER=offscreen", 124},
    };
    for (const Case& c : cases) {
        std::string err;
        int status = RunMero("", c.env, err, "2");
        EXPECT_EQ(status, c.status) << c.env << ": " << err;
        const bool told = err.find("No display:") != std::string::npos &&
                          err.find("SDL_VIDEODRIVER=dummy") != std::string::npos;
        EXPECT_EQ(told, c.status == 1) << c.env << ": " << err;
    }
}

TEST(StartupSettings, OnlyDriversThatShowNothingAndWereNotAskedForAreRefused) {
    struct Case {
        const char* driver;
        const char* requested;
        bool refused;
    } cases[] = {
        {"offscreen", nullptr, true},
        {"dummy", "x11", true},
        {"evdev", "", true},
        {"dummy", "dummy", false},
        {"offscreen", "OFFSCREEN", false},
        {"x11", nullptr, false},
        {"wayland", "dummy", false},
        {nullptr, nullptr, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VideoDriverShowsNothing(c.driver, c.requested), c.refused)
            << (c.driver ? c.driver : "null") << " / " << (c.requested ? c.requested : "unset");
}

// A user stored in the archive of a copy of the program folder can be named on the command
// line, also in the UTF-8 a desktop launcher passes; the program then starts and runs (the
// timeout ends it) instead of failing with the unknown-profile message.
TEST(Process, StoredProfileNamedOnTheCommandLineStarts) {
    TGameCopy game;
    const std::string dir = game.path();
    ASSERT_FALSE(dir.empty());
    {
        TDataFile archive(92, dir + "/");
        unsigned char profile[92];
        ProfileToBytes(DefaultProfile(), profile);
        ASSERT_TRUE(archive.AddUser("Blue Sky", profile));
        ASSERT_TRUE(archive.AddUser("Nicol\xF2", profile)); // Latin-1 o grave
        ASSERT_TRUE(archive.Save());
    }
    for (const char* args : {"Blue Sky", "blue sky", "'Nicol\xC3\xB2'"}) {
        std::string err;
        int status = RunMeroIn(dir, args, "SDL_VIDEODRIVER=dummy", err, "2");
        EXPECT_EQ(status, 124) << args << ": " << err; // still running when timeout ended it
        EXPECT_EQ(err.find("Non esiste"), std::string::npos) << args << ": " << err;
    }
}

// A copy of the program folder with one file damaged by a shell command run inside it.
TEST(Process, DamagedResourcesEndWithTheResourceError) {
    struct Case {
        const char* damage;
        const char* file;
    } cases[] = {
        {"truncate -s $(( $(stat -c %s resource.bin) / 2 )) resource.bin", "resource.bin"},
        {"rm resource.bin", "resource.bin"},
        {"head -c 16 /dev/zero > resource.bin", "resource.bin"},
        {"truncate -s $(( $(stat -c %s meridane.str) / 2 )) meridane.str", "meridane.str"},
        {"printf '\\377\\377\\377\\177' > meridane.str", "meridane.str"},
        {"rm meridane.str", "meridane.str"},
    };
    for (const Case& c : cases) {
        TGameCopy game; // real copies: the damage must not reach build/game
        ASSERT_FALSE(game.path().empty());
        std::string prepare = "cd '" + game.path() + "' && " + c.damage;
        ASSERT_EQ(std::system(prepare.c_str()), 0) << c.damage;
        std::string err;
        int status = RunMeroIn(game.path(), "", "SDL_VIDEODRIVER=dummy", err);
        EXPECT_EQ(status, 1) << c.damage;
        EXPECT_NE(err.find(std::string("Can't load resources: ") + c.file), std::string::npos)
            << c.damage << ": " << err;
    }
}

} // namespace
