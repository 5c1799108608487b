/*
 * Drives TLauncherEntry with two temporary folders, one as the utility's own folder holding
 * LUMETRAX.INI and one as the root that holds the launcher list in VELMORAN. The first tests check
 * how name and command are taken from the source file and when it is refused. The last one
 * installs and removes an entry through a symbolic link.
 */
#include "launcher_entry.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "launcher_test_files.h"

namespace {

// The command is compared for refused sources too: with an empty AppName the entry is invalid, yet
// Command still gives the resolved path.
struct SourceCase {
    const char* source; // LUMETRAX.INI beside the utility
    bool valid;
    const char* command; // expected; "@" stands for the utility's folder
};

TEST(LauncherEntry, ReadsNameAndCommandFromTheSourceFile) {
    const SourceCase cases[] = {
        {"[Tiebind]\nAppName=Meridane\nExeName=$\\mero\n", true, "@mero"},
        {"[tiebind]\r\nappname = Meridane\r\nEXENAME = $\\bin\\mero\r\n", true, "@bin\\mero"},
        {"[Tiebind]\nAppName=Meridane\nExeName=$mero\n", true, "$mero"}, // $ without backslash
        {"[Tiebind]\nAppName=Meridane\nExeName=$/mero\n", true, "$/mero"},
        {"[Tiebind]\nAppName=Meridane\nExeName=/opt/x/mero\n", true, "/opt/x/mero"},
        {"[Tiebind]\nAppName=Meridane\n", false, ""},                  // no ExeName
        {"[Tiebind]\nAppName=\nExeName=$\\mero\n", false, "@mero"},    // empty AppName
        {"[Tiebind]\nAppName=A=B\nExeName=$\\mero\n", false, "@mero"}, // not storable as a key
        {"[Altro]\nAppName=Meridane\nExeName=$\\mero\n", false, ""},   // wrong section
    };
    for (const SourceCase& c : cases) {
        TempFolder own, root;
        WriteFile(own.path + "LUMETRAX.INI", c.source);
        TLauncherEntry entry(own.path, root.path);
        std::string command = c.command;
        // For an empty command, command[0] is the terminating null, so the test is well defined.
        // The folder already ends with '/', so "@bin\mero" becomes the folder plus "bin\mero", its
        // inner backslash kept.
        if (command[0] == '@') command = own.path + command.substr(1);
        EXPECT_EQ(entry.ReadLauncherEntry(), c.valid) << c.source;
        EXPECT_EQ(entry.Command(), command) << c.source;
        // The target depends on the root alone and is the same for refused sources.
        EXPECT_EQ(entry.Target(), root.path + "VELMORAN/LUMETRAX.INI");
    }
}

TEST(LauncherEntry, MissingSourceFileGivesNoEntry) {
    TempFolder own, root;
    TLauncherEntry entry(own.path, root.path);
    EXPECT_FALSE(entry.ReadLauncherEntry());
    EXPECT_FALSE(entry.Install());
}

// A list reached through a symbolic link is changed where it lies; the link stays.
TEST(LauncherEntry, WritesThroughASymbolicLink) {
    TempFolder own, root, elsewhere;
    WriteFile(own.path + "LUMETRAX.INI", "[Tiebind]\nAppName=Meridane\nExeName=/opt/mero\n");
    ASSERT_EQ(mkdir((root.path + "VELMORAN").c_str(), 0755), 0);
    WriteFile(elsewhere.path + "list.ini", "[Esegui]\nA=1\n");
    std::string link = root.path + "VELMORAN/LUMETRAX.INI";
    ASSERT_EQ(symlink((elsewhere.path + "list.ini").c_str(), link.c_str()), 0);

    TLauncherEntry entry(own.path, root.path);
    // No ReadLauncherEntry comes before this: Install has to get the name and command from the
    // source file by itself.
    EXPECT_TRUE(entry.Install());
    struct stat st;
    // lstat describes the link itself; stat would follow it and could not tell whether the link
    // had been replaced by a plain file.
    ASSERT_EQ(lstat(link.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(ReadFile(elsewhere.path + "list.ini"), "[Esegui]\nA=1\nMeridane=/opt/mero\n");
    EXPECT_TRUE(entry.Remove());
    EXPECT_EQ(ReadFile(elsewhere.path + "list.ini"), "[Esegui]\nA=1\n");
}

} // namespace
