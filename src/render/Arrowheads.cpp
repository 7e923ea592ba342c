#include "render/Arrowheads.h"

#include "model/Curves.h"
#include "model/PlaneGeometry.h"
#include "render/DevicePath.h"

#include <cmath>

namespace ovk {
namespace {

// Twips from the middle of a hairline's medium arrowhead to its tip.
constexpr int kBaseReach = 75;

// One end of a line, in page twips.
struct ArrowEnd {
    LinkSide Side;
    ovkArrowType Type;
    Point Tip;
    int Angle;
    double Length; // from the tip to either end of the box, before it is cut to whole twips
    double Width;  // and to either side
    Rect Box;      // around the tip; the arrowhead is laid out in it pointing to the right

    // The place that lies a share of the way from the arrowhead's base to its tip.
    Point OnAxis(double share) const { return {Add(Box.left, RoundToInt(Box.Width() * share)), Center().y}; }
    Point Center() const { return Midpoint(Box.TopLeft(), Box.BottomRight()); }
    Point Turn(Point point) const { return RotatePoint(point, Center(), Angle); }
    // Where a place in the box ends up once the arrowhead points along the line and ends at the tip.
    Point Place(Point point) const { return Tip + (Turn(point) - Turn(OnAxis(1))); }
};

bool CarriesArrowheads(const TShape& shape)
{
    return HasArrowheads(shape) && (shape.Type == ovkLine || shape.Type == ovkFreeform);
}

// Lengths and widths share their numbers.
double GetReach(const TShape& shape, int size)
{
    const double factor = size == ovkShortArrow ? 0.75 : size == ovkLongArrow ? 1.25 : 1;
    return Add(shape.LineWidth, kBaseReach) * factor;
}

// Whole degrees, cut off, of the direction in which a line arrives at its first point.
template <class Iterator>
int GetArrivalAngle(Iterator first, Iterator last)
{
    // Connectors repeat points where a leg has no length.
    const auto before = std::find_if(first, last, [first](Point point) { return point != *first; });
    if (before == last)
        return 0;
    // Without the slack a right angle would be cut to 89 degrees and put a kink into an upright line.
    constexpr double kSlack = 1 + 1e-9;
    const double radians = std::atan2(Difference(before->y, first->y), Difference(first->x, before->x));
    return NormalizeAngle(TruncateToInt(radians * kDegreesPerRadian * kSlack));
}

ArrowEnd GetArrowEnd(const TShape& shape, const TPointList& points, LinkSide side)
{
    const bool atStart = side == LinkSide::Source;
    const Point tip = atStart ? points.front() : points.back();
    const double length = GetReach(shape, atStart ? shape.StartArrowLength : shape.EndArrowLength);
    const double width = GetReach(shape, atStart ? shape.StartArrowWidth : shape.EndArrowWidth);
    return {side,
            atStart ? shape.StartArrow : shape.EndArrow,
            tip,
            atStart ? GetArrivalAngle(points.begin(), points.end()) : GetArrivalAngle(points.rbegin(), points.rend()),
            length,
            width,
            Rect(tip, tip).Inflated(TruncateToInt(length), TruncateToInt(width))};
}

// They are taken from the outline itself, so that they sit on it however the shape is mirrored, turned or grouped.
std::vector<ArrowEnd> GetArrowEnds(const TShape& shape, const TOutline& outline)
{
    if (outline.empty() || outline.front().Points.size() < 2)
        return {};
    const TPointList& points = outline.front().Points;
    return {GetArrowEnd(shape, points, LinkSide::Source), GetArrowEnd(shape, points, LinkSide::Destination)};
}

// Where the stroke ends under a pointed arrowhead.
std::optional<Point> GetPulledBackEnd(const TShape& shape, ArrowEnd end)
{
    if (end.Type != ovkSimpleArrow && end.Type != ovkStealthArrow)
        return std::nullopt;
    const bool simple = end.Type == ovkSimpleArrow;
    if (shape.Type != ovkLine)
        return end.Place(end.OnAxis(simple ? 1.0 / 8 : 1.0 / 3));

    // A line's stroke stops in a box of its own, whose edges are each cut toward zero: it may be a twip wider than
    // the arrowhead's, on a side that depends on the sign of the tip.
    const Point tip = end.Tip;
    end.Box = {TruncateToInt(tip.x - end.Length), TruncateToInt(tip.y - end.Width), TruncateToInt(tip.x + end.Length),
               TruncateToInt(tip.y + end.Width)};
    return end.Place(simple ? end.OnAxis(1.0 / 4) : end.Center());
}

// A curve stays smooth and a closed figure closed, as when the user drags the vertex.
void MoveEnd(TOutlineRun& run, LinkSide side, Point to)
{
    TPointList& points = run.Points;
    const bool atStart = side == LinkSide::Source;
    if (run.Form == TOutlineRun::Kind::Bezier)
        MoveCurveAnchor(points, atStart ? 0 : static_cast<int>(points.size() - 1) / kPointsPerCurveSegment, to);
    else if (points.front() == points.back())
        points.front() = points.back() = to;
    else
        (atStart ? points.front() : points.back()) = to;
}

// An oval's are two corners of its box, which is never turned.
TPointList GetCorners(const ArrowEnd& end)
{
    const Rect& box = end.Box;
    const Point barb1 = end.Place({box.left, box.bottom});
    const Point barb2 = end.Place(box.TopLeft());
    switch (end.Type) {
    case ovkSimpleArrow:
        return {end.Tip, barb1, barb2, end.Tip};
    case ovkStealthArrow:
        return {end.Tip, barb1, end.Place(end.OnAxis(1.0 / 4)), barb2, end.Tip};
    case ovkDiamondArrow: {
        const Point center = end.Center();
        TPointList corners{end.OnAxis(1), {center.x, box.bottom}, end.OnAxis(0), {center.x, box.top}, end.OnAxis(1)};
        RotatePoints(corners, center, end.Angle);
        return corners;
    }
    case ovkOvalArrow:
        return {box.TopLeft(), box.BottomRight()};
    case ovkOpenArrow:
        return {barb1, end.Tip, barb2};
    default:
        return {};
    }
}

void DrawArrowhead(const ArrowEnd& end, const TDrawContext& context)
{
    TPointList corners = GetCorners(end);
    if (corners.empty())
        return;
    for (Point& corner : corners)
        corner = context.View.LogicalToDevicePoint(corner);

    if (end.Type == ovkOvalArrow) {
        const Rect box = IntersectRectOrEmpty(Rect(corners.front(), corners.back()), kDeviceSpace);
        Ellipse(context.DC, box.left, box.top, box.right, box.bottom);
        return;
    }
    corners = ConfineToDeviceSpace(std::move(corners));
    const auto draw = end.Type == ovkOpenArrow ? Polyline : Polygon;
    draw(context.DC, corners.data(), static_cast<int>(corners.size()));
}

} // namespace

TOutline PullBackLineEnds(const TShape& shape, TOutline outline)
{
    if (!CarriesArrowheads(shape))
        return outline;
    for (const ArrowEnd& end : GetArrowEnds(shape, outline))
        if (const std::optional<Point> pulledBack = GetPulledBackEnd(shape, end))
            MoveEnd(outline.front(), end.Side, *pulledBack);
    return outline;
}

void DrawArrowheads(const TShape& shape, const TDrawContext& context, COLORREF color, int openWidth, int edgeWidth)
{
    if (!CarriesArrowheads(shape))
        return;
    const Brush brush = Brush::Solid(color);
    const Selected selectedBrush(context.DC, brush);
    for (const ArrowEnd& end : GetArrowEnds(shape, GetOutlineRuns(shape, context.View))) {
        const Pen pen = Pen::Solid(end.Type == ovkOpenArrow ? openWidth : edgeWidth, color);
        const Selected selectedPen(context.DC, pen);
        DrawArrowhead(end, context);
    }
}

} // namespace ovk
