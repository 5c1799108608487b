// A child presses twice: at the last sentence of chapter 0, "next" is pressed and, a few
// frames later while the exercise is opening, pressed again (by key, by mouse, by the switch
// of automatic scanning), or the leave question is asked and refused (and "next" pressed once
// more). Whatever comes second, the chapter's exercise opens once, in the same chapter, with
// no wrong click counted.
#include "lesson_fixture.h"

#include <tuple>

#include "gui/button.h"

namespace {

enum Second { kKey, kClick, kSwitch, kLeaveRefused };
const char* const kSecondNames[] = {"Key", "Click", "Switch", "LeaveRefused"};

constexpr int kNextX = 155, kNextY = 35; // the bar's "next" button

class LessonDoublePress : public LessonTest,
                          public ::testing::WithParamInterface<std::tuple<Second, int>> {
  protected:
    bool FocusOnNext() {
        auto* b = dynamic_cast<TButton*>(Bar()->current);
        return b && b->command == cmLessonNextStep;
    }
    // Queues one press of "next" the way `how` gives it.
    void QueueNext(Second how) {
        switch (how) {
        case kKey:
            h->PressKey(SDLK_RIGHT);
            break;
        case kClick:
            h->Click(kNextX, kNextY);
            break;
        default:
            h->KeyDown(SDLK_SPACE, KMOD_NONE, ' ');
            h->KeyUp(SDLK_SPACE, KMOD_NONE, ' ');
            break;
        }
    }
};

TEST_P(LessonDoublePress, TheExerciseOpensOnceInItsChapter) {
    const Second second = std::get<0>(GetParam());
    const int gap = std::get<1>(GetParam());
    if (second == kSwitch) UseOneKeyboardSwitch(5); // the scan walks the bar
    StartLesson(1);
    // Chapter 0 has the steps 1, 2, 3, 4 and 8 (the arrow keys stay the bar's with one
    // switch).
    for (int i = 0; i < 4; ++i)
        BarKey(SDLK_RIGHT);
    ASSERT_EQ(Where(), std::make_pair(0, 8));
    Frames(20);
    if (second == kSwitch) {
        ASSERT_TRUE(h->RunUntil([&] { return FocusOnNext(); }, 400));
    }

    QueueNext(second == kLeaveRefused ? kKey : second);
    Frames(gap);
    if (second == kLeaveRefused) {
        // Back from the question, a child who sees the board unchanged presses "next" again.
        h->PressKey(SDLK_ESCAPE, KMOD_NONE, 27);
        h->PressKey(SDLK_n, KMOD_NONE, 'n');
        QueueNext(kKey);
    } else {
        QueueNext(second);
    }
    ASSERT_TRUE(h->RunUntil([&] { return Running() != nullptr; }, 300))
        << "no exercise; the lesson stands at chapter " << Bar()->chapter << " step "
        << Bar()->step;
    EXPECT_EQ(Running()->exercise, 1);
    EXPECT_EQ(Bar()->chapter, 0);
    ASSERT_TRUE(h->RunUntil([&] { return !Running() || !Running()->topDialog; }, 3000));
    ASSERT_NE(Running(), nullptr);
    EXPECT_EQ(Running()->errors, 0);
    EXPECT_EQ(SearchRecords(), (std::vector<std::pair<uint32_t, int>>{{8, 1}}));
}

INSTANTIATE_TEST_SUITE_P(Presses, LessonDoublePress,
                         ::testing::Combine(::testing::Values(kKey, kClick, kSwitch, kLeaveRefused),
                                            ::testing::Range(0, 9)),
                         [](const ::testing::TestParamInfo<std::tuple<Second, int>>& info) {
                             return std::string(kSecondNames[std::get<0>(info.param)]) + "After" +
                                    std::to_string(std::get<1>(info.param)) + "Frames";
                         });

} // namespace
