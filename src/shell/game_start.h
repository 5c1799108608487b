// The ways into a game: the main menu's start, and a user named on the command line.
#pragma once

class TContext;

// The game for the current user and profile; when it ends it goes back to a new main menu.
TContext* CreateGame();
// The game of the user the command line named, after the same checks as the main menu's
// start; a profile that may not start (no name, a designer class without a section or
// figure) starts at the title screen instead.
TContext* CreateCommandLineGame();
