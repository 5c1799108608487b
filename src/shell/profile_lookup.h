// The current user as the command line names it, and the first context of the run.
#pragma once

class TContext;

// Empties the current user's name.
void ClearCurrentUser();
// Looks a user up in the user archive; on success that user becomes the current user
// with the stored profile.
bool LookUpCommandLineProfile(const char* name);
// The title screen, or the game of the user named on the command line.
TContext* CreateFirstContext(bool profileGiven);
