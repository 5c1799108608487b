/*
 * Hooks the main menu and the activities of classes 1 to 5 into the game as factories, then makes
 * the context that runs them. Both entry points end in CreateGame, which checks nothing itself;
 * only the command-line one runs the start checks here.
 */
#include "shell/game_start.h"

#include "activities/basket/basket_game.h"
#include "activities/designer/designer.h"
#include "activities/game/mero_game.h"
#include "activities/lesson/lesson_context.h"
#include "activities/puzzle/puzzle_context.h"
#include "activities/walk/walk_scene.h"
#include "data/current_user.h"
#include "data/profile.h"
#include "shell/current_user.h"
#include "shell/mainmenu.h"
#include "shell/project.h"
#include "shell/startcheck.h"

namespace {

TContext* CreateMainMenu() {
    return new TMainMenuContext();
}

// Class 1: the basket game, after the walk scene when the profile asks for it.
TContext* CreateClassOne() {
    if (theProfile.walkIntro) return new TWalkContext(NewBasketGame);
    return NewBasketGame();
}

} // namespace

TContext* CreateGame() {
    SetMainMenuFactory(CreateMainMenu);
    SetActivityFactory(1, CreateClassOne);
    SetActivityFactory(2, NewLesson);
    SetActivityFactory(3, NewPuzzleGame);
    // Classes 4 and 5: the designer (perimeters, areas).
    SetActivityFactory(4, NewDesigner);
    SetActivityFactory(5, NewDesigner);
    return new TMeroGameContext();
}

TContext* CreateCommandLineGame() {
    // Clamping comes first, so that the start check and the game both see values in range.
    ClampProfile(&theProfile);
    if (!(StartCheckText(theUserName, theProfile) == TextId{0, 0})) return new TProjectContext();
    // This path builds no main dialog, whose constructor otherwise clears the flag.
    designerMode = false;
    return CreateGame();
}
