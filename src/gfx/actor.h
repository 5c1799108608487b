// Actors: images drawn over the screen that remember what they cover, so that they can be
// taken off again without redrawing what lies below. The mouse pointer is one (TMouse), drawn
// only for the instant of the display update; its optional second image is a TSubCursor.
#pragma once

#include <SDL.h>

#include "base/element.h"
#include "gfx/rect.h"
#include "gfx/saved_area.h"

class TActor : public TElement {
  public:
    explicit TActor(SDL_Surface* image);
    TActor(int x, int y, SDL_Surface* image);
    ~TActor() override = default; // the image is the creator's

    virtual void SetImage(SDL_Surface* surface) { image = surface; }
    virtual void MoveTo(int nx, int ny) {
        x = nx;
        y = ny;
    }
    virtual void MoveBy(int dx, int dy) { MoveTo(x + dx, y + dy); }
    // Copies the screen area under the image (within the clip rectangle).
    virtual void SaveBackground();
    // SaveBackground, then DrawImage.
    virtual void Update();
    // Puts the image on the screen; the screen's dirty rectangle grows.
    virtual void DrawImage();
    // Puts the saved area back, when there is one.
    virtual void RestoreBackground();
    virtual void Animate() {}

    int x = 0, y = 0; // the image's top-left corner
    SDL_Surface* image = nullptr;
    TSavedArea saved; // what the image covers
};

// An image that rides along with the pointer at an offset from its hot spot. It draws straight
// onto the video surface and keeps its own rectangle for the display.
class TSubCursor : public TActor {
  public:
    TSubCursor(int dx, int dy, SDL_Surface* image);

    void DrawImage() override;
    void RestoreBackground() override;

    int dx = 0, dy = 0;
    TRect dirty; // what this image changed on the display since the last FlushActor
};

// The program's own mouse pointer; its image's top-left pixel is the click point.
class TMouse : public TSubCursor {
  public:
    // Starts at the screen centre, where the system pointer is warped too.
    explicit TMouse(SDL_Surface* image);
    ~TMouse() override;

    void MoveTo(int nx, int ny) override;
    void SaveBackground() override;
    void DrawImage() override;
    void RestoreBackground() override;

    // The hot spot: one pixel up and left of the image's centre.
    int HotX() const;
    int HotY() const;

    // Whether the display shows the pointer as it now stands: same place, image, visibility
    // and sub-cursor as when a frame last drew it (false before the first frame).
    bool ShownAsIs() const;
    // What the pointer and its sub-cursor cover on the display, as a frame last drew them.
    const TRect& ShownArea() const { return shown.area; }
    // Notes the pointer as it now stands as what the display shows (after a frame drew it).
    void MarkShown();

    bool inside = true;
    bool visible = true;
    TSubCursor* subCursor = nullptr;

  private:
    struct Look {
        bool known = false; // false until a frame has drawn (or taken off) the pointer
        bool drawn = false; // inside the window and visible
        int x = 0, y = 0;
        SDL_Surface* image = nullptr;
        bool sub = false;
        int subX = 0, subY = 0;
        SDL_Surface* subImage = nullptr;
        TRect area;
        bool operator==(const Look& o) const;
    };
    Look LookNow() const;
    Look shown;
};

// Pushes the pointer's own rectangle, then its sub-cursor's, to the display; both become
// empty.
void FlushActor(TMouse* pointer);
// Null image: removes the sub-cursor. Otherwise creates it or gives it the new offset and
// image, and places it at the hot spot plus (dx, dy).
void SetSubCursor(TMouse* pointer, int dx, int dy, SDL_Surface* image);

extern SDL_Surface* theCursorImage;
extern TMouse* thePointer;
