// The game flow: the log a game writes, the leave question, the pause and the way back to the
// main menu, run by the real main loop.
#include "game_fixture.h"

#include <cstring>

#include "activities/game/greeting.h"
#include "audio/mixer.h"
#include "audio/soundbank.h"
#include "core/app.h"
#include "core/event.h"
#include "data/profile.h"
#include "data/users.h"
#include "gfx/actor.h"
#include "gfx/font.h"
#include "gfx/screen.h"

namespace {

int gamesLeft = 0;
TContext* NextGame() {
    ++gamesLeft;
    return new TMeroGameContext();
}
TContext* MainMenu() {
    return new TMainMenuContext();
}

TEST_F(GameTest, OneGameLogsDateTimeAndProfileThenLeavingWithYes) {
    StartGame();
    ASSERT_NE(Game(), nullptr);
    EXPECT_EQ(LoggedTypes(), (std::vector<uint32_t>{1, 2, 3}));
    Leave(true);
    EXPECT_TRUE(InMainMenu());
    const std::vector<LogEntry> log = LogEntries();
    ASSERT_EQ(LoggedTypes(), (std::vector<uint32_t>{1, 2, 3, 0}));
    // The payloads: "dd/mm/yyyy", "hh:mm:ss", the profile the game ran with.
    EXPECT_EQ(log[0].length, 11u);
    EXPECT_EQ(log[0].data[2], '/');
    EXPECT_EQ(log[0].data[10], 0);
    EXPECT_EQ(log[1].length, 9u);
    EXPECT_EQ(log[1].data[2], ':');
    unsigned char profile[kProfileSize];
    ProfileToBytes(theProfile, profile);
    ASSERT_EQ(log[2].length, kProfileSize);
    EXPECT_EQ(std::memcmp(log[2].data, profile, kProfileSize), 0);
    EXPECT_EQ(log[3].length, 0u);
    // Every record is the user's: Lia got a number in the registry.
    EXPECT_NE(log[0].user, 0u);
    for (const LogEntry& e : log)
        EXPECT_EQ(e.user, log[0].user);
}

// A child with one switch (the space bar) and automatic scanning answers the leave question
// alone: the focus walks the question's buttons every scan period, and a press on "Sì" leaves.
// Each round opens the question and presses one scan step later than the round before; a
// press that lands on another button closes the question without leaving.
TEST_F(GameTest, OneSwitchWithAutomaticScanningAnswersTheLeaveQuestionYes) {
    UseOneKeyboardSwitch(20); // a scan step every 2 s
    h->SetMsPerFrame(10);
    StartGame();
    ASSERT_NE(Game(), nullptr);
    int rounds = 0;
    for (; rounds < 4 && !InMainMenu(); ++rounds) {
        // The question opens two frames after Escape; the press comes a scan step later
        // each round, half-way into the step.
        const int at = 2 + 100 + rounds * 200;
        Later(at, [this] { h->KeyDown(SDLK_SPACE, KMOD_NONE, ' '); });
        Later(at + 5, [this] { h->KeyUp(SDLK_SPACE, KMOD_NONE, ' '); });
        h->PressKey(SDLK_ESCAPE, KMOD_NONE, 27);
        Frames(at + 20);
    }
    EXPECT_TRUE(InMainMenu()) << "after " << rounds << " rounds";
    ASSERT_FALSE(LoggedTypes().empty());
    EXPECT_EQ(LoggedTypes().back(), 0u); // left with yes
}

TEST_F(GameTest, NoToTheLeaveQuestionGoesBackToTheSameScreenAsItWas) {
    StartGame();
    TContext* activity = Game()->child;
    ASSERT_NE(activity, nullptr);
    TFont* font = theScreen->font;
    const int alignH = theScreen->textAlignH, alignV = theScreen->textAlignV;
    SDL_Surface* pointer = SetPointerImage(nullptr);
    SetPointerImage(pointer);
    const Uint32 pixel = theScreen->GetPixel(300, 120); // inside the balloon
    Leave(false);
    ASSERT_NE(Game(), nullptr);
    EXPECT_EQ(Game()->child, activity);
    EXPECT_EQ(theScreen->font, font);
    EXPECT_EQ(theScreen->textAlignH, alignH);
    EXPECT_EQ(theScreen->textAlignV, alignV);
    EXPECT_EQ(SetPointerImage(pointer), pointer);
    EXPECT_EQ(theScreen->GetPixel(300, 120), pixel);
    EXPECT_EQ(LoggedTypes(), (std::vector<uint32_t>{1, 2, 3}));
}

TEST_F(GameTest, PauseStopsTheProgramClockUntilItEnds) {
    StartGame();
    h->SetMsPerFrame(10);
    Uint32 early = 0, late = 0;
    bool pausedInside = false;
    Later(5, [&] { early = Now(); });
    Later(100, [&] {
        late = Now();
        pausedInside = ClockPaused();
        h->PressKey(SDLK_PAUSE, KMOD_NONE, 19); // the pause button's key ends the pause
    });
    const Uint32 before = Now();
    h->PressKey(SDLK_PAUSE, KMOD_NONE, 19);
    Frames(3); // the pause runs inside these frames
    EXPECT_TRUE(pausedInside);
    EXPECT_EQ(late, early); // a second of frames on the pause screen did not count
    EXPECT_FALSE(ClockPaused());
    EXPECT_LT(Now() - before, 100u);
    EXPECT_NE(Game(), nullptr);
}

TEST_F(GameTest, TheActivityEndingGoesBackToAMainMenuWithoutRecordZero) {
    StartGame();
    PostCommand(cmMainMenu);
    Frames();
    EXPECT_TRUE(InMainMenu());
    EXPECT_EQ(LoggedTypes(), (std::vector<uint32_t>{1, 2, 3}));
}

TEST_F(GameTest, NothingIsLoggedWhenResultsAreNotKeptOrTheDesignerIsShown) {
    struct Case {
        const char* what;
        bool saveResults, designer;
    } cases[] = {{"results off", false, false}, {"designer shown", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        theProfile.saveResults = c.saveResults;
        theProfile.schoolClass = 4;
        designerMode = c.designer;
        StartGame();
        ASSERT_NE(theGameArchive, nullptr);
        EXPECT_FALSE(theGameArchive->loggingOn);
        EXPECT_TRUE(LoggedTypes().empty());
        PostCommand(cmMainMenu);
        Frames();
        ASSERT_TRUE(InMainMenu());
    }
}

// Escape at the game level: always in classes 1 to 3; in classes 4 and 5 only when the
// designer is shown (otherwise the designer handles Escape).
TEST_F(GameTest, EscapeIsTheGamesOwnBelowClassFourAndInTheDesignersShow) {
    struct Case {
        int schoolClass;
        bool designer, allowed;
    } cases[] = {
        {1, false, true}, {3, false, true}, {4, false, false}, {5, false, false}, {4, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.schoolClass);
        theProfile.schoolClass = c.schoolClass;
        designerMode = c.designer;
        StartGame();
        ASSERT_NE(Game(), nullptr);
        EXPECT_EQ(Game()->escapeAllowed, c.allowed);
        // The stand-in of the designer asks itself, so every game can be left.
        Leave(true);
        ASSERT_TRUE(InMainMenu());
    }
}

TEST_F(GameTest, AClassWithoutActivityStillLeavesByEscape) {
    theProfile.schoolClass = 9; // a damaged profile that reached the game unchecked
    StartGame();
    ASSERT_NE(Game(), nullptr);
    EXPECT_EQ(Game()->child, nullptr);
    Leave(true);
    EXPECT_TRUE(InMainMenu());
}

TEST_F(GameTest, TheGreetingIsShownAndSpoken) {
    StartGame();
    ASSERT_NE(dynamic_cast<TGreetingContext*>(Game()->child), nullptr);
    // The balloon's white fill covers much of its box, where the background is blue.
    int white = 0;
    for (int y = kGreetingBox[1]; y <= kGreetingBox[3]; ++y)
        for (int x = kGreetingBox[0]; x <= kGreetingBox[2]; ++x)
            white += theScreen->GetPixel(x, y) == theScreen->MapColor(15);
    EXPECT_GT(white, 20000);
    EXPECT_EQ(theScreen->font, theGameFont);
    EXPECT_TRUE(IsSoundPlaying());
}

TEST_F(GameTest, TheGameSharedStateExistsOnlyWhileTheGameRuns) {
    StartGame();
    EXPECT_NE(theGameFont, nullptr);
    EXPECT_NE(theGameArchive, nullptr);
    EXPECT_NE(theSoundBank, nullptr);
    Leave(true);
    ASSERT_TRUE(InMainMenu());
    EXPECT_EQ(theGameFont, nullptr);
    EXPECT_EQ(theGameArchive, nullptr);
    EXPECT_EQ(theSoundBank, nullptr);
    EXPECT_EQ(theScreen->font, theDefaultFont);
}

// Children press everything: keys, clicks and drags anywhere, in the game, its pause and its
// leave question. Nothing crashes, nothing sticks: afterwards the program still answers.
TEST_F(GameTest, RandomInputNeverBreaksTheGame) {
    // Leaving a game starts the next one, so the input stays with games (the main menu is
    // its own screen's test).
    gamesLeft = 0;
    StartGame();
    SetMainMenuFactory(NextGame);
    std::srand(1234);
    const SDLKey keys[] = {SDLK_ESCAPE, SDLK_PAUSE, SDLK_RETURN, SDLK_SPACE, SDLK_TAB,
                           SDLK_s,      SDLK_n,     SDLK_LEFT,   SDLK_p,     SDLK_F10};
    const Uint16 chars[] = {27, 19, 13, ' ', 9, 's', 'n', 0, 'p', 0};
    // The input comes from the frame hook, so the pause and the question, which run their
    // own loops inside a frame, get it as well. After the budget the hook only presses what
    // ends a pause (Pause) or a question (No).
    int budget = 3000, closing = 0;
    h->OnFrame([&] {
        if (budget > 0) {
            --budget;
            const int what = std::rand() % 12; // fewer events than frames: none pile up
            if (what == 0) {
                const int k = std::rand() % 10;
                h->PressKey(keys[k], KMOD_NONE, chars[k]);
            } else if (what == 1) {
                h->Click(std::rand() % 700 - 30, std::rand() % 540 - 30);
            } else if (what == 2) {
                h->MoveMouse(std::rand() % 640, std::rand() % 480);
                h->MouseDown();
                h->MoveMouse(std::rand() % 800 - 80, std::rand() % 600 - 60);
                h->MouseUp();
            } else if (what == 3) {
                h->AdvanceClock(Uint32(std::rand() % 500));
            }
        } else if (ClockPaused() && ++closing % 4 == 0) {
            if (closing % 8 == 0)
                h->PressKey(SDLK_PAUSE, KMOD_NONE, 19);
            else
                h->PressKey(SDLK_n, KMOD_NONE, 'n');
        }
    });
    for (int i = 0; i < 4000 && budget > 0; ++i)
        ASSERT_TRUE(h->RunFrames(1)) << "the program ended at frame " << i;
    SDL_Event pending[16];
    for (int i = 0; i < 1000 && SDL_PeepEvents(pending, 16, SDL_PEEKEVENT, SDL_ALLEVENTS) > 0; ++i)
        ASSERT_TRUE(h->RunFrames(1));
    ASSERT_TRUE(h->RunFrames(50));
    h->OnFrame(nullptr);
    EXPECT_GT(gamesLeft, 0);
    EXPECT_FALSE(ClockPaused());
    ASSERT_NE(Game(), nullptr);
    SetMainMenuFactory(MainMenu);
    Leave(true);
    EXPECT_TRUE(InMainMenu());
}

} // namespace
