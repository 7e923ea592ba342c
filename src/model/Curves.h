#pragma once

// The points of a smooth curve: anchors at 0, 3, 6 ... with two control points between neighbours. Until it has a
// third anchor it holds the bare anchors. Files and hosts may supply any number of points.

#include "model/Basics.h"

namespace ovk {

constexpr int kPointsPerCurveSegment = 3;

// False while the curve is too short to have any.
bool HasControlPoints(const TPointList& curve);

void AppendCurveAnchor(TPointList& curve, Point anchor);
// The curve must not be empty.
void RemoveLastCurveAnchor(TPointList& curve);

// These take a curve with control points and the number of one of its anchors; inserting after the last is allowed.
void MoveCurveAnchor(TPointList& curve, int anchor, Point to);
void InsertCurveAnchor(TPointList& curve, int before, Point point);
void DeleteCurveAnchor(TPointList& curve, int anchor);

} // namespace ovk
