// The game's frame around every activity: Escape asks whether to leave, the Pause key pauses,
// Ctrl+P prints the screen. Pause and the leave question run modally on the application, so
// the activity gets no event meanwhile and the program clock and the sounds stand still.
#pragma once

#include "core/commands.h"
#include "gui/dialog.h"
#include "gui/menucontext.h"

class TFont;
struct SDL_Surface;

class TGameContext : public TMenuContext {
  public:
    // Exit command 0: a game never ends by itself.
    TGameContext() : TMenuContext(0) {}
    // Stops every sound before the menu context goes.
    ~TGameContext() override;

    // The menu context's handling, then: Escape posts the leave question (when allowed), the
    // Pause key posts the pause (when allowed); command 8 prints, 41 pauses, 5 asks.
    void HandleEvent(TEvent& ev) override;

    bool escapeAllowed = true;
    bool pauseAllowed = true;
    bool leaveAnswer = false; // set by a yes to the leave question
};

// Prints the screen through the utility library, titled with the program's print title.
void PrintScreen();
// Runs the pause, then the leave question (answer into *answer), modally.
void RunPause();
void RunLeaveQuestion(bool* answer);

// The pause's dialog: one button in the bottom-right corner; the game stays visible around it.
class TPauseDialog : public TDialog {
  public:
    TPauseDialog();
    void DrawBackground() override {}
};

// What the pause and the leave question save while they run and put back after: the screen's
// font and alignment and the pointer image.
class TGameModalContext : public TMenuContext {
  public:
    explicit TGameModalContext(bool pausesMusic) : TMenuContext(6), pausesMusic(pausesMusic) {}
    // Shows the pointer, stops the clock and the sounds, saves the look, selects the default
    // pointer image.
    void Enter() override;
    // Puts everything back in reverse order; hides the pointer again when it was hidden.
    void Leave() override;
    // The game's access device works here too (the modal loop bypasses the game context):
    // each record is translated before the dialog sees it, so a switch answers the question.
    void HandleEvent(TEvent& ev) override;

    bool pausesMusic;
    TFont* savedFont = nullptr;
    int savedAlignH = 0, savedAlignV = 0;
    SDL_Surface* savedPointerImage = nullptr;
};

class TPauseContext : public TGameModalContext {
  public:
    TPauseContext() : TGameModalContext(true) {}
    void Enter() override;
};

class TWantExitContext : public TGameModalContext {
  public:
    explicit TWantExitContext(bool* answer) : TGameModalContext(false), answer(answer) {}
    void Enter() override;

    bool* answer;
};
