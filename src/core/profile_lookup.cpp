#include "core/profile_lookup.h"

#include "core/context.h"
#include "shell/project.h"

// The user archive and the screens are not part of the program yet: no name is known, and
// the first context is an empty one that only lets the application handle its keys.
void ClearCurrentUser() {}

bool LookUpCommandLineProfile(const char* name) {
    (void)name;
    return false;
}

TContext* CreateFirstContext(bool profileGiven) {
    // Without a name on the command line the run starts at the title screen; the game of a
    // named user is not part of the program yet.
    if (!profileGiven) return new TProjectContext();
    return new TContext();
}
