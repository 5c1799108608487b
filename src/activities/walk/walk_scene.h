// The walk scene that may open class 1: the character greets the child, walks along a
// scrolling landscape carrying a tray of four figures, stumbles so that the figures fall and
// bounce to the ground, speaks again and hands over to the basket game. Space or the first
// switch skips it at any moment.
#pragma once

#include <SDL.h>

#include "core/context.h"

class TActor;
class TSound;

// One of the four figures that fall from the tray.
struct TFallingFigure {
    int x, y, vx, vy, spin;
};

class TWalkContext : public TContext {
  public:
    // `next` makes the context the scene hands over to (the basket game).
    explicit TWalkContext(TContext* (*next)()) : next(next) {}

    void Enter() override;
    void HandleEvent(TEvent& ev) override;
    void Idle() override;
    void Leave() override;

    // One step of the figures' fall; true when some figure changed its position.
    bool PhysicsStep();

    // --- state, public for the tests ---
    SDL_Surface* landscape = nullptr;
    SDL_Surface* frames[11] = {};
    SDL_Surface* faces[5] = {};
    SDL_Surface* scenery = nullptr;
    TSound* landing[4] = {};
    TActor* walker = nullptr;
    int frame = 10;
    int scroll = 0;
    int phase = 1;
    Uint32 stepTime = 0, mouthTime = 0, mouthDelay = 0;
    TFallingFigure fall[4] = {};

  private:
    void DrawScene(bool withTray);
    void DrawTray();
    void DrawFallen();
    void MoveMouth(int faceX);
    void Land(int figure);
    void HandOver();

    TContext* (*next)();
    bool hidPointer = false;
};
