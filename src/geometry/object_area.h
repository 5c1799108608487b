// The part of the drawing area that its geometric objects see: the centimetre grid, the
// rectangle their painting is clipped to, the fields where pointer tracking names the object
// under the pointer, the lists that own the objects, and a way to redraw the whole sheet.
// The drawing area derives from it (and from TView).
#pragma once

#include "base/element.h"
#include "gfx/rect.h"

class TPunto;
class TSegmento;
class TCirconferenza;

constexpr int kGridStep = 20;   // pixels per centimetre
constexpr int kTextStrip = 180; // right-hand strip of the sheet kept for texts

class TObjectArea {
  public:
    TObjectArea() = default;
    TObjectArea(const TObjectArea&) = delete;
    TObjectArea& operator=(const TObjectArea&) = delete;
    virtual ~TObjectArea() = default;

    // Sets the grid from the sheet's rectangle: origin at its top-left corner, objects kept
    // left of xLimit (the texts' strip lies beyond) and above its bottom edge.
    void PublishGrid(const TRect& rect) {
        sheet = rect;
        gx0 = rect.x1;
        gy0 = rect.y1;
        xLimit = rect.x2 - kTextStrip;
        bottom = rect.y2;
    }

    // Redraws the whole sheet with its objects (the drawing area's Draw).
    virtual void RedrawArea() {}

    int gx0 = 0, gy0 = 0, xLimit = 0, bottom = 0;
    TRect sheet; // clip rectangle of all object painting

    // Written by the objects' TrackPointer during one event; the area clears them first.
    TPunto* hoveredPoint = nullptr;
    TSegmento* hoveredSegment = nullptr;
    TCirconferenza* hoveredCircle = nullptr;

    // The objects, owned: TPunto, TSegmento and TCirconferenza elements.
    TList points, segments, circles;
};
