// The designer of classes 4 and 5: how answers are judged, the figure orders and ranges, and
// whole games under the real main loop: a lesson stepped through, exercises answered right
// and wrong three times with their log records, and random input.
#include "designer_fixture.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "activities/designer/designer.h"
#include "activities/designer/designer_rules.h"
#include "audio/mixer.h"
#include "geometry/answer_input.h"
#include "geometry/lesson_area.h"
#include "gui/button.h"
#include "platform/files.h"

namespace {

TEST(DesignerRules, TypedAnswersAreComparedWithTwoDecimals) {
    struct Case {
        const char* typed;
        int expected;
        TAnswerVerdict verdict;
    };
    const Case cases[] = {
        {"12", 1200, kAnswerRight},        {"12,0", 1200, kAnswerRight},
        {"12,00", 1200, kAnswerRight},     {"12,001", 1200, kAnswerRight},
        {"12,01", 1200, kAnswerWrong},     {"12.5", 1250, kAnswerRight},
        {"25,12", 2512, kAnswerRight},     {"25,1", 2512, kAnswerWrong},
        {"1,2,3", 1200, kAnswerNotNumber}, {"", 1200, kAnswerEmpty},
        {"12a", 1200, kAnswerNotNumber},   {",", 1200, kAnswerNotNumber},
        {" 12", 1200, kAnswerNotNumber},   {"0x1", 100, kAnswerNotNumber},
        {"12", -10, kAnswerNoValue},       {"abc", -10, kAnswerNotNumber},
    };
    for (const Case& c : cases)
        EXPECT_EQ(JudgeAnswer(c.typed, c.expected), c.verdict) << "\"" << c.typed << "\"";
    EXPECT_EQ(NoValueText(-100), 204);
    EXPECT_EQ(NoValueText(-10), 211);
    EXPECT_EQ(NoValueText(-20), 211);
}

TEST(DesignerRules, FigureOrdersOfBothModes) {
    // Log index and name order of f = 1..9.
    const int perimeterIndex[9] = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    const int areaIndex[9] = {1, 2, 0, 3, 4, 5, 6, 7, 8};
    const int perimeterName[9] = {0, 2, 1, 5, 4, 6, 3, 7, 8};
    const int areaName[9] = {2, 1, 0, 5, 4, 6, 3, 7, 8};
    for (int f = 1; f <= 9; ++f) {
        EXPECT_EQ(FigureIndex(f, true), perimeterIndex[f - 1]) << f;
        EXPECT_EQ(FigureIndex(f, false), areaIndex[f - 1]) << f;
        EXPECT_EQ(FigureNameOrder(f, true), perimeterName[f - 1]) << f;
        EXPECT_EQ(FigureNameOrder(f, false), areaName[f - 1]) << f;
    }
    EXPECT_EQ(StepText(1, 1, true, true, false), 1000);
    EXPECT_EQ(StepText(1, 1, true, false, true), 1150);
    EXPECT_EQ(StepText(3, 2, false, false, true), 2351);
    EXPECT_EQ(StepText(9, 6, false, true, false), 5205);
}

TEST(DesignerRules, TheLevelsRangeShrinksToItsEnabledFiguresAndNeverRunsPastIt) {
    ProfileRecord p;
    p.levelChoice = 2;
    int first = 0, last = 0;
    ASSERT_TRUE(FigureRange(p, true, &first, &last));
    EXPECT_EQ(first, 4);
    EXPECT_EQ(last, 6);
    // Only the rhombus of level 2 (area flags: bytes 37..45).
    for (int i = 9; i < 18; ++i)
        p.exerciseFlags[i] = 0;
    p.exerciseFlags[9 + 4] = 1;
    ASSERT_TRUE(FigureRange(p, false, &first, &last));
    EXPECT_EQ(first, 5);
    EXPECT_EQ(last, 5);
    p.exerciseFlags[9 + 4] = 0;
    EXPECT_FALSE(FigureRange(p, false, &first, &last));
    p.levelChoice = 7; // out of range: level 1
    p.exerciseFlags[0] = 1;
    ASSERT_TRUE(FigureRange(p, true, &first, &last));
    EXPECT_EQ(first, 1);
}

// Whole games of classes 4 and 5 in the real main loop. Printing goes to a stand-in printer
// command that keeps nothing, so that a test never sends a sheet to a real printer.
class DesignerTest : public DesignerGameTest {
  protected:
    void Start(int schoolClass, bool lessons, bool exercises, bool drawing) {
        UseStandInPrinter();
        StartDesigner(schoolClass, lessons, exercises, drawing, 20);
    }
    void UseStandInPrinter() {
        const std::string bin = folder + "bin";
        const std::string make = "mkdir -p '" + bin + "' && printf '#!/bin/sh\\nexit 0\\n' > '" +
                                 bin + "/lp' && chmod +x '" + bin + "/lp'";
        ASSERT_EQ(std::system(make.c_str()), 0);
        const char* path = std::getenv("PATH");
        savedPath = path ? path : "";
        platform::SetEnv("PATH", (bin + ":" + savedPath).c_str());
    }
    void TearDown() override {
        if (!savedPath.empty()) platform::SetEnv("PATH", savedPath.c_str());
        GameTest::TearDown();
    }
    std::string savedPath;
    void Type(const char* text) {
        for (const char* p = text; *p; ++p) {
            const char c = *p;
            const SDLKey key = c == ',' ? SDLK_COMMA : SDLKey(SDLK_0 + (c - '0'));
            h->PressKey(key, KMOD_NONE, Uint16(c));
            Frames(2); // the loop takes one event a frame: the press and the release
        }
        Frames(2);
    }
    // Random keys, clicks and drags out of the window, fed every frame for a bounded budget,
    // then the way out.
    void RandomRun(int schoolClass);
    // One exercise of figure f alone in its level, answered wrong `wrong` times (3: the
    // solution is shown and "continue" pressed) and then right, to the main menu.
    void PlayExercise(int schoolClass, int f, int wrong);
    // The height tool, a corner off the first side, then that side (the tool's button keeps
    // the focus: the answer typed next takes it back).
    void DropHeightOnTheFirstSide(TDesignerDialog* d);
};

TEST_F(DesignerTest, ClassFourStepsThroughItsLessonsForwardAndBack) {
    Start(4, true, false, false);
    TDesignerDialog* d = Dialog();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(designerState.perimeterMode);
    EXPECT_TRUE(designerState.lessonMode);
    EXPECT_EQ(d->figure, 1);
    EXPECT_EQ(d->stepCount, 5);
    EXPECT_EQ(d->lastSaid, 1000);
    // Left at the first step of the first figure does nothing.
    Key(SDLK_LEFT);
    EXPECT_EQ(d->step, 1);
    for (int s = 2; s <= 5; ++s) {
        Key(SDLK_RIGHT);
        EXPECT_EQ(d->step, s);
        EXPECT_EQ(d->lastSaid, 999 + s);
    }
    Key(SDLK_RIGHT); // the rectangle, one step
    EXPECT_EQ(d->figure, 2);
    EXPECT_EQ(d->lastSaid, 1500);
    Key(SDLK_LEFT); // back to the triangle's last step
    EXPECT_EQ(d->figure, 1);
    EXPECT_EQ(d->step, 5);
    Key(SDLK_PAGEDOWN);
    Key(SDLK_PAGEDOWN);
    EXPECT_EQ(d->figure, 3);
    EXPECT_EQ(d->lastSaid, 2000);
    Key(SDLK_RIGHT);
    EXPECT_EQ(d->lastSaid, 2001);
    // The lesson's animation runs on the program clock to its end.
    Quiet();
    EXPECT_EQ(d->drawingArea->segments.count, 4);
    // The end of the lessons with nothing after them asks the leave question: yes ends the
    // game. The arrow's button acts on release and its command reaches the lesson a frame
    // later, so the question is up only some frames after the key; an 's' before it would be
    // the print tool's hotkey.
    h->PressKey(SDLK_RIGHT);
    Later(10, [this] { h->PressKey(SDLK_s, KMOD_NONE, 's'); });
    Frames(20);
    EXPECT_TRUE(InMainMenu());
}

TEST_F(DesignerTest, ClassFiveAnswersAnExerciseRightAndTheGameEnds) {
    // The triangle's area needs its height drawn first: the rectangle and the square only,
    // so that the answer is known as soon as the figure stands.
    theProfile.exerciseFlags[9 + 2] = 0;
    Start(5, false, true, false);
    TDesignerDialog* d = Dialog();
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(designerState.perimeterMode);
    EXPECT_EQ(d->section, 2);
    EXPECT_NE(d->figure, 3);
    ASSERT_TRUE(Quiet());
    const int expected = d->drawingArea->Area();
    ASSERT_GT(expected, 0);
    Type(Answer(expected).c_str());
    Key(SDLK_RETURN, 13);
    EXPECT_EQ(d->lastSaid, 200);
    // The next section is off: the game ends once the praise has been said.
    EXPECT_TRUE(h->RunUntil([this] { return InMainMenu(); }, 3000));
    const std::vector<uint32_t> types = LoggedTypes();
    EXPECT_NE(std::find(types.begin(), types.end(), 15u), types.end());
    EXPECT_NE(std::find(types.begin(), types.end(), 17u), types.end());
}

// Every figure of both classes, alone in its level, answered right at once, right at the third
// try, and wrong three times (the solution shown, then "continue"): the perimeter in class 4,
// the area in class 5, where the triangle, the parallelogram and the trapezium first need
// their height on the first side (before it an answer is no attempt).
TEST_F(DesignerTest, EveryFigureOfBothClassesAnsweredRightAtOnceAtTheThirdTryOrNever) {
    UseStandInPrinter();
    for (const int schoolClass : {4, 5})
        for (int f = 1; f <= 9; ++f)
            for (const int wrong : {0, 2, 3}) {
                SCOPED_TRACE(::testing::Message() << "class " << schoolClass << " figure " << f
                                                  << ", " << wrong << " wrong answers");
                PlayExercise(schoolClass, f, wrong);
            }
}

// A tool taken with the mouse takes the focus; the answer typed next still reaches the
// answer field, and Enter checks it.
TEST_F(DesignerTest, AfterTakingAToolTheTypedAnswerGoesToTheAnswerField) {
    Start(4, false, true, false);
    TDesignerDialog* d = Dialog();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(Quiet());
    const TImageButton* ruler = d->toolButtons[0];
    h->Click((ruler->x1 + ruler->x2) / 2, (ruler->y1 + ruler->y2) / 2);
    Frames(4);
    ASSERT_EQ(d->current, ruler);
    Key(SDLK_r, 'r'); // a letter is still the tools' hotkey
    EXPECT_EQ(d->current, ruler);
    const std::string answer = Answer(d->drawingArea->Perimeter());
    Type(answer.c_str());
    EXPECT_EQ(d->current, d->answerInput);
    EXPECT_EQ(std::string(d->answerText), answer);
    Key(SDLK_RETURN, 13);
    EXPECT_EQ(d->lastSaid, 200);
}

TEST_F(DesignerTest, ThreeWrongAnswersShowTheSolutionAndContinueGoesOn) {
    Start(4, false, true, false);
    theProfile.designerExercises = 2;
    TDesignerDialog* d = Dialog();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(Quiet());
    const int expected = d->drawingArea->Perimeter();
    const std::string wrong = Answer(expected + 100);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(Quiet());
        Type(wrong.c_str());
        Key(SDLK_RETURN, 13);
        EXPECT_EQ(d->lastSaid, 206 + i);
        EXPECT_EQ(d->errors, i + 1);
        if (i == 1) {
            // The second error measures every side for the child.
            for (int s = 0; s < d->drawingArea->segments.count; ++s)
                EXPECT_GT(d->drawingArea->SegmentAt(s)->lengthTenths, 0);
        }
        std::memset(d->answerText, 0, sizeof d->answerText);
    }
    ASSERT_TRUE(Quiet());
    Frames(2);
    EXPECT_TRUE(d->continueButton->Has(vsVisible));
    EXPECT_FALSE(d->checkButton->Has(vsVisible));
    EXPECT_TRUE(d->drawingArea->showFormula);
    Key(SDLK_RETURN, 13); // the continue button has the focus
    EXPECT_EQ(d->solvedCount, 1);
    EXPECT_EQ(d->errors, 0); // a new exercise
    const std::vector<uint32_t> types = LoggedTypes();
    EXPECT_EQ(std::count(types.begin(), types.end(), 18u), 3);
}

TEST_F(DesignerTest, AnEmptyOrMalformedAnswerIsNoAttempt) {
    Start(4, false, true, false);
    TDesignerDialog* d = Dialog();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(Quiet());
    Key(SDLK_RETURN, 13);
    EXPECT_EQ(d->lastSaid, 202);
    ASSERT_TRUE(Quiet());
    // The field refuses a second comma ("1,2,3" becomes "1,23"), so a comma alone is what
    // reaches the check as no number.
    Type("1,2,3");
    EXPECT_STREQ(d->answerText, "1,23");
    for (int i = 0; i < 4; ++i) {
        h->PressKey(SDLK_BACKSPACE, KMOD_NONE, 8);
        Frames(2);
    }
    ASSERT_STREQ(d->answerText, "");
    Type(",");
    Key(SDLK_RETURN, 13);
    EXPECT_EQ(d->lastSaid, 203);
    EXPECT_EQ(d->errors, 0);
}

TEST_F(DesignerTest, FreeDrawingRefusesAnEmptySheet) {
    theProfile.levelChoice = 1;
    Start(4, false, false, true);
    TDesignerDialog* d = Dialog();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(designerState.freeDrawing);
    EXPECT_GE(d->lastSaid, 1150);
    ASSERT_TRUE(Quiet());
    Key(SDLK_RETURN, 13); // the check-drawing button
    EXPECT_EQ(d->lastSaid, 209);
}

void DesignerTest::DropHeightOnTheFirstSide(TDesignerDialog* d) {
    TDrawingArea* area = d->drawingArea;
    TSegmento* base = area->SegmentAt(0);
    TPunto* apex = nullptr;
    for (int i = 0; i < area->points.count && !apex; ++i)
        if (area->PointAt(i) != base->a && area->PointAt(i) != base->b) apex = area->PointAt(i);
    ASSERT_NE(apex, nullptr);
    const TImageButton* tool = d->toolButtons[4];
    ASSERT_TRUE(tool->Has(vsEnabled));
    h->Click((tool->x1 + tool->x2) / 2, (tool->y1 + tool->y2) / 2);
    Frames(4);
    ASSERT_EQ(designerState.currentTool, kToolHeight);
    h->Click(apex->x, apex->y);
    Frames(4);
    h->Click((base->a->x + base->b->x) / 2, (base->a->y + base->b->y) / 2);
    Frames(4);
    ASSERT_NE(area->height, nullptr);
}

void DesignerTest::PlayExercise(int schoolClass, int f, int wrong) {
    const bool perimeter = schoolClass == 4;
    for (int g = 1; g <= 9; ++g)
        theProfile.exerciseFlags[(perimeter ? 0 : 9) + g - 1] = g == f;
    const size_t logged = LoggedTypes().size();
    StartDesigner(schoolClass, false, true, false, 20, (f + 2) / 3);
    TDesignerDialog* d = Dialog();
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->figure, f);
    ASSERT_TRUE(Quiet());
    TDrawingArea* area = d->drawingArea;
    if (!perimeter && (f == 3 || f == 4 || f == 6)) {
        ASSERT_LT(area->Area(), 0);
        Type("5");
        Key(SDLK_RETURN, 13);
        EXPECT_EQ(d->lastSaid, 211);
        EXPECT_EQ(d->errors, 0);
        ASSERT_TRUE(Quiet());
        std::memset(d->answerText, 0, sizeof d->answerText);
        DropHeightOnTheFirstSide(d);
    }
    const int expected = perimeter ? area->Perimeter() : area->Area();
    ASSERT_GT(expected, 0);
    for (int i = 0; i <= wrong && i < 3; ++i) {
        ASSERT_TRUE(Quiet());
        std::memset(d->answerText, 0, sizeof d->answerText);
        Type(Answer(i < wrong ? expected + 100 * (i + 1) : expected).c_str());
        Key(SDLK_RETURN, 13);
        EXPECT_EQ(d->lastSaid, i < wrong ? 206 + i : 200);
    }
    if (wrong == 3) {
        ASSERT_TRUE(Quiet());
        Frames(2);
        EXPECT_TRUE(area->showFormula);
        ASSERT_TRUE(d->continueButton->Has(vsVisible));
        Key(SDLK_RETURN, 13); // the continue button has the focus
    }
    ASSERT_TRUE(h->RunUntil([this] { return InMainMenu(); }, 3000));
    const std::vector<uint32_t> all = LoggedTypes();
    const std::vector<uint32_t> types(all.begin() + long(logged), all.end());
    EXPECT_EQ(std::count(types.begin(), types.end(), 17u), wrong < 3 ? 1 : 0);
    EXPECT_EQ(std::count(types.begin(), types.end(), 18u), wrong);
}

void DesignerTest::RandomRun(int schoolClass) {
    Start(schoolClass, true, true, true);
    std::srand(unsigned(schoolClass));
    FeedRandomInput(3000,
                    {{SDLK_LEFT},
                     {SDLK_RIGHT},
                     {SDLK_SPACE},
                     {SDLK_PAGEUP},
                     {SDLK_PAGEDOWN},
                     {SDLK_RETURN},
                     {SDLK_1},
                     {SDLK_COMMA},
                     {SDLK_r},
                     {SDLK_d},
                     {SDLK_m},
                     {SDLK_a},
                     {SDLK_F3},
                     {SDLK_TAB},
                     {SDLK_ESCAPE},
                     {SDLK_n},
                     {SDLK_BACKSPACE}},
                    8);
    // A yes the mouse finds leaves the game: it starts again until the budget is spent.
    bool running = true;
    int games = 1;
    while (RandomInputLeft() && running) {
        if (InMainMenu()) {
            Start(schoolClass, true, true, true);
            ++games;
        }
        running = h->RunFrames(1);
    }
    ASSERT_TRUE(running) << "the program quit during the run of class " << schoolClass;
    h->MouseUp();
    Frames(16);
    h->OnFrame(nullptr);
    Frames(30); // what is still queued
    // Whatever state it is in, Escape and yes leave the game. The designer's Escape asks
    // the question some frames later (and 's' is its print tool's hotkey before that), so
    // the keys are fed every frame: 's' every tenth, Escape between them every fortieth.
    int tick = 0;
    h->OnFrame([&] {
        if (InMainMenu()) return;
        ++tick;
        if (tick % 40 == 25)
            h->PressKey(SDLK_ESCAPE, KMOD_NONE, 27);
        else if (tick % 10 == 0)
            h->PressKey(SDLK_s, KMOD_NONE, 's');
    });
    for (int i = 0; i < 400 && !InMainMenu() && h->RunFrames(1); ++i) {
    }
    h->OnFrame(nullptr);
    EXPECT_TRUE(InMainMenu()) << schoolClass;
    std::printf("class %d: %d games in the random run\n", schoolClass, games);
}

TEST_F(DesignerTest, RandomInputNeverBreaksTheDesignerOfClassFour) {
    RandomRun(4);
}

TEST_F(DesignerTest, RandomInputNeverBreaksTheDesignerOfClassFive) {
    RandomRun(5);
}

} // namespace
