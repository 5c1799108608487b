/*
 * Turns the command line into a profile name, builds the application around its first context and
 * runs the main loop to its end.
 */
#include "core/entry.h"

#include <cstring>

#include "base/fatal.h"
#include "core/app.h"

void JoinArguments(int argc, char** argv, char* out, int outSize) {
    if (outSize <= 0) return;
    out[0] = '\0';
    int used = 0;
    for (int i = 1; i < argc; ++i) {
        const char* word = argv[i];
        // The last byte is kept for the terminator: with outSize 4, "ab" and "cd" become "ab" plus
        // the blank.
        if (i > 1 && used + 1 < outSize) out[used++] = ' ';
        for (; *word && used + 1 < outSize; ++word)
            out[used++] = *word;
    }
    out[used] = '\0';
}

int MeroMain(int argc, char** argv, const TStartHooks& hooks) {
    hooks.clearUser();
    bool profileGiven = false;
    if (argc > 1) {
        char name[1024];
        JoinArguments(argc, argv, name, sizeof name);
        // The lookup happens before any window opens, so the error shows first.
        if (!hooks.lookUpProfile(name)) FatalError("Non esiste il profilo di ", name);
        profileGiven = true;
    }

    // The pointer is not stored here; the next line needs theApp to be set by then.
    new TApp("MERIDANE", "resource.bin", "meridane.str");
    theApp->SetChild(hooks.firstContext(profileGiven));
    Run(theApp);
    delete theApp;
    theApp = nullptr;
    return 0;
}
