// The main menu: the name, the school class and what to work on, the function buttons, and
// the start of the game.
#pragma once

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
    // Start (command 14) that passed the checks replaces the menu by the game.
    void HandleEvent(TEvent& ev) override;
    // Saves the last user: whenever the menu is left, for a game or at the end.
    void Leave() override;

    TMainDialog* mainDialog = nullptr;
};

// The game that a start from the main menu runs (CreateGame unless a test sets another).
// Without one a start saves the last user and the main menu stays.
typedef TContext* (*TGameFactory)();
void SetGameFactory(TGameFactory factory);
