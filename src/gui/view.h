// Views: the rectangles that dialogs are made of. A view draws itself straight into the
// screen with a bevelled look, tracks the pointer, takes the focus by click and receives the
// frame's event through its group (gui/group.h).
#pragma once

#include <SDL.h>

#include "base/element.h"
#include "gfx/rect.h"

struct TEvent;
class TFont;
class TGroup;

// View state bits.
enum : Uint32 {
    vsVisible = 0x1,        // drawn; Draw does nothing without it
    vsActive = 0x2,         // belongs to the top dialog of its context
    vsSelectable = 0x4,     // may take the focus
    vsFramed = 0x8,         // Draw adds the focus frame
    vsFocused = 0x10,       // the current child of its group
    vsEnabled = 0x20,       // reacts to input
    vsTracking = 0x80,      // a mouse drag started on the view is in progress
    vsOutlined = 0x100,     // one-pixel outline around the bevel
    vsPressed = 0x200,      // bevel drawn sunken
    vsDarkFace = 0x400,     // face filled with scheme colour 0
    vsPressedDeep = 0x800,  // sunken plus a shadow line inside the top and left edge
    vsRounded = 0x1000,     // rounded corners and a shaded face
    vsTransparent = 0x2000, // the face is not filled
    vsPointerOver = 0x4000, // the pointer is inside the view
    vsRedrawPending = 0x8000,
    vsFocusWraps = 0x10000, // groups: FocusNext and FocusPrev wrap around
    vsShown = 0x40000,      // dialogs: Show has run

    vsInitial = 0x812F,
    vsCanFocusMask = vsVisible | vsActive | vsSelectable | vsFramed | vsEnabled,
    vsActiveEnabled = vsActive | vsEnabled,
};

class TView : public TElement {
  public:
    TView(int x1, int y1, int x2, int y2, Uint32 options);
    ~TView() override = default;

    virtual void DrawBackground();
    virtual void DrawFrame();
    virtual void Draw();
    // Activation by keyboard or switch.
    virtual void Press();
    // Sets or clears the bits; draws unless the redraw lock is held.
    virtual void SetState(Uint32 bits, bool on);
    virtual bool CanFocus();
    virtual void HandleEvent(TEvent& ev);
    virtual void Show() {}
    virtual void Hide() {}
    virtual void Idle() {}
    // Sets the pen for the frame of an unfocused view.
    virtual void SetFrameColor();
    // Switch scanning of a view that holds several controls (selectors): moves the focus one
    // control on inside it and returns true, or returns false at its end so that the dialog
    // moves on. ScanEnter tells it that the scan arrives from the front or from the back.
    virtual bool ScanWithin(bool forward) {
        (void)forward;
        return false;
    }
    virtual void ScanEnter(bool forward) { (void)forward; }

    // The group whose children list holds this view; null when none.
    TGroup* Group() const;
    bool Has(Uint32 bits) const { return (state & bits) == bits; }
    bool ActiveEnabled() const { return Has(vsActiveEnabled); }
    bool Focused() const { return (state & vsFocused) != 0; }
    TRect Bounds() const { return TRect(x1, y1, x2, y2); }
    void SetBounds(const TRect& r) {
        x1 = r.x1;
        y1 = r.y1;
        x2 = r.x2;
        y2 = r.y2;
    }

    int x1, y1, x2, y2;
    Uint32 state = vsInitial;
    Uint32 options;
    Uint16 kind = 0;
    Uint16 bevelWidth = 2;
    TFont* font;
};

// The redraw lock: while it is above 0 no view draws.
void LockDraw();
void UnlockDraw();
bool DrawLocked();

// Pixel value of the UI colour scheme entry (0..17).
Uint32 UIColor(int index);
// Sets the screen's pen to a scheme entry.
void SetUIPen(int index);

// The logical screen width (640), from which widgets derive their sizes.
int ScreenWidth();

// A rectangle inside the view: left/top >= 0 count from the view's left/top edge, negative
// ones from its right/bottom edge; right/bottom > 0 count from the left/top edge, <= 0 from
// the right/bottom edge.
TRect RelativeRect(const TView* view, int x1, int y1, int x2, int y2);
void SetRect(TRect& r, int x1, int y1, int x2, int y2);
// With inclusive, the edges belong to the rectangle; otherwise only the inside does.
bool PointInRect(int x, int y, const TRect& r, bool inclusive = true);

// Makes view the current child of its group (see TGroup::SetCurrent).
void Focus(TView* view);
// Hides a visible view (SetState visible off).
void HideView(TView* view);

// The bevel of a rectangle in the colours of `state` (square or rounded).
void DrawBevel(int x1, int y1, int x2, int y2, int bevelWidth, Uint32 state);
// A rectangle filled with a pixel value, marked dirty.
void FillPixels(int x1, int y1, int x2, int y2, Uint32 pixel);

// Switches a view's visible or enabled state flag (nothing for a null view); the caller
// redraws.
void SetVisible(TView* v, bool on);
void SetEnabled(TView* v, bool on);
