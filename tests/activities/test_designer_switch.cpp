// The designer played by a child with one switch (the space bar) and automatic scanning: the
// pointer mode steers the pointer to the ruler and to two corners of the figure, the answer
// field opens the keypad, whose keys the scan lights one after the other, and the pointer
// presses the check button. Also: the character's talking lasts as long as its message, even
// when the tools' sounds play meanwhile.
#include "designer_fixture.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "access/access_device.h"
#include "activities/designer/designer.h"
#include "audio/mixer.h"
#include "audio/soundbank.h"
#include "core/event.h"
#include "geometry/answer_input.h"
#include "geometry/lesson_area.h"
#include "geometry/tastierino.h"
#include "gui/button.h"

namespace {

class DesignerSwitchTest : public DesignerGameTest {
  protected:
    // Exercises (and the lessons when asked), one exercise.
    void Start(int schoolClass, bool lessons = false) {
        StartDesigner(schoolClass, lessons, true, false, 10);
    }
};

// --- one switch -----------------------------------------------------------------------------

class OneSwitch : public DesignerSwitchTest {
  protected:
    void SetUp() override {
        DesignerSwitchTest::SetUp();
        UseOneKeyboardSwitch(10); // a scan step every second
        UseSwitchPointer();
    }
    bool Click(TView* v) { return SwitchClick(v); }
    TTextButton* KeypadKey(char c) {
        auto* k = dynamic_cast<TTastierino*>(Top());
        if (!k || !k->children) return nullptr;
        for (TElement* e = k->children->First(); e; e = e->next)
            if (auto* b = dynamic_cast<TTextButton*>(static_cast<TView*>(e)))
                if (b->caption.c_str()[0] == c && b->caption.c_str()[1] == 0) return b;
        return nullptr;
    }
    // Waits for the keypad's scan to light the view, presses the switch.
    bool Select(const std::function<TView*()>& wanted) {
        if (!h->RunUntil([&] { return Top() && wanted() && Top()->current == wanted(); }, 3000))
            return false;
        PressSwitch();
        return true;
    }
};

TEST_F(OneSwitch, AnExerciseIsMeasuredAnsweredAndCheckedWithTheSwitchAlone) {
    h->MoveMouse(320, 240);
    Start(4);
    TDesignerDialog* d = Dialog();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(pointerMode) << "the exercises steer the pointer with the switch";
    ASSERT_TRUE(Quiet());
    TLessonArea* area = d->drawingArea;
    ASSERT_GE(area->points.count, 3);

    // The ruler, then the first side's two ends.
    ASSERT_TRUE(Click(d->toolButtons[0]));
    Frames(4);
    EXPECT_EQ(designerState.currentTool, kToolRuler);
    TSegmento* side = area->SegmentAt(0);
    ASSERT_NE(side, nullptr);
    ASSERT_TRUE(SwitchClickAt(side->a->x, side->a->y));
    EXPECT_EQ(area->firstPick, side->a);
    ASSERT_TRUE(SwitchClickAt(side->b->x, side->b->y));
    EXPECT_GT(side->lengthTenths, 0) << "the ruler measured the side";

    // The answer field opens the keypad; the scan lights its keys and the switch types.
    ASSERT_TRUE(Click(d->answerInput));
    Frames(4);
    ASSERT_NE(dynamic_cast<TTastierino*>(Top()), nullptr) << "the keypad of a switch user";
    const std::string answer = Answer(area->Perimeter());
    for (char c : answer)
        ASSERT_TRUE(Select([&] { return static_cast<TView*>(KeypadKey(c)); })) << c;
    EXPECT_EQ(std::string(d->answerText), answer);
    ASSERT_TRUE(Select([&] {
        auto* k = dynamic_cast<TTastierino*>(Top());
        return k ? static_cast<TView*>(k->closeButton) : nullptr;
    }));
    Frames(4);
    ASSERT_EQ(Top(), d);
    EXPECT_TRUE(pointerMode) << "the pointer mode comes back when the keypad closes";

    // The check button, reached with the pointer.
    ASSERT_TRUE(Quiet());
    ASSERT_TRUE(Click(d->checkButton));
    Frames(4);
    EXPECT_EQ(d->lastSaid, 200);
    const std::vector<uint32_t> types = LoggedTypes();
    EXPECT_NE(std::find(types.begin(), types.end(), 17u), types.end());
    // One exercise a section, nothing after it: the game ends once the praise is said.
    EXPECT_TRUE(h->RunUntil([this] { return InMainMenu(); }, 6000));
}

// The lessons' bar, too, is reached with the pointer: its "next" button steps the lesson on.
TEST_F(OneSwitch, TheLessonBarIsPressedWithThePointer) {
    h->MoveMouse(320, 240);
    Start(4, true);
    TDesignerDialog* d = Dialog();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(designerState.lessonMode);
    ASSERT_TRUE(pointerMode) << "a switch user has no other way to the bar";
    ASSERT_EQ(d->step, 1);
    ASSERT_TRUE(Click(d->lessonButtons[3]));
    Frames(6);
    EXPECT_EQ(d->step, 2);
    EXPECT_EQ(d->lastSaid, 1001);
}

// A click in the answer field opens the keypad only for a child who uses an access device;
// with the mouse and the keyboard the field types by itself.
TEST_F(DesignerSwitchTest, TheKeypadOpensOnlyWithAnAccessDevice) {
    for (int device : {0, 1}) {
        theProfile.deviceSettings.deviceOn = uint8_t(device);
        theProfile.deviceSettings.deviceKind = 1;
        theProfile.deviceSettings.switchCount = 1;
        Start(4);
        TDesignerDialog* d = Dialog();
        ASSERT_NE(d, nullptr);
        ASSERT_TRUE(Quiet());
        TAnswerInput* field = d->answerInput;
        h->Click((field->x1 + field->x2) / 2, (field->y1 + field->y2) / 2);
        Frames(6);
        EXPECT_EQ(dynamic_cast<TTastierino*>(Top()) != nullptr, device == 1) << device;
        if (Top() != d) {
            h->PressKey(SDLK_ESCAPE, KMOD_NONE, 27);
            Frames(6);
        }
        LeaveDesigner();
        ASSERT_TRUE(InMainMenu());
    }
}

// --- talking and the tools' sounds ------------------------------------------------------------

// The character talks for as long as its message lasts. A tool's sound played meanwhile (the
// ruler's click on a corner), after an earlier one has played, must neither end the talking
// when it ends nor wipe the message's time. The voices are off and the effects on, so that
// the two kinds are counted apart; once with the mixer open (the effect heard), once closed
// (everything counted by the program clock).
TEST_F(DesignerSwitchTest, TalkingLastsAsLongAsTheMessageWhateverEffectsPlay) {
    h->SetMsPerFrame(10);
    theProfile.soundEffects = 1;
    for (bool mixerOpen : {true, false}) {
        SCOPED_TRACE(mixerOpen ? "mixer open" : "mixer closed");
        if (!mixerOpen) CloseAudio();
        Start(4);
        TDesignerDialog* d = Dialog();
        ASSERT_NE(d, nullptr);
        ASSERT_TRUE(Quiet());
        TLessonArea* area = d->drawingArea;
        h->PressKey(SDLK_r, KMOD_NONE, 'r'); // the ruler
        Frames(4);
        ASSERT_EQ(designerState.currentTool, kToolRuler);
        TPunto* a = area->PointAt(0);
        TPunto* b = area->PointAt(1);
        // A first effect plays, and ends, before the message starts.
        h->Click(a->x, a->y);
        Frames(4);
        ASSERT_TRUE(h->RunUntil([] { return !IsSoundPlaying(); }, 1000));
        // The empty answer's message (the check button: the ruler's has the focus), then a
        // click with the ruler while it is being said.
        TView* check = d->checkButton;
        h->Click((check->x1 + check->x2) / 2, (check->y1 + check->y2) / 2);
        Frames(3);
        ASSERT_EQ(d->lastSaid, 202);
        ASSERT_TRUE(d->talking);
        const Uint32 started = MeroHarness::Ticks();
        h->Click(b->x, b->y);
        Frames(4);
        ASSERT_TRUE(Quiet());
        // Any spoken sentence lasts more than a second; the click's sound a tenth of one.
        EXPECT_GE(MeroHarness::Ticks() - started, 1000u) << "the talking ended with the effect";
        LeaveDesigner();
        ASSERT_TRUE(InMainMenu());
    }
}

} // namespace
