// The current user lives in the data layer, so that the game flow below the shell can read
// it; this header stays for the shell's own files.
#pragma once
#include "data/current_user.h"
