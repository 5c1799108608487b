// Scroll bars and the numeric slider: a value between a minimum and a maximum, changed by
// the arrows, the track, dragging the thumb or the arrow keys.
#pragma once

#include "gui/view.h"

class TListBox;

enum : Uint32 { sbOwnThickness = 0x200 }; // keep the bounds' own thickness

enum { kArrowUp = 20, kArrowDown = 21, kArrowLeft = 22, kArrowRight = 23 };

class TScrollBar : public TView {
  public:
    TScrollBar(int x1, int y1, int x2, int y2, Uint32 options, int* value, int minimum, int maximum,
               int step, int page);

    void DrawBackground() override;
    void HandleEvent(TEvent& ev) override;
    virtual void StepUp();
    virtual void StepDown();
    virtual void Changed();
    virtual void DrawArrow(const TRect& r, int direction, Uint32 arrowState);

    // New range and page; the value is clamped into it and the geometry recomputed.
    void SetRange(int minimum, int maximum, int step, int page);
    int Value() const { return value ? *value : minimum; }
    // Clamps v into the range, stores it and calls Changed when it differs.
    void SetValue(int v);
    // The thumb's first pixel along the track.
    int ThumbStart() const;
    TRect ThumbRect() const;

    int* value;
    int minimum, maximum, step, page;
    bool horizontal;
    int thumbLength = 0;
    int steps = 1;
    int pixelsPerStep = 0;
    int dragOffset = 0;
    TRect arrowDown; // top or left arrow: steps down
    TRect arrowUp;   // bottom or right arrow: steps up
    TRect track;
    TListBox* listBox = nullptr;

  protected:
    void Layout();
    int TrackStart() const { return horizontal ? track.x1 : track.y1; }
    int TrackLength() const { return horizontal ? track.Width() : track.Height(); }

  private:
    int pressedPart_ = 0; // 0 none, 1 down arrow, 2 up arrow, 3 track before, 4 track after
};

// A horizontal slider that also shows its value in a box to the right of the bar.
class TAnalogSel : public TScrollBar {
  public:
    TAnalogSel(int x1, int y1, int x2, int y2, Uint32 options, int* value, int minimum, int maximum,
               int step, int page);

    void Draw() override;

    int lastDisplayed = -1;
};
