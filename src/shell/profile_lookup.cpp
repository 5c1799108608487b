#include "shell/profile_lookup.h"

#include <string>

#include "core/context.h"
#include "data/folders.h"
#include "data/users.h"
#include "shell/current_user.h"
#include "shell/game_start.h"
#include "shell/project.h"

namespace {

// Desktop launchers and terminals hand names over in UTF-8, while stored names are Latin-1.
// A valid UTF-8 text whose characters all fit Latin-1 is converted; anything else stays as
// it is (it may already be Latin-1).
std::string NameToLatin1(const char* name) {
    std::string out;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(name); *p;) {
        if (*p < 0x80) {
            out += char(*p++);
        } else if ((*p == 0xC2 || *p == 0xC3) && (p[1] & 0xC0) == 0x80) {
            out += char(((*p & 0x1F) << 6) | (p[1] & 0x3F));
            p += 2;
        } else {
            return name;
        }
    }
    return out;
}

} // namespace

void ClearCurrentUser() {
    ResetCurrentUser();
}

bool LookUpCommandLineProfile(const char* name) {
    // The lookup runs before the application object exists, so the data folder is chosen
    // here, exactly as the start-up will choose it again.
    SetUpDataFolder("MERIDANE");
    std::string latin1 = NameToLatin1(name);
    // The stored profile comes back clamped to its ranges, so a damaged record cannot
    // start a game with impossible settings.
    return LoadUserProfile(latin1.c_str(), theUserName, &theProfile);
}

TContext* CreateFirstContext(bool profileGiven) {
    if (profileGiven) return CreateCommandLineGame();
    return new TProjectContext();
}
