#include "activities/game/greeting.h"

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
constexpr int kPictures = 11; // scenes: 11:2 basket game, 11:3 classroom
constexpr int kCharacter = 9; // 9:0 the standing character
constexpr int kCharacterX = 20, kCharacterY = 220;
constexpr int kColourKey = 24;

// The scene of the class's activity, when the pack has it.
int SceneOffset(int schoolClass) {
    switch (schoolClass) {
    case 1:
        return 2;
    case 2:
        return 3;
    default:
        return -1;
    }
}

void DrawPicture(int bookmark, int offset, int x, int y, bool keyed) {
    SDL_Surface* image =
        keyed ? LoadPackImageKeyed(bookmark, offset, kColourKey) : LoadPackImage(bookmark, offset);
    if (!image) return;
    theScreen->PutImage(x, y, image);
    SDL_FreeSurface(image);
}

} // namespace

void TGreetingContext::Enter() {
    if (!theScreen) return;
    theScreen->FillRectDirty(0, 0, theScreen->width - 1, theScreen->height - 1,
                             theScreen->MapColor(kBackgroundColour));
    const int scene = SceneOffset(schoolClass);
    if (scene >= 0) DrawPicture(kPictures, scene, 0, 0, false);
    DrawPicture(kCharacter, 0, kCharacterX, kCharacterY, true);
    if (theGameFont) theScreen->SetFont(theGameFont);
    DrawBalloon(kGreetingTip[0], kGreetingTip[1], kGreetingBox[0], kGreetingBox[1], kGreetingBox[2],
                kGreetingBox[3], GetText(10, 1), 0);
    PlayMessage(kSoundsWalkBasket, 0);
}

void TGreetingContext::HandleEvent(TEvent& ev) {
    const auto* game = dynamic_cast<TGameContext*>(parent);
    if ((ev.keyKind & kKeyPressed) && ev.keyChar == 27 && game && !game->escapeAllowed)
        PostCommand(cmLeaveQuestion);
}
