// The current user: the name typed in the main menu and the profile every activity reads.
// Program-wide state, alive for the whole run.
#pragma once

#include "data/profile.h"

constexpr int kNameLength = 20; // characters of a user name

// The current user's name: at most 20 characters, the last byte always zero. An empty
// first byte means no name.
extern char theUserName[kNameLength + 1];
// The current profile; a run starts from the default profile, never from zeros, so that a
// first user can put figures down and hear the sounds.
extern ProfileRecord theProfile;
// Set by the designer button: the game starts the designer's demonstration without the
// start checks and without recording. Cleared whenever a main menu dialog is built.
extern bool designerMode;

// Empties the name and gives back the default profile.
void ResetCurrentUser();
