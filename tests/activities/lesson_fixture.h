// The lesson of class 2 run by the real game: the lesson of the profile's half, its control
// bar, the exercise it runs, and a stand-in designer that opens it for one chapter.
#pragma once
#include "search_fixture.h"

#include "activities/lesson/lesson_chapters.h"
#include "activities/lesson/lesson_context.h"
#include "activities/lesson/lesson_dialog.h"

// Stands in for the designer: opens the lesson for one chapter and notes its end.
class TLessonHost : public TContext {
  public:
    explicit TLessonHost(int mode) : mode(mode) {}
    void Enter() override { SetChild(new TDemoContext(mode)); }
    void HandleEvent(TEvent& ev) override {
        if (ev.command == cmLessonToDesigner) ended = true;
    }
    int mode;
    bool ended = false;
};

class LessonTest : public SearchTest {
  protected:
    void StartLesson(int half) {
        theProfile.classTwoChoice = half;
        SetMainMenuFactory([]() -> TContext* { return new TMainMenuContext(); });
        SetActivityFactory(2, NewLesson);
        h->SetFirstContext(new TMeroGameContext());
        Frames();
        ASSERT_NE(Lesson(), nullptr);
    }
    TDemoContext* Lesson() { return Game() ? dynamic_cast<TDemoContext*>(Game()->child) : nullptr; }
    TDialogControlloDemo* Bar() { return Lesson() ? Lesson()->control : nullptr; }
    TSearchContext* Running() {
        return Lesson() ? dynamic_cast<TSearchContext*>(Lesson()->child) : nullptr;
    }
    // A key of the control bar, then the frames of the redraw.
    void BarKey(SDLKey key, Uint16 unicode = 0) {
        h->PressKey(key, KMOD_NONE, unicode);
        Frames(4);
    }
    // A button of the bar pressed with the mouse: 0 previous chapter ... 5 explanation.
    void BarButton(int i) {
        h->Click(20 + 40 * i + 15, 35);
        Frames(4);
    }
    std::pair<int, int> Where() { return {Bar()->chapter, Bar()->step}; }
    // Right until the exercise starts (or the frames run out).
    bool ForwardToRunning() {
        for (int i = 0; i < 12 && !Running(); ++i)
            BarKey(SDLK_RIGHT);
        return h->RunUntil([&] { return Running() && !Running()->topDialog; }, 2000);
    }
};
