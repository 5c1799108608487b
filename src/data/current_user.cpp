/*
 * Holds the user's name, profile and designer flag, and returns all three to their starting
 * values.
 */
#include "data/current_user.h"

#include <cstring>

char theUserName[kNameLength + 1] = {};
ProfileRecord theProfile = DefaultProfile();
bool designerMode = false;

void ResetCurrentUser() {
    std::memset(theUserName, 0, sizeof theUserName);
    theProfile = DefaultProfile();
    designerMode = false;
}
