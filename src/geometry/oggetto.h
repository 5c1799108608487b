// The objects of the drawing area: points on the centimetre grid, segments between them, at
// most one height and circles. Each paints itself plainly or highlighted, tells whether the
// pointer is over it, and follows a drag. Lengths are tenths of a centimetre.
#pragma once

#include "base/element.h"
#include "core/event.h"

class TObjectArea;

enum { kObjectPoint = 1, kObjectSegment = 2, kObjectCircle = 3, kObjectHeight = 4 };

class TOggetto : public TElement {
  public:
    TObjectArea* area;
    bool hovered = false;
    int kind;

    virtual void Paint() {}
    virtual void PaintHighlighted() {}
    // Hover test with the event's pointer; names the object in the area's hovered fields
    // and redraws the area when the hover changes.
    virtual void TrackPointer(const TEvent& ev) { (void)ev; }
    virtual void BeginDrag(int x, int y) { (void)x, (void)y; }
    virtual void DragTo(int x, int y) { (void)x, (void)y; }

  protected:
    TOggetto(TObjectArea* owner, int objectKind) : area(owner), kind(objectKind) {}
};

class TPunto : public TOggetto {
  public:
    TPunto(TObjectArea* area, int px, int py) : TOggetto(area, kObjectPoint), x(px), y(py) {}

    int dragDx = 0, dragDy = 0; // offset of the point from the pointer while dragged
    int x, y;

    void Paint() override;
    void PaintHighlighted() override;
    void TrackPointer(const TEvent& ev) override;
    void BeginDrag(int px, int py) override;
    // Follows the pointer, kept 20 pixels inside the grid limits; every segment of the area
    // that ends here loses its measure.
    void DragTo(int px, int py) override;
};

class TSegmento : public TOggetto {
  public:
    // The ends are the area's points (not owned).
    TSegmento(TObjectArea* area, TPunto* ends0, TPunto* ends1)
        : TOggetto(area, kObjectSegment), a(ends0), b(ends1) {}

    TPunto* a;
    TPunto* b;
    int lengthTenths = 0; // 0: not measured, no label
    bool labelAtThreeQuarters = false;
    double exactLength = 0; // pixels, set by every measurement

    void Paint() override;
    void PaintHighlighted() override;
    void TrackPointer(const TEvent& ev) override;
    // Rigid: both ends move together and keep their distance.
    void BeginDrag(int px, int py) override;
    void DragTo(int px, int py) override;

  protected:
    void PaintIn(int colour);
};

// The height from a point of the figure onto the line of a segment. Its first end is the
// apex (a point of the area); its second end is the foot, which the height owns and which
// is never in the area's point list.
class TAltezza : public TSegmento {
  public:
    TAltezza(TObjectArea* area, TPunto* apex, TSegmento* base);
    ~TAltezza() override;

    TPunto* apex() const { return a; }
    TPunto* foot() const { return b; }
    TSegmento* base; // not owned

    // Puts the foot on the base's line again (after the apex or the base moved).
    void PlaceFoot();

    void Paint() override;
    void TrackPointer(const TEvent& ev) override;
    void BeginDrag(int px, int py) override;
    void DragTo(int px, int py) override;
};

class TCirconferenza : public TOggetto {
  public:
    TCirconferenza(TObjectArea* area, TPunto* centrePoint, TPunto* rimPoint)
        : TOggetto(area, kObjectCircle), centre(centrePoint), rim(rimPoint) {}

    TPunto* centre;
    TPunto* rim;

    // Distance from the centre to the rim, in pixels.
    double Radius() const;

    void Paint() override;
    void PaintHighlighted() override;
    void TrackPointer(const TEvent& ev) override;
    void BeginDrag(int px, int py) override;
    void DragTo(int px, int py) override;

  private:
    void PaintIn(int colour);
};

// The white box with the segment's measure at its middle (at three quarters of the way from
// a to b when labelAtThreeQuarters is set); nothing for an unmeasured segment.
void DrawLengthLabel(const TSegmento& segment);
