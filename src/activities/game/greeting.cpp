/*
 * Paints a still scene for a school class and speaks over it. Enter works from back to front:
 * plain fill, the class's picture, the character, then the balloon, and last the voice.
 * HandleEvent asks the leave question only where the game context leaves Escape alone.
 */
#include "activities/game/greeting.h"
#include "resources.h"
#include "sounds.h"
#include "texts.h"

#include <SDL.h>

#include "activities/game/balloon.h"
#include "activities/game/game_context.h"
#include "activities/game/game_state.h"
#include "audio/soundbank.h"
#include "core/event.h"
#include "data/packimage.h"
#include "data/strings.h"
#include "gfx/screen.h"

namespace {

constexpr int kBackgroundColour = 22;
constexpr int kCharacterX = 20, kCharacterY = 220;
constexpr int kColourKey = 24;
// The pictures the activities will draw; the pack may not hold them yet.
constexpr PackId kStandingCharacter{res::CHARACTER, 0};
constexpr PackId kGardenScene{res::BACKGROUNDS, 2};
constexpr PackId kClassroomScene{res::BACKGROUNDS, 3};

// A picture that fails to load is skipped, so whatever was painted before stays visible. The
// loaded surface is freed here once it has been put on the screen.
void DrawPicture(PackId id, int x, int y, bool keyed) {
    SDL_Surface* image = keyed ? LoadPackImageKeyed(id, kColourKey) : LoadPackImage(id);
    if (!image) return;
    theScreen->PutImage(x, y, image);
    SDL_FreeSurface(image);
}

} // namespace

void TGreetingContext::Enter() {
    if (!theScreen) return;
    theScreen->FillRectDirty(0, 0, theScreen->width - 1, theScreen->height - 1,
                             theScreen->MapColor(kBackgroundColour));
    // The scene of the class's activity, where the pack has one: the basket game's garden,
    // the lesson's classroom.
    if (schoolClass == 1) DrawPicture(kGardenScene, 0, 0, false);
    if (schoolClass == 2) DrawPicture(kClassroomScene, 0, 0, false);
    DrawPicture(kStandingCharacter, kCharacterX, kCharacterY, true);
    if (theGameFont) theScreen->SetFont(theGameFont);
    DrawBalloon(kGreetingTip[0], kGreetingTip[1], kGreetingBox[0], kGreetingBox[1], kGreetingBox[2],
                kGreetingBox[3], GetText(txt::WALK_GREETING), 0);
    PlayMessage(snd::BASKET_VOICES_WALK_HELLO);
}

void TGreetingContext::HandleEvent(TEvent& ev) {
    const auto* game = dynamic_cast<TGameContext*>(parent);
    // With escapeAllowed on, TGameContext posts this same command for Escape, and posting here as
    // well would ask twice. Under a parent that is no game context, Escape does nothing here.
    if ((ev.keyKind & kKeyPressed) && ev.keyChar == 27 && game && !game->escapeAllowed)
        PostCommand(cmLeaveQuestion);
}
