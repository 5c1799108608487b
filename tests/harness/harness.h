// Runs the real application headless and drives it as a user would: keys, mouse buttons
// and pointer motion go in through the same paths as real input, the program clock is the
// test's to advance, and the real main loop runs frame by frame.
#pragma once
#include <SDL.h>

#include <functional>
#include <string>

#include "core/app.h"
#include "core/event.h"

// Sets SDL_VIDEODRIVER=dummy and SDL_AUDIODRIVER=dummy (both, explicitly) and stops the
// fatal-error box from waiting for a click. Every test that starts SDL calls it first.
void UseHeadlessDrivers();

class MeroHarness {
  public:
    // Starts the real application in a program folder of the test process's own (links to
    // the shipped files of the build's game/ folder) with the clock under the test's control.
    MeroHarness();
    ~MeroHarness();

    TApp* app() { return app_; }

    // Installs the first context under the application (as the entry point does).
    void SetFirstContext(TContext* context);

    // Runs frames of the real main loop. Each frame advances the clock by msPerFrame.
    // Returns false when the loop ended (quit) before the count was reached.
    bool RunFrames(int count);
    // Runs until cond() is true or maxFrames passed; returns whether cond() became true.
    bool RunUntil(const std::function<bool()>& cond, int maxFrames = 1000);
    // Whether the main loop has ended (quit command).
    bool Ended() const { return ended_; }
    // The record of the last frame.
    const TEvent& LastEvent() const { return ev_; }

    // The program clock.
    static void AdvanceClock(Uint32 ms);
    static Uint32 Ticks();
    // The rest the main loop chose after the last frame (the harness itself rests 1 ms).
    static Uint32 LastRestMs();
    void SetMsPerFrame(Uint32 ms) { msPerFrame_ = ms; }

    // Input, queued for the coming frames in order.
    void KeyDown(SDLKey sym, int mods = KMOD_NONE, Uint16 unicode = 0);
    void KeyUp(SDLKey sym, int mods = KMOD_NONE, Uint16 unicode = 0);
    void PressKey(SDLKey sym, int mods = KMOD_NONE, Uint16 unicode = 0);
    void MouseDown(int button = SDL_BUTTON_LEFT);
    void MouseUp(int button = SDL_BUTTON_LEFT);
    void Click(int x, int y, int button = SDL_BUTTON_LEFT);
    // Pointer motion goes through the event filter's own function, as SDL would call it.
    void MoveMouse(int x, int y);
    void CloseWindow();

    // Called at the start of every frame, also inside nested modal loops.
    void OnFrame(std::function<void()> hook) { onFrame_ = std::move(hook); }

  private:
    static void FrameHookThunk(void* self);
    TApp* app_ = nullptr;
    TEvent ev_{};
    bool ended_ = false;
    Uint32 msPerFrame_ = 1;
    std::function<void()> onFrame_;
    std::string oldCwd_;
};
