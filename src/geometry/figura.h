// Figures: the ready-made plane shapes that the activities show, move, turn, colour and let
// the child point at. A figure is a view whose vertices are offsets from an origin on the
// screen; its view rectangle is their bounding box widened by 2, relative to the origin.
// It is drawn thick or thin, optionally filled, at a scale and a rotation about the origin,
// and can run a 20-step move.
#pragma once

#include <SDL.h>

#include "geometry/vertex.h"
#include "gfx/saved_area.h"
#include "gui/view.h"

constexpr int kMaxVertices = 20;

// The exact kind of a figure (`shape`).
enum {
    kShapeEquilateral = 1,
    kShapeIsosceles = 2,
    kShapeTriangle = 3,
    kShapeSquare = 4,
    kShapeRectangle = 5,
    kShapeParallelogram = 6,
    kShapeRhombus = 7,
    kShapeQuadrilateral = 8,
    kShapeCircle = 9,
    kShapePentagon = 10,
    kShapeHexagon = 11,
    kShapePerpendicular = 12,
    kShapeParallel = 13,
};

// The kind the activities ask about (`family`); also the search exercises' numbers.
enum {
    kFamilyTriangle = 1,
    kFamilySquare = 2,
    kFamilyRectangle = 3,
    kFamilyCircle = 4,
    kFamilyRhombus = 5,
    kFamilyParallelogram = 6,
    kFamilyTrapezium = 7,
    kFamilyPentagon = 8,
    kFamilyHexagon = 9,
    kFamilyLines = 10,
};

class TFiguraGeometrica : public TView {
  public:
    // No vertices, view rectangle 100, 100, 200, 200 until vertices are set.
    TFiguraGeometrica();
    ~TFiguraGeometrica() override;

    // Saves the screen under the figure, then renders it.
    void DrawBackground() override;
    // The outline in yellow, over the figure's own (Draw adds it when the view is framed).
    void DrawFrame() override;
    // One step of a running move.
    void Idle() override;

    virtual void FillShape(int colour);
    virtual void OutlineShape(int colour);
    // Whether the screen point lies on the figure as it stands (the scale is not applied).
    virtual bool ContainsPoint(int x, int y);
    // View rectangle = bounding box of the vertices widened by 2.
    virtual void RecomputeBounds();

    // When shown: filled in fillColour if `filled`, then outlined in outlineColour.
    void Render();
    void MoveTo(int x, int y);
    // A move of (dx, dy) that turns the figure to `angle` degrees, over the next 20 Idle calls.
    void StartMove(int dx, int dy, int angle);
    // A copy of the screen under the view rectangle (limited to the clip rectangle), and
    // putting it back.
    void SaveBackground();
    void RestoreBackground();
    // Filled dots of radius 5 at the origin and at vertex i (neither scaled nor turned).
    void DrawCentreDot(int colour);
    void DrawVertexDot(int i, int colour);
    // Edge i → i + 1 (the last closes on vertex 0), as the outline draws it.
    void DrawEdge(int i, int colour);
    // Fills the sector of radius r inside the angle at vertex i, then draws the figure again
    // over it.
    void DrawAngle(int i, int r, int colour);
    // Turns a screen point about the origin by `degrees` (positive: clockwise on screen).
    void RotatePoint(TVertex& p, int degrees) const;
    // A square view rectangle that holds the figure at any rotation.
    void MakeRotationBounds();
    // Where vertex i is drawn: scaled, then turned about the origin.
    TVertex DrawnVertex(int i) const;

    int shape = 0;
    int family = 0;
    TSavedArea saved;   // the screen under the figure while it moves
    bool thin = false;  // one-pixel lines instead of three-pixel ones
    bool found = false; // marks kept for the activities
    bool retired = false;
    int vertexCount = 0;
    int originX = 0, originY = 0;
    int homeX = 0, homeY = 0;
    TVertex vertices[kMaxVertices];
    int moveFromX = 0, moveFromY = 0, moveToX = 0, moveToY = 0;
    int outlineColour = 15;
    int fillColour = 2;
    bool filled = false;
    bool shown = true;
    int scalePercent = 100;
    int rotation = 0; // degrees, clockwise on screen
    int moveStep = 0; // 0: no move; else 1..20
    int moveRotation = 0;

  protected:
    // Origin and home at (x, y).
    void PlaceAt(int x, int y);
    // Copies up to kMaxVertices offsets and recomputes the bounds.
    void SetVertices(const TVertex* offsets, int count);
    // The same for screen points: the origin becomes the centre of their bounding box.
    void SetScreenPoints(const TVertex* points, int count);
    // The line between two screen points, three pixels wide unless thin, in the pen.
    void StrokeLine(TVertex from, TVertex to) const;
};

class TTriangolo : public TFiguraGeometrica {
  public:
    // Equilateral, apex up (shape 1).
    static TTriangolo* Equilateral(int x, int y, int side);
    // Isosceles, apex up for a positive height (shape 2).
    static TTriangolo* Isosceles(int x, int y, int base, int height);
    // Three vertices as offsets from the origin (shape 3).
    static TTriangolo* ByOffsets(int x, int y, int dx1, int dy1, int dx2, int dy2, int dx3,
                                 int dy3);
    // Three screen points; the origin is the centre of their bounding box (shape 3).
    static TTriangolo* ByPoints(int x1, int y1, int x2, int y2, int x3, int y3);

  private:
    TTriangolo() { family = kFamilyTriangle; }
};

class TQuadrilatero : public TFiguraGeometrica {
  public:
    static TQuadrilatero* Square(int x, int y, int side);                 // shape 4
    static TQuadrilatero* Rectangle(int x, int y, int width, int height); // shape 5
    // Base and height, the top side shifted `shift` to the right (shape 6).
    static TQuadrilatero* Parallelogram(int x, int y, int base, int height, int shift);
    // Diagonals across and up (shape 7).
    static TQuadrilatero* Rhombus(int x, int y, int across, int up);
    // Four screen points in order round the figure; the origin is the centre of their
    // bounding box; `family` stays 0 for the caller to set (shape 8).
    static TQuadrilatero* ByPoints(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);

  private:
    TQuadrilatero() = default;
};

class TCerchio : public TFiguraGeometrica {
  public:
    TCerchio(int x, int y, int r);

    void FillShape(int colour) override;
    void OutlineShape(int colour) override;
    // Inside the view rectangle (edges excluded) and within the radius of the origin.
    bool ContainsPoint(int x, int y) override;
    // The square (−radius − 2, −radius − 2, radius + 2, radius + 2).
    void RecomputeBounds() override;

    // Turns the drawn radius; the angle stays in 0..359.
    void TurnRadius(int degrees);
    // The radius at radiusAngle, in the colour, three pixels wide unless thin.
    void DrawRadius(int colour);

    int radius;          // pixels
    int radiusAngle = 0; // degrees, 0 straight up, clockwise on screen
};

// A regular polygon of n sides (3 to 20) and circumradius r: shape 10 and family 8 for the
// pentagon (vertex 0 at the top), shape 11 and family 9 for the hexagon (top and bottom
// sides horizontal), 0 and 0 for any other n. Another n builds no vertices.
class TPoligono : public TFiguraGeometrica {
  public:
    TPoligono(int x, int y, int r, int n);
};

// Two perpendicular lines crossing at the origin: eight vertices out and back along the four
// arms, drawn as a polygon outline (shape 12).
class TPerpendicolari : public TFiguraGeometrica {
  public:
    TPerpendicolari(int x, int y, int width, int height);
};

// The top and bottom sides of a width × height rectangle: two parallel lines (shape 13).
class TParallele : public TFiguraGeometrica {
  public:
    TParallele(int x, int y, int width, int height);
    void OutlineShape(int colour) override;
};
