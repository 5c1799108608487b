// The game: from the main menu's start to the return to a new main menu. Prepares what the
// activities share (game palette, game font, sound bank, access device, game log), starts the
// activity of the profile's school class as its child, and writes the log records of the start
// and of leaving.
#pragma once

#include "activities/game/game_context.h"

class TContext;

class TMeroGameContext : public TGameContext {
  public:
    void Enter() override;
    // Every record goes through the access device first; then the game context's keys and
    // commands; a yes to the leave question (logged) or command 7 ends the game.
    void HandleEvent(TEvent& ev) override;
    // Plays the sounds on: a message's second part starts once its first has ended.
    void Idle() override;
    void Leave() override;
};

// The context the game goes back to when it ends (the main menu); set by the program shell,
// which sits above the activities. Without one the game stays.
typedef TContext* (*TContextFactory)();
void SetMainMenuFactory(TContextFactory factory);

// The activity of a school class, or null for a class without one: the one the program shell
// registered for the class (the activities sit above the game flow), else the class's scene
// with the character's greeting.
TContext* CreateActivity(int schoolClass);
// Registers the activity of a school class (1 to 5); null takes the registration back.
void SetActivityFactory(int schoolClass, TContextFactory factory);
