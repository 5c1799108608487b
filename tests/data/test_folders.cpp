/*
 * Checks where user files go: the current folder if it can be written and is not marked shared,
 * otherwise a folder under XDG_DATA_HOME or, failing that, under HOME. Each such test arranges the
 * current folder and environment first, then calls SetUpDataFolder and reads the choice back
 * through GetDataFolder. All three are process-wide state, so the fixture restores them after each
 * of its tests. The remaining tests cover the small path helpers.
 */
#include "data/folders.h"

#include "platform/files.h"
#include "tempdir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Runs the test inside a folder of its own and restores the current folder and
// XDG_DATA_HOME afterwards.
class DataFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        saved_ = platform::CurrentFolder();
        const char* xdg = getenv("XDG_DATA_HOME");
        hadXdg_ = xdg != nullptr;
        if (xdg) savedXdg_ = xdg;
    }
    // Runs after the test's own TempDir objects are gone, so the current folder may no longer
    // exist; the saved path leads back out of it.
    void TearDown() override {
        if (chdir(saved_.c_str()) != 0) ADD_FAILURE() << "cannot return to " << saved_;
        if (hadXdg_)
            setenv("XDG_DATA_HOME", savedXdg_.c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
        // Must come last: the choice depends on the folder and variable restored above, and would
        // otherwise still point into a removed temporary folder.
        SetUpDataFolder("MERIDANE");
    }
    std::string saved_, savedXdg_;
    bool hadXdg_ = false;
};

} // namespace

TEST_F(DataFolderTest, WritableCurrentFolderIsUsedAndLeftClean) {
    TempDir cwd;
    ASSERT_EQ(chdir(cwd.path().c_str()), 0);
    SetUpDataFolder("MERIDANE");
    // An empty string stands for the current folder, so file names can be appended to it directly.
    EXPECT_EQ(GetDataFolder(), "");
    EXPECT_FALSE(platform::PathExists("testwrit.tmp"));
}

TEST_F(DataFolderTest, ExistingTestFileIsNotDestroyed) {
    TempDir cwd;
    ASSERT_EQ(chdir(cwd.path().c_str()), 0);
    cwd.Write("testwrit.tmp", "someone's file");
    SetUpDataFolder("MERIDANE");
    EXPECT_EQ(GetDataFolder(), "");
    struct stat st;
    ASSERT_EQ(stat("testwrit.tmp", &st), 0);
    // The 14 bytes of the text written above; a truncated file would show 0.
    EXPECT_EQ(st.st_size, 14);
}

TEST_F(DataFolderTest, UnwritableCurrentFolderFallsBackToDataHome) {
    // A current folder that has been deleted accepts no new file, even for the superuser.
    TempDir home;
    std::string gone = home.File("gone");
    ASSERT_EQ(mkdir(gone.c_str(), 0755), 0);
    ASSERT_EQ(chdir(gone.c_str()), 0);
    ASSERT_EQ(rmdir(gone.c_str()), 0);
    std::string xdg = home.File("share"); // does not exist yet: parents are created too
    setenv("XDG_DATA_HOME", xdg.c_str(), 1);

    SetUpDataFolder("MERIDANE");
    EXPECT_EQ(GetDataFolder(), xdg + "/velmoran/MERIDANE/");
    EXPECT_TRUE(platform::IsFolder(GetDataFolder().c_str()));
}

TEST_F(DataFolderTest, SharedProgramFolderKeepsUserFilesInDataHome) {
    // An installed program folder the superuser can write must still not collect the files
    // of every user: the launcher marks it shared.
    TempDir cwd;
    ASSERT_EQ(chdir(cwd.path().c_str()), 0);
    std::string xdg = cwd.File("home-share");
    setenv("XDG_DATA_HOME", xdg.c_str(), 1);
    // Both values count as not shared. They also prove that this folder is writable, so the
    // different result for "1" below comes from the variable alone.
    for (const char* value : {"0", ""}) {
        setenv(kSharedProgramFolderVariable, value, 1);
        SetUpDataFolder("MERIDANE");
        EXPECT_EQ(GetDataFolder(), "") << "value '" << value << "'";
    }
    setenv(kSharedProgramFolderVariable, "1", 1);
    SetUpDataFolder("MERIDANE");
    // Cleared before the checks, because TearDown does not restore this variable and calls
    // SetUpDataFolder again.
    unsetenv(kSharedProgramFolderVariable);
    EXPECT_EQ(GetDataFolder(), xdg + "/velmoran/MERIDANE/");
    EXPECT_TRUE(platform::IsFolder(GetDataFolder().c_str()));
}

TEST_F(DataFolderTest, RelativeDataHomeIsIgnored) {
    TempDir home;
    std::string gone = home.File("gone");
    ASSERT_EQ(mkdir(gone.c_str(), 0755), 0);
    ASSERT_EQ(chdir(gone.c_str()), 0);
    ASSERT_EQ(rmdir(gone.c_str()), 0);
    setenv("XDG_DATA_HOME", "relative/share", 1);
    // Copied into a string, since the setenv below may invalidate the pointer getenv returned.
    std::string savedHome = getenv("HOME") ? getenv("HOME") : "";
    setenv("HOME", home.path().c_str(), 1);

    SetUpDataFolder("MERIDANE");
    EXPECT_EQ(GetDataFolder(), home.path() + "/.local/share/velmoran/MERIDANE/");
    EXPECT_TRUE(platform::IsFolder(GetDataFolder().c_str()));
    // Put back by hand, as the fixture saves only XDG_DATA_HOME.
    setenv("HOME", savedHome.c_str(), 1);
}

TEST(Folders, EnsureFolderCreatesOneLevelOnly) {
    TempDir dir;
    std::string one = dir.File("one");
    EnsureFolder(one.c_str());
    EXPECT_TRUE(platform::IsFolder(one.c_str()));
    EnsureFolder(one.c_str()); // already there
    EXPECT_TRUE(platform::IsFolder(one.c_str()));

    // The parent "a" is missing, so nothing may be created, not even "a".
    std::string deep = dir.File("a/b");
    EnsureFolder(deep.c_str());
    EXPECT_FALSE(platform::PathExists(deep.c_str()));

    std::string file = dir.Write("afile", "x");
    EnsureFolder(file.c_str()); // a file of that name: mkdir fails, ignored
    EXPECT_FALSE(platform::IsFolder(file.c_str()));
    EnsureFolder(nullptr);
}

TEST_F(DataFolderTest, CurrentFolderEndsWithSlash) {
    TempDir dir;
    ASSERT_EQ(chdir(dir.path().c_str()), 0);
    // Read back after chdir instead of using dir.path(), which can differ when /tmp is a symbolic
    // link.
    std::string real = platform::CurrentFolder();
    EXPECT_EQ(GetCurrentFolder(), real + "/");
    // The root already ends in a slash and must not become "//".
    ASSERT_EQ(chdir("/"), 0);
    EXPECT_EQ(GetCurrentFolder(), "/");
}

TEST(Platform, JoinPath) {
    EXPECT_EQ(platform::JoinPath("a", "b"), "a/b");
    EXPECT_EQ(platform::JoinPath("a/", "/b"), "a/b");
    // An empty first part adds no separator, otherwise a relative name would turn into an absolute
    // one.
    EXPECT_EQ(platform::JoinPath("", "b"), "b");
    EXPECT_EQ(platform::JoinPath("/", "b"), "/b");
}
