// The checks the main menu runs before a game starts.
#pragma once

#include "data/profile.h"

// The index of the section-4 text that explains why the game may not start, or 0 when it
// may: 22 no name; for classes 4 and 5, 83 no designer section chosen (free drawing counts
// only below level 3, where it is offered) and 84 no figure of the level chosen.
int StartCheckText(const char* name, const ProfileRecord& profile);
