// The stand-in of a class whose activity is not built yet: its scene, the character and the
// character's greeting, spoken. Escape and the leave question end it like any game.
#pragma once

#include "core/context.h"

class TGreetingContext : public TContext {
  public:
    explicit TGreetingContext(int schoolClass) : schoolClass(schoolClass) {}

    // Draws the scene and the balloon and speaks the greeting.
    void Enter() override;
    // In the classes whose activity handles Escape itself (the designer), Escape asks here.
    void HandleEvent(TEvent& ev) override;

    int schoolClass;
};

// Where the stand-in draws: the balloon box and the tip of its tail.
constexpr int kGreetingBox[4] = {40, 40, 600, 200};
constexpr int kGreetingTip[2] = {100, 228};
