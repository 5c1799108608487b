// The lesson of class 2: a guide beside a blackboard explains the plane figures chapter by
// chapter; chapters that end with a search exercise run it, and a failed exercise sends the
// child back to the start of the chapter.
#pragma once

#include <vector>

#include "gui/menucontext.h"

class TDialogControlloDemo;

class TDemoContext : public TMenuContext {
  public:
    // mode 0: the whole lesson; m > 0: chapter m - 1 alone, without exercises.
    explicit TDemoContext(int mode) : TMenuContext(0), mode(mode) {}

    void Enter() override;
    // While an exercise runs it has every event; the lesson answers only its end.
    void HandleEvent(TEvent& ev) override;
    void Idle() override;

    int mode;
    std::vector<int> voices;
    TDialogControlloDemo* control = nullptr;
};

// The lesson of class 2 as the game starts it.
TContext* NewLesson();
