// The lesson of class 2 through the real main loop: a chapter stepped through with the
// control bar (forward, back, say again, chapters), the exercises at the chapters' ends
// (passed, failed, the trapezia sent back to chapter 12), the lesson opened for one chapter,
// the voice list against the voices shipped, the sentences against their balloon, and a
// bounded run of random input.
#include "lesson_fixture.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "access/access_device.h"
#include "activities/game/access_link.h"
#include "activities/game/balloon.h"
#include "activities/lesson/lesson_voices.h"
#include "data/strings.h"
#include "gui/button.h"

namespace {

using Steps = std::vector<std::pair<int, int>>;
using Records = std::vector<std::pair<uint32_t, int>>;

TEST_F(LessonTest, AChapterSteppedForwardBackAndAgainWithKeysAndButtons) {
    StartLesson(2);
    EXPECT_EQ(Where(), std::make_pair(8, 1));
    EXPECT_EQ(Bar()->firstChapter, 8);
    EXPECT_EQ(Bar()->lastChapter, 16);
    EXPECT_TRUE(h->RunUntil([&] { return Bar()->animation == 0; }, 1000));
    Screenshot("lesson-perpendicular-first-step");
    // Chapter 8 has the steps 1, 3, 4 and 8: the others are stepped over both ways.
    Steps seen;
    for (int i = 0; i < 3; ++i) {
        BarKey(SDLK_RIGHT);
        seen.push_back(Where());
    }
    EXPECT_EQ(seen, (Steps{{8, 3}, {8, 4}, {8, 8}}));
    Screenshot("lesson-perpendicular-examples");
    BarKey(SDLK_LEFT);
    EXPECT_EQ(Where(), std::make_pair(8, 4));
    // Say it again: the same step, drawn and spoken anew.
    Bar()->talking = false;
    BarKey(SDLK_SPACE, ' ');
    EXPECT_EQ(Where(), std::make_pair(8, 4));
    EXPECT_TRUE(Bar()->talking);
    // The same with the mouse on the bar's buttons.
    BarButton(3);
    EXPECT_EQ(Where(), std::make_pair(8, 8));
    BarButton(3); // no exercise at the end of chapter 8: on to chapter 9
    EXPECT_EQ(Where(), std::make_pair(9, 1));
    BarButton(1); // back over the chapter's start: the last step of chapter 8
    EXPECT_EQ(Where(), std::make_pair(8, 8));
    BarButton(0); // previous chapter: none before the first of the range
    EXPECT_EQ(Where(), std::make_pair(8, 8));
    BarButton(4);
    BarButton(4);
    EXPECT_EQ(Where(), std::make_pair(10, 1));
    BarKey(SDLK_PAGEUP);
    EXPECT_EQ(Where(), std::make_pair(9, 1));
    // The step's animation plays on the program clock and ends.
    BarKey(SDLK_PAGEDOWN);
    EXPECT_EQ(Bar()->animation, 2); // the rhombus: its sides one by one
    EXPECT_TRUE(h->RunUntil([&] { return Bar()->animation == 0; }, 1000));
    Screenshot("lesson-rhombus-sides");
}

TEST_F(LessonTest, TheFirstHalfReachesOnlyChaptersZeroToSeven) {
    StartLesson(1);
    for (int i = 0; i < 10; ++i)
        BarKey(SDLK_PAGEDOWN);
    EXPECT_EQ(Where(), std::make_pair(7, 1));
    for (int i = 0; i < 10; ++i)
        BarKey(SDLK_PAGEUP);
    EXPECT_EQ(Where(), std::make_pair(0, 1));
}

TEST_F(LessonTest, TheChoiceOfATriangleChangesTheSentence) {
    StartLesson(1);
    BarKey(SDLK_PAGEDOWN); // chapter 1, the equilateral triangle
    BarKey(SDLK_RIGHT);
    BarKey(SDLK_RIGHT);
    BarKey(SDLK_RIGHT);
    ASSERT_EQ(Where(), std::make_pair(1, 5));
    ASSERT_TRUE(Bar()->choicesClickable);
    TFiguraGeometrica* scalene = Bar()->choices[2];
    int cx = 0, cy = 0;
    for (int i = 0; i < 3; ++i) {
        cx += scalene->DrawnVertex(i).x;
        cy += scalene->DrawnVertex(i).y;
    }
    EXPECT_EQ(Bar()->shownSentence, 524);
    h->Click(cx / 3, cy / 3);
    Frames(4);
    EXPECT_EQ(Bar()->shownSentence, 903); // "No, questo ha i lati tutti diversi"
    Screenshot("lesson-triangle-choice");
    // Drawn with its answer; the question is open again.
    EXPECT_EQ(Bar()->chosen, 0);
    EXPECT_TRUE(Bar()->choicesClickable);
}

TEST_F(LessonTest, ExercisesFailedAndPassedAndTheirRecords) {
    StartLesson(2);
    BarKey(SDLK_PAGEDOWN);
    BarKey(SDLK_PAGEDOWN);
    ASSERT_EQ(Where(), std::make_pair(10, 1));
    ASSERT_TRUE(ForwardToRunning());
    EXPECT_EQ(Running()->exercise, 5);
    Screenshot("search-rhombi-start");
    // Three clicks on the sky: failed, back to the start of the chapter.
    for (int i = 0; i < 3; ++i) {
        h->Click(300, 20 + 10 * i);
        Frames(3);
        ASSERT_TRUE(h->RunUntil([&] { return !Running() || !Running()->topDialog; }, 2000));
    }
    ASSERT_TRUE(h->RunUntil([&] { return !Running(); }, 2000));
    Frames(4);
    EXPECT_EQ(Where(), std::make_pair(10, 1));

    // Again, and this time the six rhombi.
    ASSERT_TRUE(ForwardToRunning());
    for (int c = 0; c < kSearchColumns; ++c) {
        TFiguraGeometrica* f = Running()->grid[Running()->TargetRow()][c];
        h->Click(f->originX, f->originY);
        Frames(3);
        ASSERT_TRUE(h->RunUntil([&] { return !Running()->topDialog; }, 2000));
    }
    Screenshot("search-rhombi-found");
    h->Click(550, 40);
    Frames(3);
    ASSERT_TRUE(h->RunUntil([&] { return !Running()->topDialog; }, 2000));
    Frames(2);
    h->Click(550, 40); // the continue button
    ASSERT_TRUE(h->RunUntil([&] { return !Running(); }, 200));
    Frames(6);
    EXPECT_EQ(Where(), std::make_pair(11, 1));
    EXPECT_TRUE(SearchPassed(5));
    EXPECT_EQ(SearchRecords(),
              (Records{{8, 5}, {9, 3}, {10, 0}, {8, 5}, {9, 0}, {10, 6}, {11, -1}}));

    // Back into chapter 10: its exercise is passed, so forward goes straight on to 11.
    BarKey(SDLK_LEFT);
    EXPECT_EQ(Where(), std::make_pair(10, 8));
    BarKey(SDLK_RIGHT);
    EXPECT_EQ(Where(), std::make_pair(11, 1));
}

TEST_F(LessonTest, AFailedTrapeziumExerciseRestartsAtChapterTwelve) {
    StartLesson(2);
    for (int i = 0; i < 6; ++i)
        BarKey(SDLK_PAGEDOWN);
    ASSERT_EQ(Where(), std::make_pair(14, 1));
    ASSERT_TRUE(ForwardToRunning());
    EXPECT_EQ(Running()->exercise, 7);
    for (int i = 0; i < 3; ++i) {
        h->Click(320, 10 + 5 * i);
        Frames(3);
        ASSERT_TRUE(h->RunUntil([&] { return !Running() || !Running()->topDialog; }, 2000));
    }
    ASSERT_TRUE(h->RunUntil([&] { return !Running(); }, 2000));
    Frames(4);
    EXPECT_EQ(Where(), std::make_pair(12, 1));
    ASSERT_NE(Bar()->figure, nullptr);
    EXPECT_EQ(Bar()->figure->family, kFamilyTrapezium);
}

TEST_F(LessonTest, OneChapterForTheDesignerRunsNoExerciseAndReturns) {
    SetMainMenuFactory([]() -> TContext* { return new TMainMenuContext(); });
    SetActivityFactory(2, []() -> TContext* { return new TLessonHost(8); });
    h->SetFirstContext(new TMeroGameContext());
    Frames();
    auto* host = dynamic_cast<TLessonHost*>(Game()->child);
    ASSERT_NE(host, nullptr);
    auto* lesson = dynamic_cast<TDemoContext*>(host->child);
    ASSERT_NE(lesson, nullptr);
    EXPECT_EQ(lesson->control->chapter, 7);
    for (int i = 0; i < 8 && !host->ended; ++i) {
        h->PressKey(SDLK_RIGHT);
        Frames(4);
        EXPECT_EQ(lesson->child, nullptr);
    }
    EXPECT_TRUE(host->ended);
    EXPECT_EQ(lesson->control->chapter, 7);
}

// The voices of bookmark 2 are made in the order of wave.manifest: it must be the order the
// lesson derives from the compiled string table, or every sentence speaks another's voice.
TEST_F(LessonTest, TheShippedVoicesFollowTheVoiceListOfTheStringTable) {
    const std::vector<int> voices = BuildLessonVoices();
    std::ifstream manifest(MERO_SOURCE_DIR "/content/wave.manifest");
    ASSERT_TRUE(manifest.good());
    std::vector<int> shipped;
    std::string line;
    while (std::getline(manifest, line)) {
        std::istringstream in(line);
        std::string bookmark, offset, aux, name, source, how, text;
        if (!(in >> bookmark >> offset >> aux >> name >> source >> how >> text)) continue;
        if (bookmark != "2" || how != "speak") continue;
        EXPECT_EQ(std::stoi(offset), int(shipped.size())) << line;
        ASSERT_EQ(text.rfind("10,", 0), 0u) << line;
        std::string more;
        EXPECT_FALSE(in >> more) << "a lesson voice says one text: " << line;
        shipped.push_back(std::stoi(text.substr(3)));
    }
    ASSERT_FALSE(voices.empty());
    EXPECT_EQ(voices.back(), 0);
    EXPECT_EQ(std::vector<int>(voices.begin(), voices.end() - 1), shipped);
}

TEST_F(LessonTest, TheVoiceListStopsAtItsCapacity) {
    const std::vector<int> full =
        BuildLessonVoices([](int, int) -> const char* { return "testo"; });
    ASSERT_EQ(int(full.size()), kLessonVoiceCapacity);
    EXPECT_EQ(full.back(), 0);
    EXPECT_EQ(full[0], 500);
    EXPECT_EQ(full[98], 500 + 20 * 10 + 8); // 99 step texts fill it before the answers
    EXPECT_EQ(LessonVoiceOf(full, 901), 0);
    const std::vector<int> empty = BuildLessonVoices([](int, int) -> const char* { return ""; });
    EXPECT_EQ(empty.size(), 10u); // the nine answers and the end mark
}

TEST_F(LessonTest, EverySentenceFitsItsBalloon) {
    StartLesson(1);
    ASSERT_NE(theGameFont, nullptr);
    int sentences = 0;
    auto check = [&](int index) {
        const char* text = GetText(10, index);
        if (!*text) return;
        ++sentences;
        EXPECT_LE(BalloonLines(theGameFont, text, 560, 640).size(), 2u) << "(10," << index << ")";
    };
    for (int t = 0; t < kLessonChapters; ++t) {
        EXPECT_TRUE(StepExists(t, 1)) << "chapter " << t;
        EXPECT_EQ(StepExists(t, kExerciseStep), ChapterExercise(t) != 0) << "chapter " << t;
        for (int s = 1; s <= 9; ++s)
            check(StepTextIndex(t, s));
    }
    for (int t = 1; t <= 3; ++t)
        for (int n = 1; n <= 3; ++n) {
            EXPECT_NE(*GetText(10, ChoiceAnswerIndex(t, n)), 0);
            check(ChoiceAnswerIndex(t, n));
        }
    EXPECT_GT(sentences, 17);
}

// One switch (the space bar) with automatic scanning: the focus walks the bar's buttons, a
// press on "next" steps the chapter on; the exercise at its end switches the pointer mode on
// for the scene, and the lesson switches it off again when the exercise is over.
TEST_F(LessonTest, OneSwitchStepsThroughAChapterAndTheExerciseTakesThePointerMode) {
    UseOneKeyboardSwitch(5); // a scan step every half second
    UseSwitchPointer();
    StartLesson(1);
    ASSERT_TRUE(GameAccessDeviceRunning());
    EXPECT_FALSE(pointerMode);
    auto onNext = [&] {
        auto* b = dynamic_cast<TButton*>(Bar()->current);
        return b && b->command == cmLessonNextStep;
    };
    Steps seen;
    for (int presses = 0; presses < 6 && !Running(); ++presses) {
        ASSERT_TRUE(h->RunUntil(onNext, 400)) << "the scan never reaches the next button";
        h->KeyDown(SDLK_SPACE, KMOD_NONE, ' ');
        Frames(2);
        h->KeyUp(SDLK_SPACE, KMOD_NONE, ' ');
        Frames(6);
        if (Bar()) seen.push_back(Where());
    }
    EXPECT_EQ(seen, (Steps{{0, 2}, {0, 3}, {0, 4}, {0, 8}, {0, 10}}));
    ASSERT_TRUE(h->RunUntil([&] { return Running() != nullptr; }, 100));
    EXPECT_TRUE(pointerMode);
    // Ctrl+F10 (the teacher's key) counts the exercise as done; the continue button, pressed
    // with the switch-steered pointer, ends the exercise; the bar is scanned again without
    // the pointer.
    ASSERT_TRUE(h->RunUntil([&] { return !Running()->topDialog; }, 1000));
    h->PressKey(SDLK_F10, KMOD_LCTRL);
    Frames(4);
    ASSERT_TRUE(
        h->RunUntil([&] { return Running()->doneButton->command == cmSearchContinue; }, 100));
    ASSERT_TRUE(h->RunUntil([&] { return !Running()->topDialog; }, 1000));
    ASSERT_TRUE(SwitchClick(Running()->doneButton));
    ASSERT_TRUE(h->RunUntil([&] { return !Running(); }, 200));
    Frames(6);
    EXPECT_FALSE(pointerMode);
    EXPECT_EQ(Where(), std::make_pair(1, 1));
}

// Random input, first with the mouse and keys, then with the space bar as one switch with
// automatic scanning (and the pointer mode in the exercises). The bar never leaves its range,
// and never stands at an exercise step for long without the exercise open.
TEST_F(LessonTest, RandomInputNeverBreaksTheLesson) {
    for (const bool oneSwitch : {false, true}) {
        SCOPED_TRACE(oneSwitch ? "one switch" : "mouse and keys");
        std::srand(3);
        DeviceSettings& d = theProfile.deviceSettings;
        d.deviceOn = oneSwitch ? 1 : 0;
        d.deviceKind = 1;
        d.switchCount = 1;
        d.directional = 0;
        d.scanPeriod = 5;
        StartLesson(2);
        FeedRandomInput(3000, {{SDLK_SPACE},
                               {SDLK_LEFT},
                               {SDLK_RIGHT},
                               {SDLK_PAGEUP},
                               {SDLK_PAGEDOWN},
                               {SDLK_ESCAPE},
                               {SDLK_n},
                               {SDLK_F10, KMOD_LCTRL}});
        int waiting = 0;
        while (RandomInputLeft() && !InMainMenu()) {
            Frames(1);
            if (TDialogControlloDemo* bar = Bar()) {
                ASSERT_GE(bar->chapter, bar->firstChapter);
                ASSERT_LE(bar->chapter, bar->lastChapter);
                ASSERT_GE(bar->step, 1);
                ASSERT_LE(bar->step, kExerciseStep);
                waiting = bar->ExerciseWaiting() && !Running() ? waiting + 1 : 0;
                ASSERT_LT(waiting, 30) << "no exercise at chapter " << bar->chapter;
            }
        }
        h->OnFrame(nullptr);
        Frames(30);
        // The lesson may have ended by its last chapter (back to the menu); otherwise it can
        // be left as ever.
        if (!InMainMenu()) {
            Leave(true);
            ASSERT_TRUE(InMainMenu());
        }
    }
}

} // namespace
