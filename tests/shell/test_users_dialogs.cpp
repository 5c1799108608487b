// The profile and archive dialogs of the main menu, driven as a teacher drives them: a line
// of the dialog, the list of users, the question, the notice. The archive files are built
// byte by byte and compared byte by byte afterwards.
#include "shell_fixture.h"
#include "texts.h"

#include <sys/stat.h>

#include <functional>
#include <random>

#include "activities/game/log_format.h"
#include "base/dstring.h"
#include "data/archive_fixture.h"
#include "data/folders.h"
#include "data/profile.h"
#include "data/shellkit_binding.h"
#include "gui/listbox.h"
#include "gui/statictext.h"
#include "gui/stddialogs.h"
#include "help/minibrowser.h"
#include "shell/archive_dialog.h"
#include "shell/profile_dialog.h"
#include "shell/select_user_dialog.h"

namespace {

Bytes ProfileBytes(int schoolClass, int level) {
    ProfileRecord p = DefaultProfile();
    p.schoolClass = schoolClass;
    p.levelChoice = level;
    Bytes b(kProfileSize);
    ProfileToBytes(p, b.data());
    return b;
}

// Anna (1, class 3 level 2) and Bruno (2, class 1); Anna has played, Bruno has too.
Bytes Registry() {
    return ByteBuilder()
        .VelMagic()
        .U32(2)
        .User("Anna", 1, ProfileBytes(3, 2))
        .User("Bruno", 2, ProfileBytes(1, 1))
        .b;
}
Bytes Log() {
    return ByteBuilder()
        .DatMagic()
        .Entry(1, 1, TextPayload("05/03/2024", 11))
        .Entry(2, 1, TextPayload("06/03/2024", 11))
        .Entry(1, 12, I32Payload(11))
        .Entry(2, 4, I32Payload(4))
        .Entry(1, 13, {})
        .b;
}
Bytes LogWithoutAnna() {
    return ByteBuilder()
        .DatMagic()
        .Entry(2, 1, TextPayload("06/03/2024", 11))
        .Entry(2, 4, I32Payload(4))
        .b;
}

// The texts of the static lines of a dialog, top to bottom.
std::vector<std::string> Lines(TDialog* d) {
    std::vector<std::string> out;
    if (!d) return out;
    for (TElement* e = d->children->First(); e; e = e->next)
        if (auto* t = dynamic_cast<TStaticText*>(e)) out.push_back(t->text);
    return out;
}

// A UTF-8 text of this file as the string table holds it (Latin-1).
std::string Latin1(const std::string& utf8) {
    std::string out;
    for (size_t i = 0; i < utf8.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        if (c >= 0xC0 && i + 1 < utf8.size()) {
            out += static_cast<char>(((c & 0x1F) << 6) | (utf8[++i] & 0x3F));
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

class UsersDialogTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        // No printer and no desktop unless a test asks for one.
        shellkit::SetLibraryPath((folder.path + "no-library.so").c_str());
        data = GetDataFolder() + "DATA/";
        mkdir(data.c_str(), 0755);
        for (const char* f : {"USERS.VEL", "USERS.DAT", "LAST.TXT", "USERS.DEL"})
            unlink((data + f).c_str());
        menu = new TMainMenuContext();
        h->SetFirstContext(menu);
        Frames(2);
        ASSERT_NE(menu->mainDialog, nullptr);
    }
    void TearDown() override {
        shellkit::SetLibraryPath(nullptr);
        // The program folder is shared by the tests of this process.
        for (const char* f : {"USERS.VEL", "USERS.DAT", "LAST.TXT", "USERS.DEL"})
            unlink((data + f).c_str());
        ShellTest::TearDown();
    }
    void PutArchive(const Bytes& registry, const Bytes& log) {
        WriteBytes(data + "USERS.VEL", registry);
        if (!log.empty()) WriteBytes(data + "USERS.DAT", log);
    }
    Bytes Get(const char* name) { return ReadBytes(data + name); }
    void Command(int command) {
        PostCommand(command);
        Frames(3);
    }
    TDialog* Top() { return menu->topDialog; }
    template <class T> T* TopAs() { return dynamic_cast<T*>(menu->topDialog); }
    // In the list of users on top, chooses name and presses OK (Return).
    void Choose(const char* name) {
        auto* list = TopAs<TSelectUserDialog>();
        ASSERT_NE(list, nullptr) << "no list of users on top";
        const int at = list->names->IndexOfText(name);
        ASSERT_GE(at, 0) << name;
        list->list->Select(at + 1);
        Key(SDLK_RETURN, 13);
    }
    void Answer(bool yes) {
        ASSERT_NE(TopAs<TQueryDialog>(), nullptr) << "no question on top";
        Command(yes ? cmAnswerYes : cmAnswerNo);
    }
    // The notice on top: its two lines; closes it.
    std::vector<std::string> TakeNotice() {
        auto* m = TopAs<TMessageDialog>();
        if (!m) return {};
        std::vector<std::string> lines = Lines(m);
        Key(SDLK_RETURN, 13);
        return lines;
    }
    void SetCurrentUser(const char* name) { snprintf(theUserName, sizeof theUserName, "%s", name); }

    std::string data;
    TMainMenuContext* menu = nullptr;
};

} // namespace

// The menu's buttons open the two dialogs (F7, F9) on top of the main dialog.
TEST_F(UsersDialogTest, TheMenuButtonsOpenTheDialogs) {
    Key(SDLK_F7);
    auto* profile = TopAs<TProfileDialog>();
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->below, menu->mainDialog);
    Key(SDLK_ESCAPE, 27);
    EXPECT_EQ(Top(), menu->mainDialog);
    Key(SDLK_F9);
    ASSERT_NE(TopAs<TArchiveDialog>(), nullptr);
}

// Loading shows the stored class and level at once, under the notice, and makes the name
// current.
TEST_F(UsersDialogTest, LoadingAProfileMakesItCurrentAndTheMenuFollows) {
    PutArchive(Registry(), Log());
    SetCurrentUser("Carla");
    Command(cmProfiles);
    Command(cmLoadProfile);
    Choose("Anna");
    EXPECT_STREQ(theUserName, "Anna");
    EXPECT_EQ(theProfile.schoolClass, 3);
    EXPECT_EQ(theProfile.levelChoice, 2);
    EXPECT_EQ(menu->mainDialog->lastClass, 3); // adapted while the dialogs stay open
    EXPECT_EQ(TakeNotice(), (std::vector<std::string>{GetText(txt::PROFILE_LOADED), "Anna"}));
    EXPECT_NE(TopAs<TProfileDialog>(), nullptr);
    EXPECT_EQ(Get("USERS.VEL"), Registry());
}

// Every way out before the effect: the list closed, the question answered no or closed.
// Nothing changes and no notice follows.
TEST_F(UsersDialogTest, CancellingAtAnyStepChangesNothing) {
    struct Case {
        const char* what;
        int dialog, line;
        std::function<void()> cancel;
    };
    auto closeList = [this] { Key(SDLK_ESCAPE, 27); };
    auto no = [this] {
        Choose("Anna");
        Answer(false);
    };
    auto closeQuestion = [this] {
        Choose("Anna");
        ASSERT_NE(TopAs<TQueryDialog>(), nullptr);
        Key(SDLK_ESCAPE, 27);
    };
    const Case cases[] = {
        {"load, list closed", cmProfiles, cmLoadProfile, closeList},
        {"icon, list closed", cmProfiles, cmUserIcon, closeList},
        {"delete user, list closed", cmProfiles, cmDeleteUser, closeList},
        {"delete user, no", cmProfiles, cmDeleteUser, no},
        {"delete user, question closed", cmProfiles, cmDeleteUser, closeQuestion},
        {"view, list closed", cmArchive, cmViewLog, closeList},
        {"print, list closed", cmArchive, cmPrintLog, closeList},
        {"print, no", cmArchive, cmPrintLog, no},
        {"delete log, list closed", cmArchive, cmDeleteLog, closeList},
        {"delete log, no", cmArchive, cmDeleteLog, no},
        {"delete log, question closed", cmArchive, cmDeleteLog, closeQuestion},
    };
    for (const Case& c : cases) {
        PutArchive(Registry(), Log());
        SetCurrentUser("Bruno");
        Command(c.dialog);
        TDialog* dialog = Top();
        Command(c.line);
        c.cancel();
        EXPECT_EQ(Top(), dialog) << c.what;
        Frames(3);
        EXPECT_EQ(Top(), dialog) << c.what << ": nothing may follow";
        EXPECT_EQ(Get("USERS.VEL"), Registry()) << c.what;
        EXPECT_EQ(Get("USERS.DAT"), Log()) << c.what;
        EXPECT_STREQ(theUserName, "Bruno") << c.what;
        Key(SDLK_ESCAPE, 27);
        ASSERT_EQ(Top(), menu->mainDialog) << c.what;
    }
}

// With no stored user every line that needs one says so instead of showing an empty list.
TEST_F(UsersDialogTest, AnEmptyArchiveGivesANoticeInsteadOfTheList) {
    const int lines[][2] = {{cmProfiles, cmLoadProfile}, {cmProfiles, cmUserIcon},
                            {cmProfiles, cmDeleteUser},  {cmArchive, cmViewLog},
                            {cmArchive, cmPrintLog},     {cmArchive, cmDeleteLog}};
    for (const auto& l : lines) {
        Command(l[0]);
        Command(l[1]);
        EXPECT_EQ(TakeNotice(), (std::vector<std::string>{GetText(txt::NOTICE_TITLE),
                                                          GetText(txt::PROFILE_NO_USERS)}))
            << l[1];
        Key(SDLK_ESCAPE, 27);
        ASSERT_EQ(Top(), menu->mainDialog);
    }
}

// A user who never played (or whose log is gone): the notice, and nothing shown, printed
// or deleted.
TEST_F(UsersDialogTest, AUserWithoutLogGivesANotice) {
    for (bool anyLog : {false, true}) {
        PutArchive(Registry(), anyLog ? ByteBuilder().DatMagic().Entry(1, 13, {}).b : Bytes());
        if (!anyLog) unlink((data + "USERS.DAT").c_str());
        for (int line : {cmViewLog, cmPrintLog, cmDeleteLog}) {
            Command(cmArchive);
            Command(line);
            Choose("Bruno");
            EXPECT_EQ(TakeNotice(), (std::vector<std::string>{GetText(txt::NOTICE_TITLE),
                                                              GetText(txt::ARCHIVE_NO_ENTRIES)}))
                << line;
            EXPECT_NE(TopAs<TArchiveDialog>(), nullptr) << line;
            Key(SDLK_ESCAPE, 27);
        }
    }
}

// Deleting the current user removes the record and every entry of that user, keeps the
// other user byte for byte, and the menu forgets the name.
TEST_F(UsersDialogTest, DeletingTheCurrentUserRemovesUserAndLog) {
    PutArchive(Registry(), Log());
    SetCurrentUser("anna");
    Command(cmProfiles);
    Command(cmDeleteUser);
    Choose("Anna");
    auto* q = TopAs<TQueryDialog>();
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(Lines(q).at(0), std::string(GetText(txt::PROFILE_DELETE_QUESTION)) + " Anna?");
    Answer(true);
    EXPECT_EQ(TakeNotice(), (std::vector<std::string>{GetText(txt::PROFILE_DELETED), "Anna"}));
    EXPECT_EQ(Get("USERS.VEL"),
              ByteBuilder().VelMagic().U32(1).User("Bruno", 2, ProfileBytes(1, 1)).b);
    EXPECT_EQ(Get("USERS.DAT"), LogWithoutAnna());
    EXPECT_FALSE(FileExists(data + "USERS.DEL"));
    EXPECT_EQ(theUserName[0], '\0');
    // The next new user does not inherit Anna's number's entries.
    TDataFile archive(92);
    archive.AddUser("Dario", nullptr);
    ASSERT_TRUE(archive.Save());
    TDataFile again(92);
    std::string report;
    EXPECT_FALSE(again.ExportLog(&report, "Dario", FormatLogLine, 1));
}

// A deletion the disk refuses says so, and keeps the user with every entry.
TEST_F(UsersDialogTest, ADeletionThatFailsKeepsUserAndLog) {
    PutArchive(Registry(), Log());
    Command(cmProfiles);
    Command(cmDeleteUser);
    Choose("Anna");
    {
        FaultyIO io(FaultyIO::kFail, 1); // the first write of the deletion
        Answer(true);
    }
    EXPECT_EQ(TakeNotice(),
              (std::vector<std::string>{GetText(txt::PROFILE_DELETE_FAILED), "Anna"}));
    EXPECT_EQ(Get("USERS.VEL"), Registry());
    EXPECT_EQ(Get("USERS.DAT"), Log());
}

// Storing: a new name is added; a name stored before (in any case) gets the current
// profile in its own record; no name is refused.
TEST_F(UsersDialogTest, StoringAddsOrReplacesTheProfileUnderTheName) {
    PutArchive(Registry(), Log());
    Command(cmProfiles);

    SetCurrentUser("");
    Command(cmStoreProfile);
    EXPECT_EQ(TakeNotice(), (std::vector<std::string>{GetText(txt::NOTICE_TITLE),
                                                      GetText(txt::MENU_NAME_MISSING)}));
    EXPECT_EQ(Get("USERS.VEL"), Registry());

    SetCurrentUser("ANNA");
    theProfile = DefaultProfile();
    theProfile.schoolClass = 5;
    theProfile.levelChoice = 3;
    Command(cmStoreProfile);
    EXPECT_EQ(TakeNotice(), (std::vector<std::string>{GetText(txt::PROFILE_STORED), "ANNA"}));
    EXPECT_EQ(Get("USERS.VEL"), ByteBuilder()
                                    .VelMagic()
                                    .U32(2)
                                    .User("Anna", 1, ProfileBytes(5, 3))
                                    .User("Bruno", 2, ProfileBytes(1, 1))
                                    .b);

    SetCurrentUser("Carla");
    Command(cmStoreProfile);
    EXPECT_EQ(TakeNotice(), (std::vector<std::string>{GetText(txt::PROFILE_STORED), "Carla"}));
    EXPECT_EQ(Get("USERS.VEL"), ByteBuilder()
                                    .VelMagic()
                                    .U32(3)
                                    .User("Anna", 1, ProfileBytes(5, 3))
                                    .User("Bruno", 2, ProfileBytes(1, 1))
                                    .User("Carla", 3, ProfileBytes(5, 3))
                                    .b);
    EXPECT_EQ(Get("USERS.DAT"), Log());

    // A registry that cannot be written is not reported as stored.
    SetCurrentUser("Dario");
    {
        FaultyIO io(FaultyIO::kFail, 1);
        Command(cmStoreProfile);
    }
    EXPECT_EQ(TakeNotice(),
              (std::vector<std::string>{GetText(txt::PROFILE_STORE_FAILED), "Dario"}));
}

// The icon is for the user chosen in the list, not the current one; without the desktop
// service the notice says it could not be made.
TEST_F(UsersDialogTest, TheDesktopIconIsForTheChosenUser) {
    PutArchive(Registry(), Log());
    SetCurrentUser("Anna");
    Command(cmProfiles);
    Command(cmUserIcon);
    Choose("Bruno");
    EXPECT_EQ(TakeNotice(),
              (std::vector<std::string>{GetText(txt::PROFILE_ICON_UNAVAILABLE), "Bruno"}));

    TempFolder home;
    const std::string desktop = home.path + "Desktop";
    mkdir(desktop.c_str(), 0755);
    const char* oldHome = getenv("HOME");
    const std::string savedHome = oldHome ? oldHome : "";
    setenv("HOME", home.path.c_str(), 1);
    shellkit::SetLibraryPath((std::string(MERO_GAME_DIR) + "/libshellkit.so").c_str());
    Command(cmUserIcon);
    Choose("Bruno");
    std::vector<std::string> notice = TakeNotice();
    if (oldHome)
        setenv("HOME", savedHome.c_str(), 1);
    else
        unsetenv("HOME");
    EXPECT_EQ(notice, (std::vector<std::string>{GetText(txt::PROFILE_ICON_DONE), "Bruno"}));
    const std::string list = home.path + "list";
    ASSERT_EQ(std::system(("ls '" + desktop + "' > '" + list + "'").c_str()), 0);
    const Bytes listed = ReadBytes(list);
    std::string name(listed.begin(), listed.end());
    ASSERT_FALSE(name.empty());
    name.erase(name.find('\n'));
    const Bytes entryBytes = ReadBytes(desktop + "/" + name);
    const std::string entry(entryBytes.begin(), entryBytes.end());
    EXPECT_NE(entry.find("Bruno"), std::string::npos) << entry;
    EXPECT_EQ(entry.find("Anna"), std::string::npos) << entry;
}

// Viewing opens the mini browser on the chosen user's report; printing answered no prints
// nothing but leaves the report; printing without a printer says so; deleting the log
// keeps the user.
TEST_F(UsersDialogTest, TheArchiveShowsPrintsAndDeletesALog) {
    PutArchive(Registry(), Log());
    Command(cmArchive);
    Command(cmViewLog);
    Choose("Anna");
    auto* browser = TopAs<TMiniBrowser>();
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(browser->fileName, data + "LAST.TXT");
    const Bytes report = Get("LAST.TXT");
    const std::string text(report.begin(), report.end());
    EXPECT_NE(text.find(Latin1("marzo 2024")), std::string::npos) << text;
    EXPECT_EQ(text.find(Latin1("6 marzo")), std::string::npos) << "Bruno's game: " << text;
    Key(SDLK_ESCAPE, 27);
    ASSERT_NE(TopAs<TArchiveDialog>(), nullptr);

    unlink((data + "LAST.TXT").c_str());
    Command(cmPrintLog);
    Choose("Bruno");
    EXPECT_EQ(Lines(TopAs<TQueryDialog>()).at(0),
              std::string(GetText(txt::ARCHIVE_PRINT_QUESTION)) + " Bruno?");
    Answer(false);
    EXPECT_EQ(TopAs<TMessageDialog>(), nullptr);
    EXPECT_FALSE(Get("LAST.TXT").empty());

    Command(cmPrintLog);
    Choose("Bruno");
    Answer(true);
    EXPECT_EQ(TakeNotice(),
              (std::vector<std::string>{GetText(txt::ARCHIVE_PRINT_UNAVAILABLE), "Bruno"}));

    Command(cmDeleteLog);
    Choose("Anna");
    Answer(true);
    EXPECT_EQ(TopAs<TMessageDialog>(), nullptr);
    EXPECT_EQ(Get("USERS.DAT"), LogWithoutAnna());
    EXPECT_EQ(Get("USERS.VEL"), Registry());
}

// A registry that cannot be read whole: the list shows what could be read, and the notice
// on top says names may be missing.
TEST_F(UsersDialogTest, ADamagedRegistryIsReportedOverTheList) {
    Bytes damaged = Registry();
    damaged[0] = 'X';
    // A damaged marker: the count still matches the length, so both records are read.
    PutArchive(damaged, Log());
    Command(cmProfiles);
    Command(cmLoadProfile);
    EXPECT_EQ(TakeNotice(), (std::vector<std::string>{GetText(txt::ARCHIVE_DAMAGED),
                                                      GetText(txt::ARCHIVE_DAMAGED_KEPT)}));
    auto* list = TopAs<TSelectUserDialog>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->names->count, 2);
}

// The report of a log that holds every kind of record, with the program's own texts, as a
// teacher reads it.
TEST_F(UsersDialogTest, TheReportWritesEveryRecordAsASentence) {
    Bytes profile4(kProfileSize);
    {
        ProfileRecord p = DefaultProfile();
        p.schoolClass = 4;
        p.decimalMeasures = 1;
        ProfileToBytes(p, profile4.data());
    }
    const Bytes log = ByteBuilder()
                          .DatMagic()
                          .Entry(1, 1, TextPayload("15/12/2026", 11))
                          .Entry(1, 2, TextPayload("09:05:07", 9))
                          .Entry(1, 3, ProfileBytes(1, 1))
                          .Entry(2, 1, TextPayload("01/01/2000", 11)) // Bruno's
                          .Entry(1, 4, I32Payload(4))
                          .Entry(1, 5, I32Payload(0))
                          .Entry(1, 6, I32Payload(1))
                          .Entry(1, 7, {})
                          .Entry(1, 4, I32Payload(8))
                          .Entry(1, 5, I32Payload(3))
                          .Entry(1, 0, {})
                          .Entry(1, 1, TextPayload("16/12/2026", 11))
                          .Entry(1, 2, TextPayload("14:30:00", 9))
                          .Entry(1, 3, ProfileBytes(3, 2))
                          .Entry(1, 8, I32Payload(3))
                          .Entry(1, 9, I32Payload(2))
                          .Entry(1, 10, I32Payload(6))
                          .Entry(1, 11, {})
                          .Entry(1, 12, I32Payload(11))
                          .Entry(1, 13, {})
                          .Entry(1, 3, profile4)
                          .Entry(1, 14, I32Payload(1))
                          .Entry(1, 17, TextPayload(" 12.50", 11))
                          .Entry(1, 15, I32Payload(2))
                          .Entry(1, 18, TextPayload("7", 11))
                          .Entry(1, 16, I32Payload(4))
                          .Entry(1, 19, {})
                          .Entry(1, 20, I32Payload(1))
                          .Entry(1, 21, {})
                          .b;
    PutArchive(Registry(), log);
    TDataFile archive(92);
    std::string path;
    ASSERT_TRUE(archive.ExportLog(&path, "Anna", FormatLogLine, 1));
    const Bytes report = Get("LAST.TXT");
    // The greeting of the walk scene stands for any text a drawing check says.
    const std::string said = GetText(TextId{10, 1});
    std::string puzzle = GetText(TextId{11, 11});
    if (puzzle.empty()) puzzle = "11"; // no name yet: its number
    const std::string expected =
        Latin1("\n"
               "Partita di martedì 15 dicembre 2026\n"
               "   Cominciata alle ore 9:05.\n"
               "   Ha lavorato con le attività della 1ª classe.\n"
               "   Gioco dei cestini: un gruppo di 4 figure da mettere nei cestini giusti.\n"
               "   Al primo tentativo non ha fatto errori.\n"
               "   Al secondo tentativo ha fatto 1 errore.\n"
               "   Ha finito il gruppo di figure.\n"
               "   Gioco dei cestini: un gruppo di 8 figure da mettere nei cestini giusti.\n"
               "   Al primo tentativo ha fatto 3 errori.\n"
               "   Ha lasciato il gioco prima della fine.\n"
               "\n"
               "Partita di mercoledì 16 dicembre 2026\n"
               "   Cominciata alle ore 14:30.\n"
               "   Ha lavorato con le attività della 3ª classe.\n"
               "   Livello scelto: 2.\n"
               "   Nella sagoma del puzzle si vedevano i bordi dei pezzi.\n"
               "   Ricerca delle figure nascoste nel disegno: rettangoli.\n"
               "   Nella ricerca ha fatto 2 errori.\n"
               "   Ha trovato 6 figure su 6.\n"
               "   Ha trovato tutte le figure nascoste.\n"
               "   Puzzle: «") +
        puzzle +
        Latin1("».\n"
               "   Ha completato il puzzle.\n"
               "   Ha lavorato con le attività della 4ª classe.\n"
               "   Le misure avevano anche i decimali.\n"
               "   Esercizio sul perimetro: rettangolo.\n"
               "   Ha risposto 12,50: risposta giusta.\n"
               "   Esercizio sull'area: quadrato.\n"
               "   Ha risposto 7: risposta sbagliata.\n"
               "   Disegno libero: rombo.\n"
               "   Ha disegnato la figura giusta.\n"
               "   Il disegno non era ancora giusto; il programma ha "
               "detto: «") +
        said +
        Latin1("»\n"
               "   Un'annotazione che non so leggere (tipo 21).\n");
    EXPECT_EQ(std::string(report.begin(), report.end()), expected);
}

// A child pressing everything with both dialogs open: random keys, clicks and drags, also
// outside the window. The program keeps running, the archive stays readable, and Escape
// always leads back to the main menu.
TEST_F(UsersDialogTest, RandomInputOverTheDialogsKeepsTheMenuUsable) {
    std::mt19937 rng(20261215);
    const SDLKey keys[] = {SDLK_RETURN, SDLK_ESCAPE, SDLK_UP,   SDLK_DOWN, SDLK_TAB,
                           SDLK_SPACE,  SDLK_s,      SDLK_n,    SDLK_F7,   SDLK_F9,
                           SDLK_a,      SDLK_PAGEUP, SDLK_HOME, SDLK_END};
    for (int round = 0; round < 6; ++round) {
        PutArchive(Registry(), Log());
        Command(round % 2 ? cmArchive : cmProfiles);
        for (int i = 0; i < 150 && !h->Ended(); ++i) {
            // Everything closed: the child opens a dialog again (the main dialog itself
            // is not what this run is about, and its Escape asks to leave the program).
            if (Top() == menu->mainDialog) Command(rng() % 2 ? cmArchive : cmProfiles);
            switch (rng() % 4) {
            case 0: {
                const SDLKey k = keys[rng() % (sizeof keys / sizeof keys[0])];
                // Escape only now and then, so that the chains of steps get deep.
                if (k == SDLK_ESCAPE && rng() % 3) break;
                h->PressKey(k, KMOD_NONE, Uint16(k < 128 ? k : 0));
                break;
            }
            case 1:
                h->Click(int(rng() % 700) - 30, int(rng() % 540) - 30);
                break;
            case 2:
                h->MoveMouse(int(rng() % 640), int(rng() % 480));
                h->MouseDown();
                h->MoveMouse(int(rng() % 800) - 80, int(rng() % 600) - 60);
                h->MouseUp();
                break;
            default:
                PostCommand(int(rng() % 3 ? cmViewLog + rng() % 8 : cmAnswerYes + rng() % 2));
                break;
            }
            Frames(1 + int(rng() % 3));
        }
        ASSERT_FALSE(h->Ended()) << "round " << round;
        for (int i = 0; i < 12 && Top() != menu->mainDialog; ++i) {
            if (TopAs<TQueryDialog>())
                Command(cmAnswerNo);
            else
                Key(SDLK_ESCAPE, 27);
        }
        ASSERT_EQ(Top(), menu->mainDialog) << "round " << round;
        TDataFile archive(92);
        EXPECT_FALSE(archive.Damaged()) << "round " << round;
        EXPECT_FALSE(FileExists(data + "USERS.DEL")) << "round " << round;
    }
}
