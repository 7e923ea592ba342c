/*
 * Keeps a chain of cubic curve segments smooth while anchors are added, moved, inserted or
 * removed. Control points are derived from the anchors around them: SmoothControlPoints gives an
 * anchor a tangent from its two neighbours, and the Straighten functions then place the outermost
 * control points of an open curve. A curve whose first and last anchors coincide is a loop, and
 * its two ends are treated as one anchor. The public functions take anchor numbers, the helpers
 * positions in the list, which are three times as large.
 */
#include "model/Curves.h"

#include "model/PlaneGeometry.h"

namespace ovk {
namespace {

constexpr int kStep = kPointsPerCurveSegment;

// Anchors are named here by their position in the list.
int LastAnchor(const TPointList& curve)
{
    // Integer division skips surplus points at the end: with 8 points the last anchor is at 7 / 3
    // * 3 = 6, and point 7 is ignored.
    return (static_cast<int>(curve.size()) - 1) / kStep * kStep;
}

bool IsLoop(const TPointList& curve)
{
    return curve.front() == curve[LastAnchor(curve)];
}

// From an anchor to the control point after it: a sixth of the way between its neighbours.
Point Tangent(Point previous, Point next)
{
    // With neighbours at x = 0 and x = 60 the offset is 10, so an anchor at 30 gets control points
    // at 20 and 40.
    return {RoundToInt(Difference(next.x, previous.x) / 6), RoundToInt(Difference(next.y, previous.y) / 6)};
}

// The ends of an open curve have no tangent, and are left to StraightenStart and StraightenEnd.
void SmoothControlPoints(TPointList& curve, int anchor)
{
    const int last = LastAnchor(curve);
    const bool isEnd = anchor == 0 || anchor == last;
    if (isEnd && !IsLoop(curve))
        return;
    // At the joint of a loop the two control points lie at opposite ends of the list. With anchors
    // at 0, 3, 6 and 9, the tangent comes from points 6 and 3, and points 8 and 1 are written.
    const int arriving = isEnd ? last : anchor;
    const int leaving = isEnd ? 0 : anchor;
    const Point tangent = Tangent(curve[arriving - kStep], curve[leaving + kStep]);
    curve[arriving - 1] = curve[anchor] - tangent;
    curve[leaving + 1] = curve[anchor] + tangent;
}

void StraightenStart(TPointList& curve)
{
    curve[1] = Midpoint(curve[0], curve[2]);
}

void StraightenEnd(TPointList& curve)
{
    const int last = LastAnchor(curve);
    curve[last - 1] = Midpoint(curve[last - 2], curve[last]);
}

// Derives anew every control point that depends on where the anchor is.
void SmoothNeighbours(TPointList& curve, int anchor)
{
    const int last = LastAnchor(curve);
    if (IsLoop(curve)) {
        SmoothControlPoints(curve, (anchor == 0 ? last : anchor) - kStep);
        SmoothControlPoints(curve, (anchor == last ? 0 : anchor) + kStep);
        return;
    }
    if (anchor > 0)
        SmoothControlPoints(curve, anchor - kStep);
    if (anchor < last)
        SmoothControlPoints(curve, anchor + kStep);
    // The start reaches two anchors far: moving the one at 6 changes the tangent at 3, hence point
    // 2, from which point 1 is derived. So this must follow the smoothing above; the end mirrors
    // it.
    if (anchor <= 2 * kStep)
        StraightenStart(curve);
    if (anchor >= last - 2 * kStep)
        StraightenEnd(curve);
}

void MoveWithControlPoints(TPointList& curve, int anchor, Point to)
{
    const Point by = to - curve[anchor];
    curve[anchor] = to;
    // The anchor's own tangent depends on its neighbours alone, so shifting its control points
    // along with it keeps them correct.
    if (anchor > 0)
        curve[anchor - 1] = curve[anchor - 1] + by;
    if (anchor < LastAnchor(curve))
        curve[anchor + 1] = curve[anchor + 1] + by;
}

void EraseSegment(TPointList& curve, int first)
{
    curve.erase(curve.begin() + first, curve.begin() + first + kStep);
}

} // namespace

bool HasControlPoints(const TPointList& curve)
{
    return curve.size() > 2 * kStep;
}

void AppendCurveAnchor(TPointList& curve, Point anchor)
{
    if (curve.size() < 2) {
        curve.push_back(anchor);
        return;
    }
    const bool firstBend = curve.size() <= kStep;
    // Two bare anchors become a full segment; its inner points are placeholders, overwritten below
    // once the third anchor gives a tangent.
    if (firstBend)
        curve = {curve.front(), curve.front(), curve.back(), curve.back()};
    const int previous = LastAnchor(curve);
    curve.insert(curve.begin() + previous + 1, kStep, anchor);
    SmoothControlPoints(curve, previous);
    if (firstBend)
        StraightenStart(curve);
    // With just three anchors, first and last being equal, both neighbours of the joint would be
    // the same middle anchor and the tangent zero, so such a curve gets straightened ends instead.
    if (!firstBend && IsLoop(curve))
        SmoothControlPoints(curve, 0);
    else
        StraightenEnd(curve);
}

void RemoveLastCurveAnchor(TPointList& curve)
{
    if (!HasControlPoints(curve)) {
        curve.pop_back();
        return;
    }
    const int newLast = LastAnchor(curve) - kStep;
    if (newLast == kStep) {
        curve = {curve.front(), curve[newLast]};
        return;
    }
    // This has to be asked before the resize, which removes the closing anchor. Point 1 was
    // smoothed across the joint and now belongs to an open start.
    if (IsLoop(curve))
        StraightenStart(curve);
    curve.resize(newLast + 1);
    StraightenEnd(curve);
}

void MoveCurveAnchor(TPointList& curve, int anchor, Point to)
{
    const int position = anchor * kStep;
    const int last = LastAnchor(curve);
    // Both copies of the joint must move; otherwise IsLoop would be false in SmoothNeighbours and
    // the curve would be treated as open.
    if (IsLoop(curve) && (position == 0 || position == last))
        MoveWithControlPoints(curve, last - position, to);
    MoveWithControlPoints(curve, position, to);
    SmoothNeighbours(curve, position);
}

void InsertCurveAnchor(TPointList& curve, int before, Point point)
{
    const int position = before * kStep;
    curve.insert(curve.begin() + std::min(position - 1, LastAnchor(curve) + 1), kStep, point);
    // SmoothNeighbours derives the control points of the anchors on either side, not those of the
    // new one, so they are set here. For a new end of an open curve this does nothing, and
    // StraightenEnd places the last control point.
    SmoothControlPoints(curve, position);
    SmoothNeighbours(curve, position);
}

void DeleteCurveAnchor(TPointList& curve, int anchor)
{
    const int position = anchor * kStep;
    const int last = LastAnchor(curve);
    if (position != 0 && position != last) {
        // Takes the anchor with the control points on both sides of it. The neighbours' control
        // points stay where they were.
        EraseSegment(curve, position - 1);
        return;
    }
    const bool loop = IsLoop(curve);
    // The end goes first, since erasing the first three points would shift the position held in
    // last.
    if (loop || position == last)
        EraseSegment(curve, last - 2);
    if (loop || position == 0)
        EraseSegment(curve, 0);
}

} // namespace ovk
