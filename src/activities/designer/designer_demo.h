// What the designer's demonstration shares with the rest of the designer: the length of its
// script, and the timer with which it keeps the glossary and the calculator open for a while.
#pragma once

#include <SDL.h>

// Steps of the demonstration's script.
constexpr int kDemoSteps = 79;

// When not 0, the designer's context closes the dialog on top of the designer 2000 ms later
// (the demonstration sets it as it opens the glossary and the calculator).
extern Uint32 messageTimer;

// Whether the time of messageTimer has run out; clears it when it has.
bool DemoDialogTimeUp();

// Takes the child's mouse, keys and switches out of the event record.
struct TEvent;
void IgnoreChildInput(TEvent& ev);
