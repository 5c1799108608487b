#include "shell/game_start.h"

#include "activities/game/mero_game.h"
#include "shell/current_user.h"
#include "shell/mainmenu.h"
#include "shell/project.h"
#include "shell/startcheck.h"

namespace {

TContext* CreateMainMenu() {
    return new TMainMenuContext();
}

} // namespace

TContext* CreateGame() {
    SetMainMenuFactory(CreateMainMenu);
    return new TMeroGameContext();
}

TContext* CreateCommandLineGame() {
    ClampProfile(&theProfile);
    if (!(StartCheckText(theUserName, theProfile) == TextId{0, 0})) return new TProjectContext();
    designerMode = false;
    return CreateGame();
}
