/*
 * Runs a sorting game in which figures are carried from a grid into four baskets, first by a
 * demonstration hand and then by the child, in stages of four, eight and twelve. HandleEvent
 * passes an event to TalkStep while a message is being spoken and otherwise to RunPhase, whose
 * phase number picks the step. PutDown starts a fall, FallStep ends it and lowers remaining, and
 * CheckStep later judges the baskets' contents. The figures array owns the figures; carried,
 * falling, contents and setAside only point into it. Basket numbers run from 1 to 4, match the
 * figures' family, and 0 means no basket.
 */
#include "activities/basket/basket_game.h"

#include "resources.h"
#include "sounds.h"
#include "texts.h"

#include <algorithm>
#include <cmath>

#include "activities/game/balloon.h"
#include "activities/game/game_state.h"
#include "audio/mixer.h"
#include "audio/soundbank.h"
#include "core/clock.h"
#include "core/commands.h"
#include "core/event.h"
#include "data/current_user.h"
#include "data/packimage.h"
#include "data/profile.h"
#include "data/strings.h"
#include "geometry/figura.h"
#include "gfx/screen.h"

namespace {

constexpr Uint32 kKey = 24;
// Sizes the layout falls back on while a picture is missing.
constexpr int kFrameW = 116, kFrameH = 100;
// The point to which CheckStep lifts a figure, and where it waits while the verdict is spoken.
constexpr int kRiseX = 360, kRiseY = 240;
// The colours a stage's figures are painted in, each at most once.
constexpr int kFigureColours[] = {4, 6, 8, 10, 11, 16, 17, 19, 20, 22, 23, 30};
// Game log records of the basket game.
enum { kLogStage = 4, kLogFirstTry = 5, kLogSecondTry = 6, kLogExamined = 7 };

// Halves move away from zero on both sides, 2.5 to 3 and -2.5 to -3, so movements to the left and
// to the right round alike.
int RoundHalfAway(double v) {
    return int(v < 0 ? std::ceil(v - 0.5) : std::floor(v + 0.5));
}

// The lowest a row of figures may stand: its tallest figures reach 42 pixels below the row,
// and the baskets' pictures start at y 380.
constexpr int kLowestRow = 380 - 3 - 42;

// The kinds repeat in the order triangle, square, rectangle, circle. LayOut depends on this: it
// uses each kind below n once, so a stage of eight holds two of each shape. The caller owns the
// result.
TFiguraGeometrica* BuildKind(int k, int x, int y) {
    switch (k) {
    case 0:
        return TTriangolo::Equilateral(x, y, 60);
    case 1:
        return TQuadrilatero::Square(x, y - 20, 40);
    case 2:
        return TQuadrilatero::Rectangle(x + 20, y, 40, 80);
    case 3:
        return new TCerchio(x - 10, y + 10, 20);
    case 4:
        return TTriangolo::Isosceles(x + 5, y, 65, 85);
    case 5:
        return TQuadrilatero::Square(x, y + 10, 60);
    case 6:
        return TQuadrilatero::Rectangle(x, y - 10, 80, 30);
    case 7:
        return new TCerchio(x - 5, y - 5, 30);
    case 8:
        return TTriangolo::ByOffsets(x, y + 10, -45, 25, 45, 25, 15, -30);
    case 9:
        return TQuadrilatero::Square(x, y, 80);
    case 10:
        return TQuadrilatero::Rectangle(x, y + 20, 65, 35);
    default:
        return new TCerchio(x, y, 40);
    }
}

bool ColourAllowed(int c) {
    for (int allowed : kFigureColours)
        if (c == allowed) return true;
    return false;
}

// A rectangle standing upright (taller than wide) turns to lie flat as it falls.
bool Upright(const TFiguraGeometrica* f) {
    if (f->shape != kShapeRectangle) return false;
    return (f->y2 - f->y1) > (f->x2 - f->x1);
}

} // namespace

// --- baskets ---

TBasket::TBasket(int n, SDL_Surface* const* imgs) : TActor(imgs[1]), number(n), images(imgs) {
    w = imgs[1] ? imgs[1]->w : kFrameW;
    h = imgs[1] ? imgs[1]->h : kFrameH;
    // Whatever the picture's width, the centres stand 122 pixels apart, at x 202, 324, 446 and
    // 568.
    x = 80 - w / 2 + 122 * n;
    y = 470 - h;
    const int bw = imgs[0] ? imgs[0]->w : w, bh = imgs[0] ? imgs[0]->h : h;
    const int cx = x + w / 2, cy = y + h / 2;
    // The drop area has the size of image 0, centred on the frame, and its corners are inclusive,
    // hence the - 1. With both pictures missing, basket 1 gets x 144 to 259 and y 370 to 469.
    drop = TRect(cx - bw / 2, cy - bh / 2, cx - bw / 2 + bw - 1, cy - bh / 2 + bh - 1);
}

void TBasket::DrawImage() {
    if (!theScreen) return;
    theScreen->PutImage(drop.x1, drop.y1, images[0]);
    theScreen->PutImageCentered(x + 1 + w / 2, y + 6 + h / 2, images[1 + number]);
}

// Puts the pupil on the edge of an ellipse in the direction of (px, py), however near that point
// is. The angle is measured from straight down, so the sine gives x and the cosine gives y.
void PupilOffset(const TBasketPupil& p, int px, int py, int* ox, int* oy) {
    double a;
    if (py == p.cy)
        a = px >= p.cx ? M_PI / 2 : -M_PI / 2;
    else
        a = std::atan2(double(px - p.cx), double(py - p.cy));
    int dx = RoundHalfAway(p.rx * std::sin(a)), dy = RoundHalfAway(p.ry * std::cos(a));
    // At the outermost points the pupil is pulled in by one pixel: with rx 6 and a target straight
    // to the right, dx becomes 5.
    if (dx == p.rx) dx = p.rx - 1;
    if (dx == -p.rx) dx = -p.rx + 1;
    if (dy == p.ry) dy = p.ry - 1;
    if (dy == -p.ry) dy = -p.ry + 1;
    *ox = dx;
    *oy = dy;
}

TContext* NewBasketGame() {
    return new TBasketContext();
}

// --- entering and leaving ---

void TBasketContext::Enter() {
    background = LoadPackImage(PackId{res::BACKGROUNDS, 2});
    character = LoadPackImageKeyed(PackId{res::CHARACTER, 0}, kKey);
    LoadShapes(hands, res::HANDS, 0, 2, kKey);
    LoadShapes(face, res::MOUTHS, 0, 5, kKey);
    LoadShapes(basketImages, res::CHARACTER, 7, kImageCount, kKey);
    // The baskets take their size from basketImages and keep a pointer to the array, so the images
    // are loaded first and freed only after the baskets are deleted.
    for (int n = 1; n <= 4; ++n)
        baskets[n - 1] = new TBasket(n, basketImages);
    LayOut(4);
    automatic = true;
    firstTry = true;
    phase = 1;
    HidePointer();
    hand = new TActor(0, 0, hands[0]);
    stepTime = Now();
    RedrawScene();
}

TBasketContext::~TBasketContext() {
    // Leave has run when the context was active; this frees what a context that never
    // entered may hold.
    FreeFigures();
}

void TBasketContext::Leave() {
    // The pointer may still show one of the hands, so it gets another image before they are freed
    // below.
    SetPointerImage(theCursorImage);
    if (pointerHidden) ShowPointerAgain();
    delete hand;
    hand = nullptr;
    FreeFigures();
    for (TBasket*& b : baskets) {
        delete b;
        b = nullptr;
    }
    if (background) SDL_FreeSurface(background);
    if (character) SDL_FreeSurface(character);
    background = character = nullptr;
    FreeShapes(hands, 2);
    FreeShapes(face, 5);
    FreeShapes(basketImages, kImageCount);
}

// Deletes the figures and clears every list that points to them. LayOut relies on this when it
// replaces a stage, since a pointer left in contents or setAside would refer to a deleted figure.
void TBasketContext::FreeFigures() {
    for (int i = 0; i < 16; ++i) {
        delete figures[i];
        figures[i] = nullptr;
    }
    count = 0;
    carried = falling = handFigure = nullptr;
    for (auto& row : contents)
        for (auto*& f : row)
            f = nullptr;
    for (int& c : contentCount)
        c = 0;
    for (auto*& f : setAside)
        f = nullptr;
    setAsideCount = 0;
}

void TBasketContext::HidePointer() {
    if (pointerHidden) return;
    ShowPointer(false);
    pointerHidden = true;
}

void TBasketContext::ShowPointerAgain() {
    if (!pointerHidden) return;
    ShowPointer(true);
    pointerHidden = false;
}

// --- layout and drawing ---

void TBasketContext::LayOut(int n) {
    FreeFigures();
    count = n;
    bool kindUsed[12] = {}, colourUsed[32] = {};
    // Rows of four, 100 pixels apart, the first at 300 - 50 per row. A stage of twelve would
    // then have its last row at y 350, where the tallest figures (42 pixels below their slot)
    // reach into the baskets, whose pictures start at y 380: such a grid is lifted until its
    // lowest figures end 3 pixels above the baskets. Its first row then still starts below the
    // box of the speech balloons (y 90).
    const int rows = (n + 3) / 4;
    // Four, eight and twelve figures start at y 250, 200 and 135. Only the last is decided by the
    // lower limit, 335 - 200, as 300 - 150 would be 150.
    int x = 235, y = std::min(300 - 50 * (n / 4), kLowestRow - 100 * (rows - 1));
    for (int i = 0; i < n; ++i) {
        if (i > 0) {
            if (x + 100 > 620) {
                y += 100;
                x -= 300;
            } else {
                x += 100;
            }
        }
        // Drawing again until an unused kind turns up ends only because n kinds exist for n
        // figures. The colours set the same limit: twelve are allowed, so a thirteenth figure
        // would keep the loop below running for ever.
        int k;
        do
            k = Random(0, n - 1);
        while (kindUsed[k]);
        kindUsed[k] = true;
        int c;
        do
            c = Random(1, 31);
        while (!ColourAllowed(c) || colourUsed[c]);
        colourUsed[c] = true;
        TFiguraGeometrica* f = BuildKind(k, x, y);
        f->filled = true;
        f->fillColour = c;
        f->outlineColour = 0;
        kinds[i] = k;
        figures[i] = f;
    }
}

void TBasketContext::RedrawScene() {
    if (!theScreen) return;
    if (background)
        theScreen->PutImage(0, 0, background);
    else
        theScreen->FillRectDirty(0, 0, 639, 479, theScreen->MapColor(7));
    theScreen->AddDirty(0, 0, 639, 479);
    theScreen->PutImage(10, 110, character);
    for (TBasket* b : baskets)
        if (b) b->DrawImage();
    if (target) {
        baskets[target - 1]->DrawHighlight();
        DrawLabelFigure(target);
    }
    // The carried figure is left out here and drawn last, so that it lies above the others.
    for (int i = 0; i < count; ++i)
        if (figures[i] && figures[i]->shown && figures[i] != carried) figures[i]->DrawBackground();
    if (carried) carried->DrawBackground();
}

void TBasketContext::DrawLabelFigure(int b) {
    if (b < 1 || b > 4) return;
    const TBasket* bk = baskets[b - 1];
    const int cx = bk->x + bk->w / 2, cy = bk->y + bk->h / 2 + 5;
    TFiguraGeometrica* f;
    switch (b) {
    case 1:
        f = TTriangolo::Equilateral(cx - 1, cy + 8, 23);
        break;
    case 2:
        f = TQuadrilatero::Square(cx, cy, 21);
        break;
    case 3:
        f = TQuadrilatero::Rectangle(cx, cy, 30, 10);
        break;
    default:
        f = new TCerchio(cx, cy, 10);
        break;
    }
    // The figure is built only to be rendered once as an outline; its pixels stay on the basket
    // after it is deleted.
    f->thin = true;
    f->filled = false;
    f->outlineColour = 8;
    f->Render();
    delete f;
}

// The order matters. The saved pixels belong to the old place, so they go back before the move,
// and the new background is saved before rendering, or the figure itself would be stored in it and
// leave a trail.
void TBasketContext::MoveFigure(TFiguraGeometrica* f, int x, int y) {
    f->RestoreBackground();
    f->MoveTo(x, y);
    f->SaveBackground();
    f->Render();
}

void TBasketContext::DrawPupils(int px, int py) {
    if (!theScreen) return;
    theScreen->PutImage(91, 121, face[4]);
    for (TBasketPupil& p : pupils) {
        int ox, oy;
        PupilOffset(p, px, py, &ox, &oy);
        p.x = p.cx + ox;
        p.y = p.cy + oy;
        const Uint32 black = theScreen->MapColor(0);
        // Together the two rectangles fill three by three pixels without the top left corner.
        theScreen->FillRectDirty(p.x - 1, p.y, p.x + 1, p.y + 1, black);
        theScreen->FillRectDirty(p.x, p.y - 1, p.x + 1, p.y + 1, black);
    }
}

// --- speaking ---

void TBasketContext::Speak(TextId text, int sound) {
    talk = 1;
    talkText = text;
    talkSound = sound;
}

void TBasketContext::TalkStep() {
    // The first step draws the balloon and starts the sound. The later ones move the mouth at
    // random intervals until the sound ends, so without a sound the balloon goes at the next
    // event.
    if (talk == 1) {
        if (theGameFont && theScreen) theScreen->SetFont(theGameFont);
        DrawBalloon(140, 140, 0, 10, 640, 90, GetText(talkText), 1);
        PlayMessage(snd::BASKET_VOICES, talkSound);
        mouthTime = Now();
        mouthDelay = 100;
        talk = 2;
        return;
    }
    if (Elapsed(mouthTime, mouthDelay)) {
        if (theScreen) theScreen->PutImage(47, 110, face[Random(0, 3)]);
        mouthTime = Now();
        mouthDelay = Uint32(Random(50, 150));
    }
    if (!IsSoundPlaying()) {
        RedrawScene();
        for (int i = 0; i < setAsideCount; ++i)
            setAside[i]->DrawBackground();
        talk = 0;
        // Restarting the clock makes the next animation step wait its full interval after the
        // speech.
        stepTime = Now();
    }
}

// --- the phases ---

void TBasketContext::HandleEvent(TEvent& ev) {
    // Input that arrives during a message is dropped and not kept for the phase that follows.
    if (talk) {
        TalkStep();
        return;
    }
    RunPhase(ev);
}

// Phases 1 to 3 introduce and demonstrate, 4 and 5 let the child sort, 6 and 7 check, 8 brings
// wrong figures home for a second try, and 9 moves to the next stage. A case that speaks sets the
// following phase at once, which then runs only when the message is over.
void TBasketContext::RunPhase(TEvent& ev) {
    switch (phase) {
    case 1:
        Speak(txt::BASKET_START, 2);
        remaining = count;
        phase = 2;
        break;
    case 2: {
        const bool skip =
            ((ev.keyKind & kKeyPressed) && ev.keyChar == ' ') || (ev.accessBits & 0x1);
        // The hand leaves the screen before the figures move, as it would otherwise end up in the
        // backgrounds they save.
        if (hand) hand->RestoreBackground();
        if (!skip && remaining > 0) {
            if (animating)
                FallStep();
            else
                AutomaticStep();
        }
        // A skip can come while a figure is carried or falling. Phase 3 copes with that by
        // clearing the animation flags and laying out new figures, which also resets carried and
        // falling.
        if (skip || remaining == 0) {
            phase = 3;
            break;
        }
        if (hand) hand->Update();
        break;
    }
    case 3:
        automatic = false;
        animating = false;
        handHasPath = false;
        LayOut(4);
        target = previousTarget = 0;
        RedrawScene();
        Speak(txt::BASKET_FIRST_STAGE, 3);
        AppendGameLogNumber(kLogStage, 4);
        remaining = count;
        phase = 4;
        break;
    case 4:
        StartTry();
        phase = 5;
        break;
    case 5:
        if (animating)
            FallStep();
        else
            ChildInput(ev);
        // A figure in a wrong basket counts as placed too; whether it belongs there is settled in
        // phase 7.
        if (!animating && remaining <= 0) phase = 6;
        break;
    case 6:
        AppendGameLogNumber(firstTry ? kLogFirstTry : kLogSecondTry, errors);
        HidePointer();
        Speak(txt::BASKET_ALL_IN, 4);
        if (target) {
            baskets[target - 1]->RestoreBackground();
            target = 0;
        }
        animating = false;
        checkState = 0;
        checkBasket = 1;
        checkIndex = 0;
        phase = 7;
        break;
    case 7:
        if (CheckStep()) {
            // Only a first try sets figures aside, because CheckStep moves wrong ones to their
            // right basket on the second. A stage therefore has at most two tries.
            if (setAsideCount > 0 && firstTry) {
                for (int i = 0; i < setAsideCount; ++i)
                    setAside[i]->shown = false;
                RedrawScene();
                for (int i = 0; i < setAsideCount; ++i)
                    setAside[i]->shown = true;
                for (int i = 0; i < setAsideCount; ++i)
                    setAside[i]->DrawBackground();
                // The figures were just drawn in list order with the last on top, and HomeStep
                // takes them from the end, so the topmost leaves first.
                homeIndex = setAsideCount - 1;
                homeStep = 0;
                stepTime = Now();
                phase = 8;
            } else {
                Speak(txt::BASKET_STAGE_OVER, 9);
                AppendGameLog(kLogExamined, nullptr, 0);
                phase = 9;
            }
        }
        break;
    case 8:
        if (HomeStep()) {
            // The count is taken over before it is cleared. Figures already sorted stay hidden, so
            // the second try offers just these.
            remaining = setAsideCount;
            for (auto*& f : setAside)
                f = nullptr;
            setAsideCount = 0;
            firstTry = false;
            target = 0;
            Speak(txt::BASKET_SORT_AGAIN, 8);
            phase = 4;
        }
        break;
    case 9:
        // The stages go from 4 to 8 to 12 figures; after twelve the main menu is requested once,
        // as phase 10 has no case of its own.
        if (count < 12) {
            const int n = count + 4;
            LayOut(n);
            remaining = n;
            placed = 0;
            firstTry = true;
            target = previousTarget = 0;
            RedrawScene();
            if (n == 8)
                Speak(txt::BASKET_STAGE_EIGHT, 10);
            else
                Speak(txt::BASKET_STAGE_TWELVE, 11);
            AppendGameLogNumber(kLogStage, n);
            phase = 4;
        } else {
            PostCommand(cmMainMenu);
            phase = 10; // over: nothing more happens until the game ends
        }
        break;
    default:
        break;
    }
}

// Prepares the first or second try of a stage. It clears the contents, so that the check sees only
// this try's figures, but not setAsideCount, which LayOut or phase 8 has already set to 0.
void TBasketContext::StartTry() {
    automatic = false;
    selected = -1;
    // The demonstration's hand plays no further part, and the pixels it saved belong to an earlier
    // scene.
    if (hand) hand->saved.Free();
    SetPointerImage(hands[0]);
    ShowPointerAgain();
    carried = nullptr;
    target = previousTarget = 0;
    placed = errors = 0;
    for (auto& row : contents)
        for (auto*& f : row)
            f = nullptr;
    for (int& c : contentCount)
        c = 0;
    for (auto*& f : setAside)
        f = nullptr;
}

// The comparison is exact, which works because PutDown and HomeStep set a returning figure to its
// home position to the pixel.
bool TBasketContext::AtHome(int i) const {
    const TFiguraGeometrica* f = figures[i];
    return f && f->shown && f->originX == f->homeX && f->originY == f->homeY;
}

// --- the child's input ---

void TBasketContext::ChildInput(TEvent& ev) {
    const int mx = ev.pointerX, my = ev.pointerY;
    if (carried && ev.pointerMoved) {
        // The offset noted at the grab keeps the figure at the same distance from the pointer, so
        // it does not jump to it.
        MoveFigure(carried, mx + grabX, my + grabY);
        UpdateTarget();
    }
    if (ev.accessBits) {
        SwitchInput(ev.accessBits);
        return;
    }
    if (!carried) {
        if (ev.mouseFlags & kMouseLeftPressed) {
            for (int i = 0; i < count; ++i) {
                TFiguraGeometrica* f = figures[i];
                if (f && f->shown && f->ContainsPoint(mx, my)) {
                    Take(f);
                    grabX = f->originX - mx;
                    grabY = f->originY - my;
                    takenNow = true;
                    break;
                }
            }
        }
        return;
    }
    // In drag mode 1 a press takes and a later press puts down; takenNow blocks further presses
    // until the button that took the figure is released. In mode 2 the release itself puts it
    // down.
    const bool press = (ev.mouseFlags & kMouseLeftPressed) && !takenNow;
    const bool release = (ev.mouseFlags & kMouseLeftReleased) != 0;
    takenNow = takenNow && !(ev.mouseFlags & kMouseLeftReleased);
    if ((theProfile.dragMode == 1 && press) || (theProfile.dragMode == 2 && release)) PutDown();
}

void TBasketContext::SwitchInput(int bits) {
    if (bits & 0x1) {
        if (carried) {
            PutDown();
            return;
        }
        int px, py;
        GetPointerPosition(px, py);
        for (int i = 0; i < count; ++i) {
            TFiguraGeometrica* f = figures[i];
            // Either the figure chosen by stepping or one under the pointer can be taken,
            // whichever comes first in the array.
            if (f && f->shown && (i == selected || f->ContainsPoint(px, py))) {
                Take(f);
                grabX = grabY = 0;
                place = 0;
                return;
            }
        }
        return;
    }
    const bool back = (bits & (0x8000 | 0x40)) != 0;
    if (carried) {
        if (!(bits & (0x8 | 0x200 | 0x8000 | 0x1000 | 0x40))) return;
        // Place 0 is the figure's home and 1 to 4 are the baskets. Adding 4 modulo 5 is one step
        // back, so going back from home leads to basket 4, and going on from basket 4 leads home.
        place = (place + (back ? 4 : 1)) % 5;
        int x = carried->homeX, y = carried->homeY;
        if (place) {
            x = baskets[place - 1]->CentreX();
            y = baskets[place - 1]->CentreY();
        }
        // The pointer goes to the figure's origin with no grab offset, so the movement this causes
        // leaves the figure where it is.
        WarpPointer(x, y);
        grabX = grabY = 0;
        MoveFigure(carried, x, y);
        UpdateTarget();
        return;
    }
    int stride = 0;
    if (bits & (0x8 | 0x200))
        stride = 1;
    else if (bits & 0x8000)
        stride = -1;
    else if (bits & 0x1000)
        stride = 4;
    else if (bits & 0x40)
        stride = -4;
    if (!stride) return;
    int i = selected;
    // With nothing selected, the start lies just outside the grid. Forward strides land on figure
    // 0, and with eight figures a stride of -1 lands on 7 and one of -4 on 4.
    if (i < 0) i = stride > 0 ? -stride : count;
    const bool wraps = bits & 0x8;
    // Places whose figure is gone are stepped over. Only bit 0x8 wraps to figure 0 at the end, and
    // the limit of count tries stops the search when no figure is at home.
    for (int tries = 0; tries < count; ++tries) {
        i += stride;
        if (i >= count && wraps) i = 0;
        if (i < 0 || i >= count) return; // out of range: the selection stays
        if (AtHome(i)) break;
    }
    if (i < 0 || i >= count || !AtHome(i)) return;
    selected = i;
    WarpPointer(figures[i]->homeX, figures[i]->homeY);
}

void TBasketContext::Take(TFiguraGeometrica* f) {
    PlayEffect(snd::EFFECTS, 4);
    carried = f;
    // In the demonstration the hand actor changes its picture instead, as the real pointer is
    // hidden.
    if (!automatic) SetPointerImage(hands[1]);
    // Drawn last, above the others.
    f->RestoreBackground();
    f->SaveBackground();
    f->Render();
}

// Finds the basket under the carried figure's origin, not under the pointer, and repaints baskets
// only when that changes.
void TBasketContext::UpdateTarget() {
    if (!carried) return;
    int t = 0;
    for (int b = 1; b <= 4; ++b)
        if (baskets[b - 1]->drop.Contains(carried->originX, carried->originY)) t = b;
    if (t != target) {
        // The carried figure is lifted off before the baskets change. Its old saved pixels would
        // otherwise bring back the previous highlight at the next move.
        carried->RestoreBackground();
        if (target && theScreen) {
            const TBasket* old = baskets[target - 1];
            if (background)
                theScreen->PutImagePart(old->x, old->y, old->w, old->h, old->x, old->y, background);
            baskets[target - 1]->DrawImage();
        }
        previousTarget = target;
        target = t;
        if (target) baskets[target - 1]->DrawHighlight(), baskets[target - 1]->DrawImage();
        carried->SaveBackground();
        carried->Render();
    }
    DrawPupils(carried->originX, carried->originY);
}

void TBasketContext::PutDown() {
    if (!carried) return;
    PlayEffect(snd::EFFECTS, 5);
    if (!automatic) SetPointerImage(hands[0]);
    TFiguraGeometrica* f = carried;
    carried = nullptr;
    f->RestoreBackground();
    if (theScreen) theScreen->PutImage(10, 110, character); // the eyes rest again
    // The basket is remembered here because target is cleared before the figure is filed.
    const int b = target;
    if (target) {
        const TBasket* bk = baskets[target - 1];
        if (background)
            theScreen->PutImagePart(bk->x, bk->y, bk->w, bk->h, bk->x, bk->y, background);
        baskets[target - 1]->DrawImage();
        target = 0;
    }
    if (!b) {
        f->MoveTo(f->homeX, f->homeY);
        f->SaveBackground();
        f->Render();
        return;
    }
    animating = true;
    falling = f;
    // The figure moves sideways to the basket's centre but keeps its height; it then shrinks
    // there, driven by FallStep.
    f->MoveTo(baskets[b - 1]->CentreX(), f->originY);
    f->MakeRotationBounds();
    f->SaveBackground();
    f->Render();
    if (contentCount[b - 1] < 16) contents[b - 1][contentCount[b - 1]++] = f;
    // Counted at the drop for the log only. CheckStep compares the families again to decide where
    // the figure goes.
    if (f->family != b) ++errors;
    stepTime = Now();
}

void TBasketContext::FallStep() {
    if (!falling || !Elapsed(stepTime, 20)) return;
    stepTime = Now();
    TFiguraGeometrica* f = falling;
    f->RestoreBackground();
    // An upright rectangle first turns by 90 degrees in 18 steps. Then the size falls from 100 to
    // 5 percent in 19 steps, and one more call hides the figure.
    if (Upright(f) && f->rotation < 90) {
        f->rotation += 5;
    } else if (f->scalePercent >= 6) {
        f->scalePercent -= 5;
    } else {
        f->shown = false;
        if (f->rotation) {
            f->rotation = 0;
            f->RecomputeBounds();
        }
        f->saved.Free();
        falling = nullptr;
        animating = false;
        ++placed;
        // Lowered only when the fall is over, so that the phase cannot end with a figure still in
        // the air.
        --remaining;
        return;
    }
    f->SaveBackground();
    f->Render();
}

// --- the demonstration ---

void TBasketContext::AutomaticStep() {
    if (!hand) return;
    if (!handHasPath) {
        // Only the first path starts at the real pointer's position; later ones start where the
        // hand stopped.
        if (!handMoved) {
            int px, py;
            GetPointerPosition(px, py);
            hand->MoveTo(px, py);
            handMoved = true;
        }
        fromX = hand->x;
        fromY = hand->y;
        handStep = 0;
        if (!carried) {
            handFigure = nullptr;
            for (int i = 0; i < count && !handFigure; ++i)
                if (AtHome(i)) handFigure = figures[i];
            toX = handFigure ? handFigure->originX : 320;
            toY = handFigure ? handFigure->originY : 240;
        } else {
            const TBasket* bk = baskets[carried->family - 1];
            toX = bk->x + bk->w / 2;
            toY = bk->y + bk->h / 2;
        }
        handHasPath = true;
    }
    if (!Elapsed(stepTime, 10)) return;
    stepTime = Now();
    if (hand->x == toX && hand->y == toY) {
        if (!carried) {
            if (handFigure) {
                Take(handFigure);
                hand->SetImage(hands[1]);
            }
        } else {
            // UpdateTarget is not called for the hand, so the basket PutDown needs is set
            // directly.
            target = carried->family;
            PutDown();
            hand->SetImage(hands[0]);
        }
        handHasPath = false;
        return;
    }
    if (handStep < 100) ++handStep;
    const double t = handStep / 100.0;
    const double ease = (1 - std::cos(M_PI * t)) / 2;
    // The longer axis moves evenly and the shorter one along a cosine, which bends the path into
    // an S. From (0, 0) to (200, 100), step 25 gives t 0.25 and ease 0.146, so the hand is at (50,
    // 15). At step 100 both are 1 and it lands exactly on the goal, as the arrival test requires.
    const bool xLonger = std::abs(toX - fromX) >= std::abs(toY - fromY);
    const double nx = fromX + (toX - fromX) * (xLonger ? t : ease);
    const double ny = fromY + (toY - fromY) * (xLonger ? ease : t);
    hand->MoveTo(RoundHalfAway(nx), RoundHalfAway(ny));
    if (carried) MoveFigure(carried, hand->x, hand->y);
}

// --- checking the baskets ---

bool TBasketContext::CheckStep() {
    if (checkState == 100) return true;
    if (checkState == 0) {
        // Open the next basket that holds figures.
        while (checkBasket <= 4 && checkIndex >= contentCount[checkBasket - 1]) {
            ++checkBasket;
            checkIndex = 0;
        }
        if (checkBasket > 4) {
            checkState = 100;
            return true;
        }
        DrawLabelFigure(checkBasket);
        TFiguraGeometrica* f = contents[checkBasket - 1][checkIndex];
        shrink = true;
        // FallStep left the figure hidden and tiny, so it starts again from a defined rotation,
        // place and size before its background is saved.
        f->rotation = 0;
        f->RecomputeBounds();
        f->MoveTo(baskets[checkBasket - 1]->CentreX(), baskets[checkBasket - 1]->CentreY());
        f->scalePercent = 5;
        f->shown = true;
        f->SaveBackground();
        f->Render();
        checkStep = 0;
        checkState = 1;
        stepTime = Now();
        return false;
    }
    TFiguraGeometrica* f = contents[checkBasket - 1][checkIndex];
    if (!Elapsed(stepTime, 100)) return false;
    stepTime = Now();
    const TBasket* from = baskets[checkBasket - 1];
    if (checkState == 1) { // rising
        ++checkStep;
        if (shrink) f->scalePercent = 10 * checkStep;
        // Multiplying before dividing keeps the whole-number steps exact at the end: from x 200,
        // step 5 gives 280 and step 10 gives 360.
        const int x = from->CentreX() + (kRiseX - from->CentreX()) * checkStep / 10;
        const int y = from->CentreY() + (kRiseY - from->CentreY()) * checkStep / 10;
        MoveFigure(f, x, y);
        if (checkStep == 10) {
            if (f->family == checkBasket) {
                Speak(txt::BASKET_RIGHT, 5);
                goesTo = checkBasket;
            } else if (firstTry) {
                Speak(txt::BASKET_WRONG_FIRST, 6);
                // A figure set aside keeps its full size on the way down, as it stays visible and
                // is sorted again.
                shrink = false;
                goesTo = 0;
            } else {
                Speak(txt::BASKET_WRONG_SECOND, 7);
                goesTo = f->family;
            }
            if (goesTo) {
                downX = baskets[goesTo - 1]->CentreX();
                downY = baskets[goesTo - 1]->CentreY();
            } else {
                // The small random shift keeps several wrong figures from lying exactly on one
                // another.
                downX = 80 + Random(-5, 5);
                downY = 400 + Random(-5, 5);
            }
            checkState = 2;
        }
        return false;
    }
    // Going down.
    if (goesTo && goesTo != checkBasket && checkStep == 10) DrawLabelFigure(goesTo);
    // The step now counts down from 10 to 0, so the same formula leads from the top to the goal.
    // The lower limit of 5 percent keeps the size from reaching zero.
    --checkStep;
    if (shrink) f->scalePercent = std::max(5, 10 * checkStep);
    const int x = downX + (kRiseX - downX) * checkStep / 10;
    const int y = downY + (kRiseY - downY) * checkStep / 10;
    MoveFigure(f, x, y);
    if (checkStep == 0) {
        if (goesTo) {
            f->RestoreBackground();
            f->saved.Free();
            f->shown = false;
            f->scalePercent = 100;
        } else if (setAsideCount < 16) {
            setAside[setAsideCount++] = f;
        }
        ++checkIndex;
        checkState = 0;
    }
    return false;
}

// Brings the set-aside figures home one after another in ten steps each, and returns true in the
// call in which the last one arrives.
bool TBasketContext::HomeStep() {
    if (homeIndex < 0) return true;
    if (!Elapsed(stepTime, 100)) return false;
    stepTime = Now();
    TFiguraGeometrica* f = setAside[homeIndex];
    if (homeStep == 0) {
        homeFromX = f->originX;
        homeFromY = f->originY;
    }
    ++homeStep;
    MoveFigure(f, homeFromX + (f->homeX - homeFromX) * homeStep / 10,
               homeFromY + (f->homeY - homeFromY) * homeStep / 10);
    if (homeStep == 10) {
        homeStep = 0;
        --homeIndex;
    }
    return homeIndex < 0;
}
