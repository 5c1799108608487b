// The designer's demonstration, started as the main menu's designer button starts it: the
// script run to its end under the real main loop, what the sheet holds at its milestones, the
// glossary and the calculator opened and closed by the context, the child's input ignored,
// and Escape's leave question.
#include "designer_fixture.h"

#include <cstdio>
#include <cstdlib>
#include <set>
#include <utility>

#include "activities/designer/designer.h"
#include "activities/designer/designer_demo.h"
#include "geometry/calcolatrice.h"
#include "geometry/glossario.h"
#include "geometry/lesson_area.h"
#include "gui/button.h"

namespace {

// What a run of the demonstration showed, sampled between frames.
struct DemoRecord {
    bool cornersAfterMover = false; // (2, 8), (11, 8), (7, 2) joined by three sides
    bool rulerLaid = false;         // the picks at (2, 8) and (11, 8) before the reading
    int measuredTenths = -1;        // the base after step 69
    Uint32 glossaryOpen = 0, glossaryClosed = 0;
    Uint32 calculatorOpen = 0, calculatorClosed = 0;
    bool pointerHidden = true; // the real pointer stayed hidden throughout
    bool dragModeOne = true;   // the mover put down with a click throughout
    int pointerLost = 0;       // frames without the demonstration's pointer after step 1
    Uint32 start = 0, lastStep = 0, end = 0;
    int lastStepSeen = 0;
    int toolsShown = 0; // tools taken whose button became the current one
};

class DesignerDemoTest : public DesignerGameTest {
  protected:
    // The main menu's designer button: designer mode on, the game of the profile's class.
    void StartDemo(int schoolClass = 4) {
        theProfile.schoolClass = schoolClass;
        theProfile.levelChoice = 1;
        theProfile.topicFlags[0] = 1; // a profile that starts in the lessons otherwise
        theProfile.dragMode = kDragPressRelease;
        // Voices and effects timed on the program clock, not heard: the run's pace does not
        // depend on the audio device's.
        theProfile.messageSounds = 0;
        theProfile.soundEffects = 0;
        designerMode = true;
        h->SetMsPerFrame(20);
        registeredActivities = true;
        hiddenBefore = PointerHideCount();
        StartGame();
        record.start = Now();
    }
    // The set of the sheet's points and sides in grid coordinates.
    using Node = std::pair<int, int>;
    static Node GridOf(const TDrawingArea* a, int x, int y) {
        return {(x - a->gx0) / kGridStep, (y - a->gy0) / kGridStep};
    }
    std::set<Node> Points(const TDrawingArea* a) {
        std::set<Node> nodes;
        for (int i = 0; i < a->points.count; ++i)
            nodes.insert(GridOf(a, a->PointAt(i)->x, a->PointAt(i)->y));
        return nodes;
    }
    bool Joined(const TDrawingArea* a, Node p, Node q) {
        for (int i = 0; i < a->segments.count; ++i) {
            const TSegmento* s = a->SegmentAt(i);
            if (!s->a || !s->b) continue;
            const Node u = GridOf(a, s->a->x, s->a->y), v = GridOf(a, s->b->x, s->b->y);
            if ((u == p && v == q) || (u == q && v == p)) return true;
        }
        return false;
    }
    // Notes what the screen shows now (called between frames).
    void Sample() {
        TDesignerDialog* d = Dialog();
        if (!d) return;
        const Uint32 now = Now();
        if (PointerHideCount() <= hiddenBefore) record.pointerHidden = false;
        if (designerState.dragMode != kDragClickClick) record.dragModeOne = false;
        if (d->step > 1 && !d->demoPointer) ++record.pointerLost;
        TDrawingArea* a = d->drawingArea;
        // The step after each "take tool": its button is the current one, the tool in hand.
        struct Taken {
            int nextStep, tool;
        };
        static const Taken kTaken[] = {{4, 2}, {31, 5}, {40, 4}, {53, 3}, {61, 1}};
        for (const Taken& t : kTaken)
            if (d->step == t.nextStep && record.lastStepSeen == t.nextStep - 1 &&
                d->current == static_cast<TView*>(d->toolButtons[t.tool - 1]) &&
                designerState.currentTool == t.tool)
                ++record.toolsShown;
        // Step 49 moves away from the base: the mover's two carries are done.
        if (d->step == 50 && !record.cornersAfterMover) {
            const std::set<Node> expected = {{2, 8}, {11, 8}, {7, 2}};
            record.cornersAfterMover = Points(a) == expected && a->segments.count == 3 &&
                                       Joined(a, {2, 8}, {11, 8}) && Joined(a, {11, 8}, {7, 2}) &&
                                       Joined(a, {7, 2}, {2, 8});
        }
        // Step 66 moves off the ruler laid from (2, 8) to (11, 8).
        if (d->step == 67 && !record.rulerLaid && a->firstPick && a->secondPick)
            record.rulerLaid = GridOf(a, a->firstPick->x, a->firstPick->y) == Node{2, 8} &&
                               GridOf(a, a->secondPick->x, a->secondPick->y) == Node{11, 8};
        if (d->step == 70 && record.measuredTenths < 0 && a->segments.count > 0)
            record.measuredTenths = a->SegmentAt(0)->lengthTenths;
        TDesignerContext* c = Context();
        const bool glossary = dynamic_cast<TGlossario*>(c->topDialog) != nullptr;
        const bool calculator = dynamic_cast<TCalcolatrice*>(c->topDialog) != nullptr;
        if (glossary && !record.glossaryOpen) record.glossaryOpen = now;
        if (!glossary && record.glossaryOpen && !record.glossaryClosed) record.glossaryClosed = now;
        if (calculator && !record.calculatorOpen) record.calculatorOpen = now;
        if (!calculator && record.calculatorOpen && !record.calculatorClosed)
            record.calculatorClosed = now;
        if (d->step > record.lastStepSeen) {
            record.lastStepSeen = d->step;
            if (d->step > kDemoSteps) record.lastStep = now;
        }
    }
    // Frames until the game is over, sampling after each.
    bool RunToMainMenu(int maxFrames = 20000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (InMainMenu()) {
                record.end = Now();
                return true;
            }
            if (!h->RunFrames(1)) return false;
            if (!InMainMenu()) Sample();
        }
        return false;
    }
    void ExpectWholeDemo() {
        EXPECT_EQ(record.lastStepSeen, kDemoSteps + 1);
        EXPECT_EQ(record.toolsShown, 5);
        EXPECT_TRUE(record.cornersAfterMover);
        EXPECT_TRUE(record.rulerLaid);
        EXPECT_EQ(record.measuredTenths, 90);
        EXPECT_TRUE(record.pointerHidden);
        EXPECT_TRUE(record.dragModeOne);
        EXPECT_EQ(record.pointerLost, 0);
        // Each dialog stays two seconds, to a frame or two.
        ASSERT_NE(record.glossaryOpen, 0u);
        ASSERT_NE(record.calculatorOpen, 0u);
        EXPECT_NEAR(double(record.glossaryClosed - record.glossaryOpen), 2000.0, 60.0);
        EXPECT_NEAR(double(record.calculatorClosed - record.calculatorOpen), 2000.0, 60.0);
        EXPECT_GT(record.calculatorOpen, record.glossaryClosed);
        // The game ends two seconds after the last step, which follows the calculator.
        EXPECT_GE(record.lastStep, record.calculatorClosed);
        EXPECT_NEAR(double(record.end - record.lastStep), 2000.0, 80.0);
        // Back in the main menu: the real pointer shows again, the user's drag mode is back.
        EXPECT_EQ(PointerHideCount(), hiddenBefore);
        EXPECT_EQ(theProfile.dragMode, kDragPressRelease);
        EXPECT_EQ(messageTimer, 0u);
    }

    DemoRecord record;
    int hiddenBefore = 0;
};

TEST_F(DesignerDemoTest, RunsItsScriptToTheEndAndReturnsToTheMainMenu) {
    StartDemo(4);
    TDesignerDialog* d = Dialog();
    ASSERT_NE(d, nullptr);
    EXPECT_NE(d->calculatorButton, nullptr) << "shown although the profile starts in lessons";
    EXPECT_EQ(d->lessonBarFrame, nullptr);
    EXPECT_EQ(d->answerInput, nullptr);
    EXPECT_NE(d->clickImage, nullptr);
    ASSERT_TRUE(RunToMainMenu());
    ExpectWholeDemo();
    const double seconds = (record.end - record.start) / 1000.0;
    std::printf("the demonstration lasts %.1f s on the program clock\n", seconds);
    // Nothing is logged for a demonstration.
    for (uint32_t type : LoggedTypes())
        EXPECT_FALSE(type >= 14 && type <= 20) << type;
}

// Random clicks, drags out of the window and keys (all but those the game itself handles)
// through the whole run: the script makes the same drawing and ends at the same moment.
TEST_F(DesignerDemoTest, TheChildsInputChangesNothing) {
    StartDemo(5);
    ASSERT_TRUE(RunToMainMenu());
    const Uint32 quietLength = record.end - record.start;

    record = DemoRecord();
    StartDemo(5);
    std::srand(7);
    // Return presses the focused button of the glossary (a formula card would open above
    // it) and the calculator's keys.
    auto returnIntoSubDialog = [this] {
        TDesignerContext* c = Context();
        if (c && c->topDialog != c->bottomDialog) h->PressKey(SDLK_RETURN, KMOD_NONE, 13);
    };
    std::vector<RandomKey> keys;
    for (SDLKey k : {SDLK_r, SDLK_d, SDLK_g, SDLK_m, SDLK_a, SDLK_s, SDLK_F1, SDLK_F3, SDLK_TAB,
                     SDLK_RETURN, SDLK_SPACE, SDLK_LEFT, SDLK_RIGHT, SDLK_1, SDLK_COMMA,
                     SDLK_PAGEUP, SDLK_PAGEDOWN, SDLK_BACKSPACE, SDLK_n})
        keys.push_back({k});
    FeedRandomInput(8000, keys, 6, returnIntoSubDialog);
    const bool ended = RunToMainMenu();
    h->OnFrame(nullptr);
    h->MouseUp();
    ASSERT_TRUE(ended);
    ExpectWholeDemo();
    EXPECT_NEAR(double(record.end - record.start), double(quietLength), 60.0);
}

TEST_F(DesignerDemoTest, EscapeAsksTheLeaveQuestion) {
    StartDemo(4);
    ASSERT_TRUE(h->RunUntil([this] { return Dialog() && Dialog()->step > 20; }, 20000));
    const int step = Dialog()->step;
    // No: the script goes on where it was and ends as usual.
    Leave(false);
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_FALSE(InMainMenu());
    EXPECT_LE(Dialog()->step, step + 1);
    ASSERT_TRUE(h->RunUntil([this] { return Dialog() && Dialog()->step > 40; }, 20000));
    // Yes: back to the main menu at once, with the pointer and the drag mode given back.
    Leave(true);
    EXPECT_TRUE(InMainMenu());
    EXPECT_EQ(PointerHideCount(), hiddenBefore);
    EXPECT_EQ(theProfile.dragMode, kDragPressRelease);
}

} // namespace
