#include "shell/startcheck.h"

int StartCheckText(const char* name, const ProfileRecord& profile) {
    if (!name || !name[0]) return 22;
    if (profile.schoolClass < 4) return 0;
    const uint8_t* topics = profile.topicFlags;
    const bool freeDrawing = profile.levelChoice != 3 && topics[2];
    if (!topics[0] && !topics[1] && !freeDrawing) return 83;
    ProfileRecord p = profile; // ExerciseFlag addresses a modifiable record
    for (int i = 0; i < 3; ++i)
        if (ExerciseFlag(p, p.schoolClass, p.levelChoice, i)) return 0;
    return 84;
}
