/*
 * Builds, edits and hit-tests the points of a freeform, and turns other shapes into one. While a
 * figure is being drawn its points are page positions; CloseFreeform tidies them and makes them
 * fractions of the shape's rectangle, and later edits convert through AbsoluteToVertex. Curves
 * store control points between their anchors, so the public indexes count anchors and AnchorStep
 * maps them to stored points. PointTypes is either empty or kept as long as Vertices. Once edits
 * have moved points, RebuildRectFromVertices fits the rectangle to them again.
 */
#include "model/Curves.h"
#include "model/PlaneGeometry.h"
#include "model/Shape.h"

namespace ovk {
namespace {

// How near, in pixels, a point must come to the first vertex to close the figure; also the width of a vertex as a
// target for the mouse.
constexpr int kVertexReach = 8;

int AnchorStep(const TShape& shape)
{
    return shape.IsCurve() ? kPointsPerCurveSegment : 1;
}

bool IsSmooth(const TShape& shape)
{
    return shape.IsCurve() && HasControlPoints(shape.Vertices);
}

bool IsWithin(Point a, Point b, int reach)
{
    const Point apart = a - b;
    return Abs(apart.x) <= reach && Abs(apart.y) <= reach;
}

bool IsNearFirstVertex(const TShape& shape, Point point)
{
    // The reach is a screen distance, so it shrinks on the page as the zoom grows: at 96 DPI, 8
    // pixels are 120 twips at 100 percent and 60 at 200. Fewer than three points cannot close a
    // figure.
    return shape.GetVertexCount() >= 3 &&
           IsWithin(point, shape.Vertices.front(), shape.GetView().DeviceToLogical(kVertexReach));
}

// The flip codes can mirror a figure without turning its rectangle round, and vertices belong on the figure as it
// is drawn. The other types are symmetric or have their points from the page, and keep their ports in place.
Rect VertexFrame(const TShape& shape)
{
    return shape.Type == ovkFreeform || shape.Type == ovkArc ? shape.GetFrame() : shape.GetAbsoluteRect();
}

// A converted outline has one type for each point, and starts with a move.
void FitPointTypes(TShape& shape)
{
    // Empty means that the figure has no types at all, and it must stay so.
    if (shape.PointTypes.empty())
        return;
    shape.PointTypes.resize(shape.Vertices.size(), PT_LINETO);
    if (!shape.PointTypes.empty())
        shape.PointTypes.front() = PT_MOVETO;
}

void InsertPoint(TShape& shape, int index, Point point)
{
    // Evens out the lengths first, so that index is a valid position in both lists.
    FitPointTypes(shape);
    shape.Vertices.insert(shape.Vertices.begin() + index, point);
    if (!shape.PointTypes.empty())
        shape.PointTypes.insert(shape.PointTypes.begin() + index, PT_LINETO);
}

void ErasePoint(TShape& shape, int index)
{
    shape.Vertices.erase(shape.Vertices.begin() + index);
    if (index < std::ssize(shape.PointTypes)) {
        // The next point takes over the start of a figure, lest it be joined to the figure before.
        const auto type = shape.PointTypes.begin() + index;
        // With the types move, line, line, move, line, erasing point 3 removes the type at 4, and
        // the move stays for the point that follows. A move at the very end has no successor and
        // goes itself.
        const bool startsFigure = *type == PT_MOVETO && type + 1 != shape.PointTypes.end();
        shape.PointTypes.erase(startsFigure ? type + 1 : type);
    }
    FitPointTypes(shape);
}

void EraseLastPoint(TShape& shape)
{
    ErasePoint(shape, shape.GetVertexCount() - 1);
}

TPointList WithoutRedundantPoints(const TPointList& points)
{
    TPointList kept;
    for (const Point point : points) {
        if (!kept.empty() && point == kept.back())
            continue;
        // The middle one of three points in line is replaced: (0,0), (5,0), (10,0) becomes (0,0),
        // (10,0). Only neighbours are compared, so a last point that repeats the first to close
        // the figure is not dropped as a duplicate.
        if (kept.size() >= 2 && IsCollinear(kept[kept.size() - 2], kept.back(), point))
            kept.back() = point;
        else
            kept.push_back(point);
    }
    return kept;
}

void TidyVertices(TShape& shape)
{
    TPointList& points = shape.Vertices;
    if (!shape.IsCurve()) {
        points = WithoutRedundantPoints(points);
    } else if (IsSmooth(shape) && points.back() == points[points.size() - 1 - kPointsPerCurveSegment]) {
        // A double click has added the last anchor twice.
        const Point last = points.back();
        // Drops two anchors and adds one back through AddVertex, so that the control points of the
        // final segment are made anew for the remaining anchors.
        points.resize(points.size() - 2 * kPointsPerCurveSegment);
        shape.AddVertex(last);
    }
    FitPointTypes(shape);
}

} // namespace

bool TShape::IsClosed() const
{
    // Needs exact equality, which AddVertex provides by snapping to the first vertex. A single
    // point also counts as closed.
    return GetVertexCount() > 0 && Vertices.front() == Vertices.back();
}

bool TShape::IsClosedCurve() const
{
    return !Vertices.empty() && IsNearFirstVertex(*this, Vertices.back());
}

int TShape::GetVertexCount() const
{
    // Counts control points too. Being 0 for every other type, it also serves the methods below as
    // their test for a freeform.
    return Type == ovkFreeform ? static_cast<int>(Vertices.size()) : 0;
}

int TShape::GetAnchorCount() const
{
    if (Type != ovkFreeform)
        return kNone;
    // The first anchor stands alone and each segment adds one. With three points to a segment, 7
    // points give 6 / 3 + 1 = 3 anchors.
    return Vertices.empty() ? 0 : (GetVertexCount() - 1) / AnchorStep(*this) + 1;
}

Point TShape::GetVertex(int index) const
{
    return index >= 0 && index < GetAnchorCount() ? Vertices[index * AnchorStep(*this)] : NoPoint;
}

Point TShape::VertexToAbsolute(Point vertex) const
{
    return RotatePoint(FractionToPoint(vertex, VertexFrame(*this)), GetRotationCenter(), GetTotalAngle());
}

Point TShape::VertexToPage(Point vertex) const
{
    const Rect frame = VertexFrame(*this);
    return RotatePoint(ScaleFraction(vertex, frame.Extent()) + frame.TopLeft(), GetRotationCenter(), GetTotalAngle());
}

Point TShape::AbsoluteToVertex(Point point) const
{
    // Undoes VertexToAbsolute in reverse order: the point is turned back first, because the
    // fractions refer to the frame before rotation.
    return PointToFraction(RotatePoint(point, GetRotationCenter(), -GetTotalAngle()), VertexFrame(*this));
}

void TShape::SetPageVertices(TPointList points, const Rect& rect)
{
    for (Point& point : points)
        point = PointToFraction(point, rect);
    Vertices = std::move(points);
    // A rectangle given with its edges swapped stands for a mirrored figure: left 300 and right
    // 100 set FlipH.
    FlipH = rect.left > rect.right;
    FlipV = rect.top > rect.bottom;
    SetRect(rect);
    FitPointTypes(*this);
}

void TShape::AddVertex(Point point)
{
    if (Type != ovkFreeform)
        return;
    if (IsNearFirstVertex(*this, point))
        point = Vertices.front();
    if (IsCurve())
        AppendCurveAnchor(Vertices, point);
    else
        Vertices.push_back(point);
    FitPointTypes(*this);
}

void TShape::MoveLastVertex(Point point)
{
    if (GetVertexCount() == 0)
        return;
    // The last point is taken out and added again rather than overwritten, so that AddVertex can
    // snap it to the start and, on a curve, lay out its segment.
    if (!IsCurve())
        EraseLastPoint(*this);
    else if (GetVertexCount() >= 2 && point != Vertices.back())
        RemoveLastCurveAnchor(Vertices);
    else
        return;
    AddVertex(point);
}

Point TShape::RemoveLastVertex()
{
    if (GetVertexCount() == 0)
        return {kNone, kNone};
    const Point removed = Vertices.back();
    if (IsCurve()) {
        RemoveLastCurveAnchor(Vertices);
        FitPointTypes(*this);
        return removed;
    }
    // A closed polygon holds its start twice, so both copies go: A B C A becomes B C.
    if (IsClosed() && GetVertexCount() > 1)
        ErasePoint(*this, 0);
    EraseLastPoint(*this);
    return removed;
}

void TShape::CloseFreeform()
{
    if (GetVertexCount() == 0)
        return;
    // Must come before the conversion, since AddVertex, which tidying may call, measures in page
    // units.
    TidyVertices(*this);
    SetPageVertices(Vertices, BoundsOfPoints(Vertices));
    if (!IsClosed())
        SetFilled(false);
}

void TShape::MoveVertex(int index, Point point, bool plain)
{
    if (index < 0 || GetVertexCount() == 0)
        return;
    const int last = GetAnchorCount() - 1;
    if (IsLink() && !plain) {
        // An index past the end means the last anchor here, whereas a plain move ignores it.
        MoveLinkVertex(std::min(index, last), point);
        return;
    }
    if (index > last)
        return;

    const Point vertex = AbsoluteToVertex(point);
    if (IsSmooth(*this))
        MoveCurveAnchor(Vertices, index, vertex);
    else if (IsClosed() && (index == 0 || index == last))
        Vertices.front() = Vertices.back() = vertex;
    else
        Vertices[index * AnchorStep(*this)] = vertex;
}

void TShape::InsertVertex(int index, Point point)
{
    // Index 0 is refused, so the new point never goes ahead of the start; an index equal to the
    // count appends.
    if (index <= 0 || index > GetAnchorCount())
        return;
    if (IsSmooth(*this))
        InsertCurveAnchor(Vertices, index, AbsoluteToVertex(point));
    else
        InsertPoint(*this, index, AbsoluteToVertex(point));
    FitPointTypes(*this);
}

void TShape::DeleteVertex(int index)
{
    const int count = GetAnchorCount();
    // An open figure must keep two anchors and a closed one three, as its start counts twice.
    if (index < 0 || index >= count || count < (IsClosed() ? 4 : 3))
        return;
    if (IsCurve()) {
        DeleteCurveAnchor(Vertices, index);
        FitPointTypes(*this);
    } else if (IsClosed() && (index == 0 || index == count - 1)) {
        EraseLastPoint(*this);
        ErasePoint(*this, 0);
    } else {
        ErasePoint(*this, index);
    }
}

void TShape::RebuildRectFromVertices()
{
    if (GetVertexCount() == 0)
        return;
    // The stored fractions refer to the old frame, so they become page positions before the new
    // bounds are taken. Both frames carry the same flips, which keeps a mirrored figure mirrored
    // without touching FlipH or FlipV.
    const Rect oldFrame = Oriented(BaseRect, FlipH, FlipV);
    for (Point& vertex : Vertices)
        vertex = ScaleFraction(vertex, NonZeroExtent(oldFrame)) + oldFrame.TopLeft();

    Rect frame = Oriented(BoundsOfPoints(Vertices), FlipH, FlipV);
    for (Point& vertex : Vertices)
        vertex = PointToFraction(vertex, frame);

    // The figure now turns about another centre, unless it turns about its group's.
    if (!Parent)
        frame = Orbited(frame, GetCenter(), GetAngle());
    // A straight horizontal or vertical figure has no height or width, and NonZeroExtent keeps its
    // rectangle from collapsing.
    SetRect({frame.TopLeft(), NonZeroExtent(frame)});
    FitPointTypes(*this);
}

int TShape::FindVertexAt(Point point) const
{
    // Half the width to either side makes the target as wide as kVertexReach. Where vertices
    // overlap the lowest index wins, so a closed figure reports its shared corner as 0.
    const int reach = GetView().DeviceToLogical(kVertexReach) / 2;
    for (int index = 0; index < GetAnchorCount(); ++index) {
        if (IsWithin(VertexToPage(GetVertex(index)), point, reach))
            return index;
    }
    return kNone;
}

FreeformHit TShape::HitTestPoint(Point point) const
{
    if (GetVertexCount() == 0)
        return FreeformHit::Nothing;
    if (FindVertexAt(point) != kNone)
        return FreeformHit::Vertex;
    TShape hollow = MakeStandIn();
    // Without a fill, a point in the interior does not count as a hit on the outline.
    hollow.Filled = false;
    hollow.Tracker = {}; // the resize handles are no part of the outline
    return hollow.HitTestPixels(point) ? FreeformHit::Outline : FreeformHit::Nothing;
}

bool TShape::ConvertToFreeform()
{
    if (Type == ovkFreeform && !IsCurve())
        return false;
    // An ellipse keeps its Bezier points, which are laid out like a curve's.
    const bool asCurve = Type == ovkEllipse;
    const TViewState view = GetView();
    // Traced while the shape still has its old type and flips, which decide the outline.
    Path path = TraceOutline(view, HasClosedOutline(), !asCurve);
    if (path.Points.empty())
        return false;

    Type = ovkFreeform;
    PolygonType = asCurve ? ovkCurvePoly : ovkFreeformPoly;
    Members.reset();
    // The traced points are mirrored already.
    FlipH = FlipV = false;
    // Type, flips and rectangle must be final before the loop, because AbsoluteToVertex takes its
    // frame from them.
    SetRect(BaseRect.Normalized());
    // Traced points are device pixels: they go to page units first, then to fractions of the frame
    // with the rotation taken out.
    for (Point& point : path.Points)
        point = AbsoluteToVertex(view.DeviceToLogicalPoint(point));
    Vertices = std::move(path.Points);
    PointTypes = asCurve ? TByteList() : std::move(path.Types);
    return true;
}

} // namespace ovk
