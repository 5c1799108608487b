// The program's entry point, callable from tests.
#pragma once

// Joins the command-line arguments (from the first) with single blanks: a profile name
// may contain blanks that the shell split.
void JoinArguments(int argc, char** argv, char* out, int outSize);

int MeroMain(int argc, char** argv);
