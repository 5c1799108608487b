// The basket game of class 1: the child carries coloured figures into four baskets, one per
// family (triangles, squares, rectangles, circles); the character then opens the baskets and
// judges every figure. Three stages of 4, 8 and 12 figures, preceded by a demonstration in
// which a hand sorts four figures by itself. Works with the mouse and with switches.
#pragma once

#include <SDL.h>

#include "core/context.h"
#include "data/content_id.h"
#include "gfx/actor.h"
#include "gfx/rect.h"

class TFiguraGeometrica;

// One basket: image 0 the basket (its rectangle is where figures are dropped), image 1 the
// highlight frame and size reference, images 2 to 5 the labels of baskets 1 to 4.
class TBasket : public TActor {
  public:
    // Basket n (1 to 4, also the family it collects) standing on the bottom of the screen.
    TBasket(int n, SDL_Surface* const* images);
    // The basket and its label (the highlight is the plain actor drawing of image 1).
    void DrawImage() override;
    void DrawHighlight() { TActor::DrawImage(); }
    int CentreX() const { return (drop.x1 + drop.x2) / 2; }
    int CentreY() const { return (drop.y1 + drop.y2) / 2; }

    int number;
    int w, h;   // the size of the highlight frame
    TRect drop; // image 0's rectangle, centred on the frame's
    SDL_Surface* const* images;
};

// Where a figure of the basket game stands while it is carried, falls, rises or goes home.
struct TBasketPupil {
    int cx, cy, x, y, rx, ry;
};

// The pupil position of algorithm "pupils": the eye looks at (px, py).
void PupilOffset(const TBasketPupil& p, int px, int py, int* ox, int* oy);

class TBasketContext : public TContext {
  public:
    void Enter() override;
    void HandleEvent(TEvent& ev) override;
    void Leave() override;
    ~TBasketContext() override;

    // Lays out n figures (4, 8 or 12) in rows of four; kinds and colours drawn at random.
    void LayOut(int count);
    // Draws the whole scene again: background, character, baskets, the shown figures.
    void RedrawScene();

    // --- state, public for the tests ---
    enum { kImageCount = 6 };
    SDL_Surface* background = nullptr;
    SDL_Surface* character = nullptr;
    SDL_Surface* hands[2] = {nullptr, nullptr};
    SDL_Surface* face[5] = {nullptr, nullptr, nullptr, nullptr, nullptr};
    SDL_Surface* basketImages[kImageCount] = {};
    TBasketPupil pupils[2] = {{98, 131, 98, 131, 3, 3}, {117, 126, 117, 126, 2, 2}};
    TBasket* baskets[4] = {nullptr, nullptr, nullptr, nullptr};
    TFiguraGeometrica* figures[16] = {};
    int kinds[16] = {};
    int count = 0;
    TFiguraGeometrica* carried = nullptr;
    int target = 0, previousTarget = 0;
    int place = 0; // switch stepping with a figure carried: 0 its home, 1..4 a basket
    TFiguraGeometrica* contents[4][16] = {};
    int contentCount[4] = {};
    TFiguraGeometrica* setAside[16] = {};
    int setAsideCount = 0;
    int errors = 0, placed = 0, remaining = 0;
    int phase = 0;
    bool animating = false;
    bool automatic = false;
    bool firstTry = true;
    int talk = 0;
    TextId talkText{0, 0};
    int talkSound = 0;
    int selected = -1;        // the figure the switches point at
    int grabX = 0, grabY = 0; // the carried figure's origin less the pointer
    bool takenNow = false;    // the press that took the figure has not been released yet
    bool pointerHidden = false;

    // Dropping into a basket.
    TFiguraGeometrica* falling = nullptr;
    // Checking the baskets.
    int checkState = 0, checkBasket = 0, checkIndex = 0, checkStep = 0;
    bool shrink = true;
    int downX = 0, downY = 0;
    int goesTo = 0; // 0 the side, else the basket the figure goes down into
    // Sending the set-aside figures home.
    int homeIndex = 0, homeStep = 0, homeFromX = 0, homeFromY = 0;
    // The demonstration hand.
    TActor* hand = nullptr;
    bool handMoved = false;
    bool handHasPath = false;
    int fromX = 0, fromY = 0, toX = 0, toY = 0, handStep = 0;
    TFiguraGeometrica* handFigure = nullptr;

    Uint32 stepTime = 0, mouthTime = 0, mouthDelay = 0;

  private:
    void Speak(TextId text, int sound);
    void TalkStep();
    void RunPhase(TEvent& ev);
    void StartTry();
    void ChildInput(TEvent& ev);
    void SwitchInput(int bits);
    void Take(TFiguraGeometrica* f);
    void PutDown();
    void FallStep();
    void AutomaticStep();
    bool CheckStep();
    bool HomeStep();
    void UpdateTarget();
    void DrawPupils(int px, int py);
    void DrawLabelFigure(int basket);
    void MoveFigure(TFiguraGeometrica* f, int x, int y);
    void HidePointer();
    void ShowPointerAgain();
    void FreeFigures();
    bool AtHome(int i) const;
};

// The first context of class 1 without the walk scene.
TContext* NewBasketGame();
