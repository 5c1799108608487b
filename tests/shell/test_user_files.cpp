// The shell's side of the user files going wrong: a last-user save that fails is reported in
// the main menu before the game starts; a level whose figures are all off is kept and
// refused; a damaged archive named on the command line opens the title screen with a
// message; a last-user save cut short is recovered at the next start.
#include "shell_fixture.h"
#include "texts.h"

#include <cerrno>
#include <random>
#include <sys/stat.h>

#include "data/folders.h"
#include "data/le.h"
#include "gui/statictext.h"
#include "gui/stddialogs.h"
#include "platform/fileio.h"
#include "platform/files.h"
#include "shell/profile_lookup.h"
#include "shell/project.h"

namespace {

// Every write fails with the given error, as a full disk or a read-only medium does.
class FailingWrites : public platform::TFileIO {
  public:
    explicit FailingWrites(int error) : error_(error) { platform::SetFileIO(this); }
    ~FailingWrites() override { platform::SetFileIO(nullptr); }
    long Write(int, const void*, size_t) override {
        errno = error_;
        return -1;
    }

  private:
    int error_;
};

// The texts of the static lines of a dialog, top to bottom.
std::vector<std::string> Lines(TDialog* d) {
    std::vector<std::string> out;
    if (!d) return out;
    for (TElement* e = d->children->First(); e; e = e->next)
        if (auto* t = dynamic_cast<TStaticText*>(e)) out.push_back(t->text);
    return out;
}

class UserFilesTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        GameProbe::entered = 0;
    }
    void OpenMenu() {
        menu = new TMainMenuContext();
        h->SetFirstContext(menu);
        Frames(2);
        ASSERT_NE(menu->mainDialog, nullptr);
    }
    TMessageDialog* Message() { return dynamic_cast<TMessageDialog*>(menu->topDialog); }
    TMainMenuContext* menu = nullptr;
};

} // namespace

// Each way the last-user file can fail to be written: the message names the reason, the
// game starts once the message is closed, and the error stream says it too.
TEST_F(UserFilesTest, AFailedLastUserSaveIsShownBeforeTheGameStarts) {
    struct Case {
        const char* what;
        TextId reason;
        std::function<void()> breakIt; // makes the save fail
        int error;                     // for a failing write, else 0
    };
    const std::string missing = folder.path + "gone/";
    const Case cases[] = {
        {"folder missing", txt::LAST_USER_FOLDER_LOCKED,
         [&] { SetLastUserFolder(missing.c_str()); }, 0},
        {"a folder in the file's place", txt::LAST_USER_FOLDER_IN_THE_WAY,
         [&] { mkdir(LastUserFile().c_str(), 0755); }, 0},
        {"disk full", txt::LAST_USER_DISK_FULL, [] {}, ENOSPC},
        {"faulty medium", txt::LAST_USER_WRITE_ERROR, [] {}, EIO},
    };
    for (const Case& c : cases) {
        for (bool designer : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (designer ? ", designer button" : ", start"));
            SetLastUserFolder(folder.path.c_str());
            rmdir(LastUserFile().c_str());
            unlink(LastUserFile().c_str());
            Restart();
            SetGameFactory(MakeGame);
            GameProbe::entered = 0;
            OpenMenu();
            Type("Sara");
            if (designer) {
                Key(SDLK_TAB, 9);
                Key(SDLK_4, '4');
            }
            c.breakIt();
            std::unique_ptr<FailingWrites> io;
            if (c.error) io = std::make_unique<FailingWrites>(c.error);
            testing::internal::CaptureStderr();
            Key(designer ? SDLK_F3 : SDLK_F10);
            const std::string err = testing::internal::GetCapturedStderr();
            io.reset();
            ASSERT_NE(Message(), nullptr);
            EXPECT_EQ(GameProbe::entered, 0);
            const std::vector<std::string> lines = Lines(Message());
            ASSERT_EQ(lines.size(), 2u);
            EXPECT_EQ(lines[0], GetText(txt::LAST_USER_NOT_SAVED));
            EXPECT_EQ(lines[1], GetText(c.reason));
            EXPECT_NE(err.find("could not be kept"), std::string::npos) << err;
            Key(SDLK_RETURN, 13); // OK
            EXPECT_EQ(GameProbe::entered, 1);
            EXPECT_NE(dynamic_cast<GameProbe*>(h->app()->child), nullptr);
        }
    }
    SetLastUserFolder(folder.path.c_str());
    rmdir(LastUserFile().c_str());
}

// Without a game the menu stays after the message; leaving the program tries again and
// reports the failure on stderr only.
TEST_F(UserFilesTest, WithoutAGameTheMenuStaysAndQuittingReportsOnStderr) {
    const std::string missing = folder.path + "gone/";
    SetLastUserFolder(missing.c_str());
    OpenMenu();
    Type("Sara");
    Key(SDLK_F10);
    ASSERT_NE(Message(), nullptr);
    Key(SDLK_RETURN, 13);
    EXPECT_EQ(menu->topDialog, menu->mainDialog);
    testing::internal::CaptureStderr();
    h.reset(); // the end of the program leaves the menu
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("the folder cannot be written"), std::string::npos) << err;
}

// A saved level of class 4 with its three figures switched off stays so, and the start
// check refuses it.
TEST_F(UserFilesTest, ALevelWithoutFiguresIsKeptAndRefused) {
    ProfileRecord p = DefaultProfile();
    p.schoolClass = 4;
    p.levelChoice = 2;
    for (int i = 0; i < 3; ++i)
        ExerciseFlag(p, 4, 2, i) = 0;
    char name[21] = "Sara";
    ASSERT_TRUE(WriteLastUserFile(LastUserFile().c_str(), name, p));
    SetGameFactory(MakeGame);
    OpenMenu();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(ExerciseFlag(theProfile, 4, 2, i), 0);
    Key(SDLK_F10);
    ASSERT_NE(Message(), nullptr);
    const std::vector<std::string> lines = Lines(Message());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], GetText(txt::MENU_FIGURE_MISSING));
    EXPECT_EQ(GameProbe::entered, 0);
}

// A child pressing everything while the save keeps failing: no crash, and the menu or the
// game is always reachable.
TEST_F(UserFilesTest, RandomInputWhileTheSaveFailsKeepsTheProgramUsable) {
    const std::string missing = folder.path + "gone/";
    SetLastUserFolder(missing.c_str());
    OpenMenu();
    Type("Sara");
    std::mt19937 rng(12);
    const SDLKey keys[] = {SDLK_F10, SDLK_F3,    SDLK_RETURN, SDLK_ESCAPE, SDLK_TAB,
                           SDLK_4,   SDLK_SPACE, SDLK_LEFT,   SDLK_DOWN,   SDLK_a};
    for (int i = 0; i < 400 && h->app()->child == menu; ++i) {
        switch (rng() % 3) {
        case 0:
            h->PressKey(keys[rng() % 10], KMOD_NONE, 0);
            break;
        case 1:
            h->Click(int(rng() % 700) - 30, int(rng() % 540) - 30);
            break;
        default:
            h->MoveMouse(int(rng() % 640), int(rng() % 480));
            break;
        }
        Frames(1 + int(rng() % 3));
    }
    // Whatever happened, closing what is open leads back to the main dialog.
    for (int i = 0; i < 5 && menu->topDialog && menu->topDialog != menu->mainDialog; ++i)
        Key(SDLK_ESCAPE, 27);
    EXPECT_EQ(menu->topDialog, menu->mainDialog);
}

// The command line names a child that a damaged archive does not show: the title screen
// opens with the damaged-archive message instead of "no such profile", and works.
TEST_F(UserFilesTest, ADamagedArchiveAtTheCommandLineOpensTheTitleWithAMessage) {
    const std::string game = platform::CurrentFolder();
    ASSERT_EQ(chdir(folder.path.c_str()), 0);
    mkdir("DATA", 0755);
    WriteBytes("DATA/USERS.VEL", {'V', 'E', 'L', 0x1A, 5, 0, 0, 0, 'x'});
    const bool started = LookUpCommandLineProfile("Anna");
    TContext* first = CreateFirstContext(true);
    // An unknown name in a sound archive stays an error.
    WriteBytes("DATA/USERS.VEL", {'V', 'E', 'L', 0x1A, 0, 0, 0, 0});
    const bool unknown = LookUpCommandLineProfile("Anna");
    ASSERT_EQ(chdir(game.c_str()), 0);
    SetUpDataFolder("MERIDANE");
    EXPECT_TRUE(started);
    EXPECT_FALSE(unknown);
    EXPECT_EQ(theUserName[0], '\0');

    auto* title = dynamic_cast<TProjectContext*>(first);
    ASSERT_NE(title, nullptr);
    h->SetFirstContext(title);
    Frames(2);
    auto* m = dynamic_cast<TMessageDialog*>(title->topDialog);
    ASSERT_NE(m, nullptr);
    const std::vector<std::string> lines = Lines(m);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], GetText(txt::ARCHIVE_DAMAGED));
    EXPECT_EQ(lines[1], GetText(txt::ARCHIVE_DAMAGED_KEPT));
    Key(SDLK_RETURN, 13); // OK, then the title's own start
    EXPECT_NE(dynamic_cast<TProjectDialog*>(title->topDialog), nullptr);
    Key(SDLK_RETURN, 13);
    EXPECT_NE(dynamic_cast<TMainMenuContext*>(h->app()->child), nullptr);
}
