/*
 * Runs the walk as a state machine that Idle advances through its phases: greeting, talking,
 * walking, falling, talking again. Enter loads the images and sounds and must run first; Leave
 * frees them. While the tray is carried, each DrawTray also stores the figures' screen positions
 * in fall, and PhysicsStep and DrawFallen go on from the last ones stored. The talking phases end
 * when the mixer reports silence, the walk ends at its scroll limit, and the fall ends on a step
 * that moves nothing.
 */
#include "activities/walk/walk_scene.h"
#include "resources.h"
#include "sounds.h"
#include "texts.h"

#include <cmath>

#include "activities/game/balloon.h"
#include "activities/game/game_state.h"
#include "audio/mixer.h"
#include "audio/sound.h"
#include "audio/soundbank.h"
#include "core/clock.h"
#include "core/event.h"
#include "data/current_user.h"
#include "data/packimage.h"
#include "data/profile.h"
#include "data/strings.h"
#include "gfx/actor.h"
#include "gfx/screen.h"

namespace {

constexpr Uint32 kKey = 24;
constexpr int kWalkerX = 0, kWalkerY = 230;
// Pixels scrolled on entering each walk frame; one cycle of eleven frames adds up to 77.
constexpr int kStep[11] = {9, 18, 4, 5, 9, 0, 10, 10, 9, 2, 1};
constexpr int kHand1X[11] = {164, 159, 158, 160, 161, 163, 161, 159, 158, 160, 162};
constexpr int kHand1Y[11] = {120, 122, 127, 127, 122, 120, 120, 122, 125, 122, 119};
constexpr int kHand2X[11] = {339, 336, 335, 337, 338, 339, 338, 336, 335, 336, 338};
constexpr int kHand2Y[11] = {139, 135, 131, 129, 135, 137, 139, 136, 131, 135, 140};
constexpr int kTilt[11] = {6, 4, 1, 1, 4, 6, 6, 5, 2, 4, 7};
constexpr int kColours[4] = {8, 21, 12, 20}; // triangle, square, circle, rectangle
// Centres of the figures relative to the middle of the tray, y up. They tie the outlines in
// DrawTray to those in DrawFallen: the triangle's corner (-20, -11) there plus (-60, 11) is its
// (-80, 0) on the tray, so change them together.
constexpr TFallingFigure kTrayStart[4] = {
    {-60, 11, 11, -9, 0}, {-15, 15, 8, -7, 0}, {25, 16, 6, -8, 0}, {65, 25, 10, -8, 0}};

// A plain cast would cut towards zero; this gives 3 for 2.5 and -3 for -2.5.
int RoundHalfAway(double v) {
    return int(v < 0 ? std::ceil(v - 0.5) : std::floor(v + 0.5));
}

// A point (dx, dy) of a shape turned by `degrees` around (cx, cy), y up on the tray.
void Turn(int cx, int cy, int degrees, int dx, int dy, int* x, int* y) {
    // Screen y grows downwards, so dy is subtracted: at 0 degrees (0, 30) lands at (cx, cy - 30).
    // Positive degrees turn the shape clockwise on the screen.
    const double t = degrees * M_PI / 180.0;
    *x = RoundHalfAway(cx + dx * std::cos(t) + dy * std::sin(t));
    *y = RoundHalfAway(cy + dx * std::sin(t) - dy * std::cos(t));
}

void Polygon(int cx, int cy, int degrees, const int (*pts)[2], int n, int colour) {
    int xs[4], ys[4];
    for (int i = 0; i < n; ++i)
        Turn(cx, cy, degrees, pts[i][0], pts[i][1], &xs[i], &ys[i]);
    // FillQuad takes four corners, so a triangle repeats its third; the outline below still runs
    // over n points. The arrays limit n to 4.
    if (n == 3) {
        xs[3] = xs[2];
        ys[3] = ys[2];
    }
    theScreen->SetPen(Uint32(colour));
    theScreen->FillQuad(xs[0], ys[0], xs[1], ys[1], xs[2], ys[2], xs[3], ys[3]);
    theScreen->SetPen(0);
    for (int i = 0; i < n; ++i)
        theScreen->Line(xs[i], ys[i], xs[(i + 1) % n], ys[(i + 1) % n]);
}

void Disc(int x, int y, int colour) {
    theScreen->SetPen(Uint32(colour));
    theScreen->FillEllipse(x, y, 15, 15);
    theScreen->SetPen(0);
    theScreen->Ellipse(x, y, 15, 15);
}

} // namespace

void TWalkContext::Enter() {
    landscape = LoadPackImage(PackId{res::BACKGROUNDS, 1});
    LoadShapes(frames, res::WALK, 1, 11, kKey);
    LoadShapes(faces, res::FACES, 0, 5, kKey);
    scenery = LoadPackImageKeyed(PackId{res::WALK, 12}, kKey);
    for (int i = 0; i < 4; ++i)
        landing[i] = theSoundBank ? new TSound(theSoundBank, snd::EFFECTS, i) : nullptr;
    walker = new TActor(kWalkerX, kWalkerY, frames[frame]);
    ShowPointer(false);
    hidPointer = true;
    scroll = 0;
    phase = 1;
    for (int i = 0; i < 4; ++i)
        fall[i] = kTrayStart[i];
    DrawScene(false);
    stepTime = Now();
}

void TWalkContext::Leave() {
    if (hidPointer) ShowPointer(true);
    hidPointer = false;
    delete walker;
    walker = nullptr;
    for (TSound*& s : landing) {
        delete s; // stops it first
        s = nullptr;
    }
    if (landscape) SDL_FreeSurface(landscape);
    if (scenery) SDL_FreeSurface(scenery);
    landscape = scenery = nullptr;
    FreeShapes(frames, 11);
    FreeShapes(faces, 5);
}

void TWalkContext::DrawScene(bool withTray) {
    if (!theScreen) return;
    if (landscape)
        theScreen->PutImage(scroll, 0, landscape);
    else
        theScreen->FillRect(0, 0, 639, 479, theScreen->MapColor(3));
    theScreen->AddDirty(0, 0, 639, 479);
    theScreen->PutImage(scroll + 910, 384, scenery);
    if (!walker) return;
    walker->SetImage(frames[frame]);
    walker->DrawImage();
    if (withTray) DrawTray();
}

void TWalkContext::DrawTray() {
    // The tray's middle is halfway between the hands: on frame 0, x = 0 + (164 + 339) / 2 = 251
    // and y = 230 + (120 + 139) / 2 = 359.
    const int cx = walker->x + (kHand1X[frame] + kHand2X[frame]) / 2;
    const int cy = walker->y + (kHand1Y[frame] + kHand2Y[frame]) / 2;
    const int tilt = kTilt[frame];
    static const int kTriangle[3][2] = {{-80, 0}, {-60, 35}, {-40, 0}};
    static const int kSquare[4][2] = {{-30, 0}, {-30, 30}, {0, 30}, {0, 0}};
    static const int kRectangle[4][2] = {{50, 0}, {50, 50}, {80, 50}, {80, 0}};
    Polygon(cx, cy, tilt, kTriangle, 3, kColours[0]);
    Polygon(cx, cy, tilt, kSquare, 4, kColours[1]);
    int x, y;
    Turn(cx, cy, tilt, 25, 16, &x, &y);
    Disc(x, y, kColours[2]);
    Polygon(cx, cy, tilt, kRectangle, 4, kColours[3]);
    // Where each figure starts its fall.
    for (int i = 0; i < 4; ++i)
        Turn(cx, cy, tilt, kTrayStart[i].x, kTrayStart[i].y, &fall[i].x, &fall[i].y);
}

void TWalkContext::DrawFallen() {
    static const int kTriangle[3][2] = {{-20, -11}, {0, 24}, {20, -11}};
    static const int kSquare[4][2] = {{-15, -15}, {-15, 15}, {15, 15}, {15, -15}};
    static const int kRectangle[4][2] = {{-15, -25}, {-15, 25}, {15, 25}, {15, -25}};
    Polygon(fall[0].x, fall[0].y, fall[0].spin, kTriangle, 3, kColours[0]);
    Polygon(fall[1].x, fall[1].y, fall[1].spin, kSquare, 4, kColours[1]);
    Disc(fall[2].x, fall[2].y, kColours[2]);
    Polygon(fall[3].x, fall[3].y, fall[3].spin, kRectangle, 4, kColours[3]);
}

void TWalkContext::MoveMouth(int faceX) {
    if (!Elapsed(mouthTime, mouthDelay)) return;
    if (theScreen && walker)
        theScreen->PutImage(walker->x + faceX, walker->y + 32, faces[Random(0, 3)]);
    mouthTime = Now();
    mouthDelay = Uint32(Random(50, 150));
}

void TWalkContext::Land(int figure) {
    if (!landing[figure]) return;
    // The mixer has a single enabled flag for voices and effects alike, so the effects setting is
    // put into it just before playing.
    SetSoundsEnabled(EffectsOn());
    landing[figure]->Play();
}

bool TWalkContext::PhysicsStep() {
    bool moved = false;
    static const int kSpin[4] = {5, 4, 0, 4};
    // The circle, index 2, is left out because it bounces and rolls; these three stop for good
    // once y reaches 400.
    for (int i : {0, 1, 3}) {
        TFallingFigure& f = fall[i];
        if (f.y >= 400) continue;
        f.x += f.vx;
        f.y += f.vy;
        f.spin += kSpin[i];
        moved = true;
        if (f.y < 401) {
            f.vy += 1;
        } else {
            f.y = 400;
            Land(i);
        }
    }
    TFallingFigure& c = fall[2];
    // The circle keeps its vx until it passes x = 604, which holds moved true long after the
    // others rest: starting at x = 278 with vx 6 it needs 55 steps and ends at 608.
    if (c.x <= 604) {
        const int ox = c.x, oy = c.y;
        c.x += c.vx;
        c.y += c.vy;
        if (c.y >= 401) {
            c.y = 400;
            // The rebound loses 4 of the speed: landing at 10 sends it up at -6, landing at 3
            // leaves it at 0.
            c.vy = c.vy >= 4 ? -(c.vy - 4) : 0;
            Land(2);
        } else {
            c.vy += 1;
        }
        moved = moved || c.x != ox || c.y != oy;
    } else {
        c.y = 400;
        Land(2);
    }
    return moved;
}

// This must be the last thing a caller does, since the object may be gone afterwards. With no
// following context the scene stays, and phase 5 tries again on later idle calls.
void TWalkContext::HandOver() {
    TContext* following = next ? next() : nullptr;
    if (following) ReplaceWith(following); // deletes this
}

void TWalkContext::HandleEvent(TEvent& ev) {
    if (((ev.keyKind & kKeyPressed) && ev.keyChar == ' ') || (ev.accessBits & 0x1)) HandOver();
}

void TWalkContext::Idle() {
    switch (phase) {
    case 1:
        DrawScene(true);
        if (theGameFont && theScreen) theScreen->SetFont(theGameFont);
        DrawBalloon(160, 250, 40, 40, 600, 200, GetText(txt::WALK_GREETING), 1);
        PlayMessage(snd::BASKET_VOICES, 0);
        mouthTime = Now();
        mouthDelay = 100;
        phase = 2;
        break;
    case 2:
        MoveMouth(94);
        if (!IsSoundPlaying()) {
            // Repainting the scene wipes the balloon before the walk starts.
            DrawScene(true);
            stepTime = Now();
            phase = 3;
        }
        break;
    case 3:
        if (!Elapsed(stepTime, 150)) break;
        stepTime = Now();
        frame = frame == 10 ? 0 : frame + 1;
        scroll -= kStep[frame];
        // The step that would pass -640 is taken back: eight cycles make -616, frame 0 makes -625,
        // and frame 1 would make -643, so the landscape stops at -625. The frame is not taken
        // back, so the fall is shown with frame 1.
        if (scroll < -640) {
            scroll += kStep[frame];
            static const int kVelocity[4][2] = {{11, -9}, {8, -7}, {6, -8}, {10, -8}};
            for (int i = 0; i < 4; ++i) {
                fall[i].vx = kVelocity[i][0];
                fall[i].vy = kVelocity[i][1];
            }
            Land(1);
            phase = 4;
        } else {
            DrawScene(true);
        }
        break;
    case 4:
        if (!Elapsed(stepTime, 50)) break;
        stepTime = Now();
        if (PhysicsStep()) {
            DrawScene(false);
            if (theScreen && walker) theScreen->PutImage(walker->x + 93, walker->y + 32, faces[4]);
            DrawFallen();
        } else {
            if (theGameFont && theScreen) theScreen->SetFont(theGameFont);
            DrawBalloon(160, 250, 40, 40, 600, 200, GetText(txt::WALK_FALL), 1);
            PlayMessage(snd::BASKET_VOICES, 1);
            mouthTime = Now();
            mouthDelay = 100;
            phase = 5;
        }
        break;
    case 5:
        MoveMouth(93);
        if (!IsSoundPlaying()) HandOver();
        break;
    default:
        break;
    }
}
