// The checks the main menu runs before a game starts.
#pragma once

#include "data/content_id.h"
#include "data/profile.h"

// The text that explains why the game may not start, or {0, 0} when it may: no name; for
// classes 4 and 5, no designer section chosen (free drawing counts only below level 3, where
// it is offered) and no figure of the level chosen.
TextId StartCheckText(const char* name, const ProfileRecord& profile);
