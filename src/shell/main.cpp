#include "core/entry.h"
#include "shell/profile_lookup.h"

int main(int argc, char** argv) {
    return MeroMain(argc, argv,
                    TStartHooks{ClearCurrentUser, LookUpCommandLineProfile, CreateFirstContext});
}
