// The main menu: the name, the school class and what to work on, the function buttons, and
// the start of the game.
#pragma once

#include "platform/replacefile.h"

#include "shell/menu.h"

class TContext;
class TButton;
class TCustomSelector;
class TInputLine;

class TMainDialog : public TMenu {
  public:
    explicit TMainDialog(const TRect& frame);

    // The dialog's face; below class 4, bright figures where the sections and figures of
    // the designer would be.
    void DrawBackground() override;
    void HandleEvent(TEvent& ev) override;
    // Keeps the dialog in step with the class and level: which groups are shown, whether
    // free drawing and the designer button are offered, which figures are listed.
    void Idle() override;

    // Replaces the exercise group by one for level p (in the same place of the focus order).
    void RebuildExerciseGroup(int p);

    TInputLine* nameLine = nullptr;
    TCustomSelector* classGroup = nullptr;
    TCustomSelector* classTwoGroup = nullptr;
    TCustomSelector* levelGroup = nullptr;
    TCustomSelector* topicGroup = nullptr;
    TCustomSelector* exerciseGroup = nullptr;
    TButton* designerButton = nullptr;
    TButton* firstButton = nullptr; // help: the exercise group stands in front of it
    int lastClass = 0;
    int lastLevel = 0;
    bool quitAnswer = false;

  private:
    // Shows and enables what the current class offers. Draws nothing.
    void ApplyClass();
};

class TMainMenuContext : public TDidaMenuContext {
  public:
    // Loads the last user, then opens the main dialog.
    void Enter() override;
    // Start (command 14) that passed the checks saves the last user and replaces the menu
    // by the game. When the save fails, a message says so first, and the game starts once
    // it is closed.
    void HandleEvent(TEvent& ev) override;
    // Saves the last user when the menu is left otherwise (at the end of the program).
    void Leave() override;

    TMainDialog* mainDialog = nullptr;

  private:
    // Replaces the menu by the game (the last user already saved); without a game the menu
    // stays.
    void StartGame();

    bool startPending_ = false; // a start waits for the save-failure message to close
    bool savedForStart_ = false;
};

// The message of a failed last-user save: the two lines a message dialog shows.
void LastUserSaveMessage(platform::FileError error, const char** line1, const char** line2);

// The game that a start from the main menu runs (CreateGame unless a test sets another).
// Without one a start saves the last user and the main menu stays.
typedef TContext* (*TGameFactory)();
void SetGameFactory(TGameFactory factory);
