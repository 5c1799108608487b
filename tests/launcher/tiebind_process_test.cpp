// Runs the real Tiebind as a process, with a launcher root in a temporary folder.
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "launcher_test_files.h"

// The caller of a POSIX program has to declare this itself; Run copies the child's environment
// from it.
extern char** environ;

namespace {

// "$\" stands for the program's folder, so the expected entries below hold program.path + "mero".
const char kSource[] = "[Tiebind]\r\nAppName=Meridane\r\nExeName=$\\mero\r\n";

// Another installer's launcher list: comments, other sections, other programs.
const char kList[] = "; Elenco dei programmi\n"
                     "[Impostazioni]\n"
                     "Lingua=it\n"
                     "\n"
                     "[Esegui]\n"
                     "; giochi di matematica\n"
                     "Tangram = C:\\Giochi\\tangram.exe\n"
                     "Abaco=C:\\Giochi\\abaco.exe\n"
                     "\n"
                     "; fine\n"
                     "[Stampa]\n"
                     "Stampante=prima\n";

// Expects bare "\n" line ends; a "\r\n" in the input would come out as "\r\r\n".
std::string WithCrLf(const std::string& text) {
    std::string out;
    for (char c : text)
        out += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return out;
}

// A copy of Tiebind in a program folder of its own, with its source file.
class Tiebind : public ::testing::Test {
  protected:
    void SetUp() override {
        // An empty path means that the folder could not be made; going on would put the files into
        // the current directory.
        ASSERT_FALSE(program.path.empty());
        ASSERT_FALSE(root.path.empty());
        exe = program.path + "Tiebind";
        WriteFile(exe, ReadFile(TIEBIND_PATH));
        // WriteFile copies the bytes but not the mode, so the copy must be made executable before
        // it can be spawned.
        ASSERT_EQ(chmod(exe.c_str(), 0755), 0);
        WriteFile(program.path + "LUMETRAX.INI", kSource);
        ASSERT_EQ(mkdir(folder().c_str(), 0755), 0);
    }

    std::string folder() const { return root.path + "VELMORAN"; }
    std::string list() const { return folder() + "/LUMETRAX.INI"; }

    // Runs the program with args; expects exit code 0 and no output at all.
    void Run(const std::vector<std::string>& args, const std::string& program_path = "") {
        std::string path = program_path.empty() ? exe : program_path;
        // The pointers refer to path and args, which outlive the spawn call.
        std::vector<char*> argv{const_cast<char*>(path.c_str())};
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);

        std::vector<std::string> env{"MERIDANE_LAUNCHER_ROOT=" + root.path};
        // 23 is the length of "MERIDANE_LAUNCHER_ROOT=". An inherited setting is left out, so that
        // the child sees just the temporary root.
        for (char** e = environ; *e; ++e)
            if (std::strncmp(*e, "MERIDANE_LAUNCHER_ROOT=", 23) != 0) env.push_back(*e);
        // Pointers are taken only once env is complete, because growing the vector moves its
        // strings.
        std::vector<char*> envp;
        for (std::string& e : env)
            envp.push_back(e.data());
        envp.push_back(nullptr);

        std::string output = output_folder.path + "output.txt";
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        // Must follow the opening of descriptor 1: standard error then joins the same file. In the
        // other order it would go to the test's own output.
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        pid_t pid;
        int rc = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        // posix_spawn returns the error number itself; pid has a usable value only when this is 0.
        ASSERT_EQ(rc, 0);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        // A child ended by a signal has no exit code to look at.
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
        EXPECT_EQ(ReadFile(output), "");
    }

    TempFolder program, root, output_folder;
    std::string exe;
};

TEST_F(Tiebind, InstallTwiceThenRemoveLeavesTheListAsItWas) {
    for (const std::string& before : {std::string(kList), WithCrLf(kList)}) {
        WriteFile(list(), before);
        bool crlf = before.find('\r') != std::string::npos;
        std::string line = "Meridane=" + program.path + "mero" + (crlf ? "\r\n" : "\n");
        std::string installed = before;
        // 25 is the length of the Abaco entry, and 2 or 1 more steps over its line end. The new
        // line thus comes before the blank line and the "; fine" comment.
        installed.insert(installed.find("Abaco=C:\\Giochi\\abaco.exe") + 25 + (crlf ? 2 : 1), line);

        Run({"INSTALL"});
        EXPECT_EQ(ReadFile(list()), installed);
        // The second run finds its own entry and must not add another line.
        Run({"INSTALL"});
        EXPECT_EQ(ReadFile(list()), installed);
        Run({"REMOVE"});
        EXPECT_EQ(ReadFile(list()), before);
    }
}

TEST_F(Tiebind, AnythingButExactlyInstallOrRemoveDoesNothing) {
    // The old entry would be altered by an install and deleted by a removal, so either action
    // would show.
    const std::string before = "[Esegui]\nMeridane=/vecchio/mero\nAltro=/x\n";
    const std::vector<std::vector<std::string>> calls = {
        {}, {"install"}, {"Remove"}, {"INSTALL", "REMOVE"}, {"REMOVE", "x"}, {"INSTALL "}, {""}};
    for (const auto& args : calls) {
        WriteFile(list(), before);
        Run(args);
        EXPECT_EQ(ReadFile(list()), before) << args.size() << " argument(s)";
    }
}

TEST_F(Tiebind, InstallCreatesTheListOnlyInsideAnExistingVelmoranFolder) {
    Run({"INSTALL"});
    EXPECT_EQ(ReadFile(list()), "[Esegui]\nMeridane=" + program.path + "mero\n");

    // The list has to go first, since rmdir removes only an empty folder.
    ASSERT_EQ(std::remove(list().c_str()), 0);
    ASSERT_EQ(rmdir(folder().c_str()), 0);
    Run({"INSTALL"});
    EXPECT_FALSE(Exists(folder()));
}

TEST_F(Tiebind, RemoveTakesOutEveryEntryOfTheNameWhateverItsCase) {
    // The blanks before the key and around '=' do not hide the entry, and the one under [Altro]
    // belongs to another section.
    WriteFile(list(), "[Esegui]\r\nA=1\r\n  MERIDANE  =  /vecchio/mero\r\nB=2\r\n"
                      "[Altro]\r\nMeridane=resta\r\n"
                      "[ESEGUI]\r\nmeridane=/ancora\r\nC=3\r\n");
    Run({"REMOVE"});
    EXPECT_EQ(ReadFile(list()),
              "[Esegui]\r\nA=1\r\nB=2\r\n[Altro]\r\nMeridane=resta\r\n[ESEGUI]\r\nC=3\r\n");
}

TEST_F(Tiebind, InstallReplacesAnEntryFoundInTheSecondOccurrenceOfTheSection) {
    // The key is missing from the first [Esegui], but the entry in the second is replaced instead
    // of a new one being added to the first. Its spelling and blanks stay.
    WriteFile(list(), "[Esegui]\nA=1\n[Altro]\nB=2\n[esegui]\nmeridane = /vecchio/mero\n");
    Run({"INSTALL"});
    EXPECT_EQ(ReadFile(list()),
              "[Esegui]\nA=1\n[Altro]\nB=2\n[esegui]\nmeridane = " + program.path + "mero\n");
}

TEST_F(Tiebind, AMissingOrIncompleteSourceChangesNothing) {
    const char* sources[] = {nullptr, "[Tiebind]\nAppName=Meridane\n",
                             "[Tiebind]\nAppName=\nExeName=$\\mero\n"};
    const std::string before = "[Esegui]\nMeridane=/vecchio/mero\n";
    for (const char* source : sources) {
        // Clears the source of SetUp or of the previous round; for nullptr none is written again.
        std::remove((program.path + "LUMETRAX.INI").c_str());
        if (source) WriteFile(program.path + "LUMETRAX.INI", source);
        for (const char* arg : {"INSTALL", "REMOVE"}) {
            // Written anew for each argument, so that the REMOVE round does not depend on what
            // INSTALL left.
            WriteFile(list(), before);
            Run({arg});
            EXPECT_EQ(ReadFile(list()), before)
                << arg << " with " << (source ? source : "no source");
        }
    }
}

TEST_F(Tiebind, AReadOnlyListIsLeftAlone) {
    const std::string before = "[Esegui]\nAltro=/x\nMeridane=/vecchio/mero\n";
    WriteFile(list(), before);
    // The folder itself stays writable, so renaming a new file over the list would still be
    // possible; the mode of the list alone has to hold the program back.
    ASSERT_EQ(chmod(list().c_str(), 0444), 0);
    Run({"INSTALL"});
    EXPECT_EQ(ReadFile(list()), before);
    Run({"REMOVE"});
    EXPECT_EQ(ReadFile(list()), before);
    // No temporary file is left behind either.
    int files = 0;
    // Only the list may be there; a leftover temporary file would make the count 2.
    for (const auto& f : std::filesystem::directory_iterator(folder()))
        files += f.is_regular_file();
    EXPECT_EQ(files, 1);
}

TEST_F(Tiebind, KeepsTheListsPermissions) {
    WriteFile(list(), "[Esegui]\nAltro=/x\n");
    // 0640 differs from the 0644 that a new file gets under the common umask 022, so a list
    // replaced by a fresh file without its mode would show.
    ASSERT_EQ(chmod(list().c_str(), 0640), 0);
    Run({"INSTALL"});
    struct stat st;
    ASSERT_EQ(stat(list().c_str(), &st), 0);
    // The mask drops the file type bits that st_mode also holds.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

// The program folder of the build, with the source file shipped beside Tiebind.
TEST_F(Tiebind, TheShippedEntryStartsMeroFromTheProgramFolder) {
    std::string shipped = TIEBIND_PATH;
    // Keeps the last slash, so that "mero" can be appended directly.
    std::string gameFolder = shipped.substr(0, shipped.rfind('/') + 1);
    EXPECT_EQ(ReadFile(gameFolder + "LUMETRAX.INI"), ReadFile(TIEBIND_SHIPPED_INI));
    Run({"INSTALL"}, shipped);
    EXPECT_EQ(ReadFile(list()), "[Esegui]\nMeridane=" + gameFolder + "mero\n");
    Run({"REMOVE"}, shipped);
    // Removal takes out the entry but leaves the section header that the install created.
    EXPECT_EQ(ReadFile(list()), "[Esegui]\n");
}

} // namespace
