#include "activities/game/mero_game.h"
#include "resources.h"
#include "texts.h"

#include <cstring>

#include "access/access_device.h"
#include "activities/game/access_link.h"
#include "activities/game/game_state.h"
#include "activities/game/greeting.h"
#include "activities/game/log_format.h"
#include "audio/mixer.h"
#include "audio/soundbank.h"
#include "base/fatal.h"
#include "core/app.h"
#include "core/clock.h"
#include "core/event.h"
#include "data/current_user.h"
#include "data/joinfile.h"
#include "data/packimage.h"
#include "data/profile.h"
#include "data/strings.h"
#include "data/users.h"
#include "gfx/font.h"
#include "gfx/screen.h"

namespace {

TContextFactory mainMenuFactory = nullptr;
TContextFactory activityFactories[6] = {};

// The archive object of the game; the user's record is brought up to date and the log follows
// the user, unless the results are not to be kept (or the designer is only being shown).
void OpenGameArchive() {
    theGameArchive = NewGameArchive();
    if (theProfile.saveResults && !designerMode) {
        theGameArchive->loggingOn = true;
        unsigned char bytes[kProfileSize];
        ProfileToBytes(theProfile, bytes);
        if (!theGameArchive->FindProfile(theUserName))
            theGameArchive->AddUser(theUserName, bytes);
        else
            theGameArchive->UpdateProfile(theUserName, bytes);
        theGameArchive->SelectUser(theUserName);
        theGameArchive->Save();
    } else {
        theGameArchive->loggingOn = false;
    }
}

void LogGameStart() {
    AppendGameLog(kLogDate, DateString(), 11);
    AppendGameLog(kLogTime, TimeString(), 9);
    unsigned char bytes[kProfileSize];
    ProfileToBytes(theProfile, bytes);
    AppendGameLog(kLogProfile, bytes, int(kProfileSize));
}

void LoadGameFont() {
    theGameFont = LoadPackFont(res::FONTS_GAME);
    if (!theGameFont) FatalError(GetText(txt::FAIL_FONT), "Game Comic Font");
}

void ReleaseGameFont() {
    if (!theGameFont) return;
    const void* bytes = theGameFont->data;
    // An activity may have left the game font current: the screen goes back to the default.
    if (theScreen && theScreen->font == theGameFont) theScreen->SetFont(theDefaultFont);
    FreeFont(theGameFont);
    theGameFont = nullptr;
    if (theResources) theResources->ReleaseData(bytes);
}

} // namespace

void SetMainMenuFactory(TContextFactory factory) {
    mainMenuFactory = factory;
}

void SetActivityFactory(int schoolClass, TContextFactory factory) {
    if (schoolClass >= 1 && schoolClass <= 5) activityFactories[schoolClass] = factory;
}

TContext* CreateActivity(int schoolClass) {
    if (schoolClass < 1 || schoolClass > 5) return nullptr;
    if (activityFactories[schoolClass]) return activityFactories[schoolClass]();
    // A class whose activity is not registered shows its scene and the greeting.
    return new TGreetingContext(schoolClass);
}

void TMeroGameContext::Enter() {
    LoadPalette(PackId{res::BACKGROUNDS, 0}); // the game palette
    if (theProfile.deviceSettings.deviceOn) StartGameAccessDevice(theProfile.deviceSettings);
    OpenGameArchive();
    LogGameStart();
    LoadGameFont();
    OpenSoundBank();
    SetSoundProfile(&theProfile);
    // The designer (classes 4 and 5) handles Escape itself, except in its demonstration.
    const bool designer = theProfile.schoolClass == 4 || theProfile.schoolClass == 5;
    escapeAllowed = designer ? designerMode : true;
    leaveAnswer = false;
    SetChild(CreateActivity(theProfile.schoolClass));
}

void TMeroGameContext::HandleEvent(TEvent& ev) {
    TranslateGameEvent(ev);
    if (TakeGameAccessDeviceLost()) OpenDialog(MakeDeviceLostNotice(Scale(320), Scale(240)));
    TGameContext::HandleEvent(ev);
    if (leaveAnswer || ev.command == cmMainMenu) {
        if (leaveAnswer) AppendGameLog(kLogLeft, nullptr, 0);
        if (mainMenuFactory) {
            if (TContext* menu = mainMenuFactory()) {
                ReplaceWith(menu); // leaves and deletes this
                return;
            }
        }
        leaveAnswer = false;
        return;
    }
    if ((ev.keyKind & kKeyPressed) && ev.keySym == SDLK_p && (ev.keyMods & KMOD_CTRL))
        PostCommand(cmPrintScreen);
}

void TMeroGameContext::Idle() {
    UpdateSounds();
    TGameContext::Idle();
}

void TMeroGameContext::Leave() {
    CloseSoundBank();
    SetSoundProfile(nullptr);
    ReleaseGameFont();
    delete theGameArchive;
    theGameArchive = nullptr;
    StopGameAccessDevice();
}
