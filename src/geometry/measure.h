// Geometric helpers of the drawing area: the foot of a perpendicular, the measure of a
// segment, angles, parallels and snapping to the centimetre grid.
#pragma once

#include "geometry/vertex.h"

class TPunto;
class TSegmento;

// The foot of the perpendicular from P onto the line through A and B (single precision,
// as the height has always been placed). A vertical line gives (A.x, P.y), a horizontal one
// (P.x, A.y).
TVertex FootOfPerpendicular(TVertex p, TVertex a, TVertex b);
TVertex FootOfPerpendicular(const TPunto& p, const TPunto& a, const TPunto& b);

// Sets exactLength (pixels) and lengthTenths: whole centimetres unless decimalMeasures (the
// user's option), then tenths. Measuring is what makes the label appear. Null is ignored.
void MeasureSegment(TSegmento* s, bool decimalMeasures);
// The length in tenths without showing it: the label's value when measured, else a fresh
// measurement that is not kept. 0 for no segment.
int PeekLength(TSegmento* s, bool decimalMeasures);

// The angle PVQ in whole degrees, 0 to 180.
int AngleAt(TVertex p, TVertex v, TVertex q);
int AngleAt(const TPunto& p, const TPunto& v, const TPunto& q);

// Whether the two segments are parallel: two horizontal ones are, otherwise the slopes
// dx/dy are compared to a thousandth (single precision).
bool AreParallel(const TSegmento& s, const TSegmento& t);

// The nearest grid line to one pixel coordinate, against the grid origin on that axis
// (gx0 for x, gy0 for y); a half step rounds forward.
int SnapToGrid(int coordinate, int gridOrigin);
