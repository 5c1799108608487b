/*
 * Decides whether a game may start by testing the name, then, from class 4 up, the sections and
 * the figures; the first thing missing picks the text.
 */
#include "shell/startcheck.h"

#include "texts.h"

TextId StartCheckText(const char* name, const ProfileRecord& profile) {
    if (!name || !name[0]) return txt::MENU_NAME_MISSING;
    if (profile.schoolClass < 4) return TextId{0, 0};
    const uint8_t* topics = profile.topicFlags;
    // At levelChoice 3 topics[2] does not count, so having it as the only flag gives
    // MENU_TOPIC_MISSING.
    const bool freeDrawing = profile.levelChoice != 3 && topics[2];
    if (!topics[0] && !topics[1] && !freeDrawing) return txt::MENU_TOPIC_MISSING;
    ProfileRecord p = profile; // ExerciseFlag addresses a modifiable record
    for (int i = 0; i < 3; ++i)
        if (ExerciseFlag(p, p.schoolClass, p.levelChoice, i)) return TextId{0, 0};
    return txt::MENU_FIGURE_MISSING;
}
