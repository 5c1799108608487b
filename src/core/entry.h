// The program's entry point, callable from tests.
#pragma once

// Joins the command-line arguments (from the first) with single blanks: a profile name
// may contain blanks that the shell split.
void JoinArguments(int argc, char** argv, char* out, int outSize);

class TContext;

// What the program shell above the core provides to the entry point: the user state is
// cleared, a name from the command line is looked up, and the first context is made.
struct TStartHooks {
    void (*clearUser)();
    bool (*lookUpProfile)(const char* name); // false: no such user
    TContext* (*firstContext)(bool profileGiven);
};

int MeroMain(int argc, char** argv, const TStartHooks& hooks);
