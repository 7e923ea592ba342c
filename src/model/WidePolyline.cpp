#include "model/PlaneGeometry.h"

#include <cmath>
#include <optional>

namespace ovk {
namespace {

// A corner is bevelled where its mitre would be six times the line's width or longer.
constexpr double kSharpHalfAngleSine = 1.0 / 6;

struct Segment {
    Point From;
    Point To;

    bool IsVertical() const { return From.x == To.x; }
    double Slope() const { return Difference(To.y, From.y) / Difference(To.x, From.x); }
};

// The two edges of a wide segment, as seen in the direction of travel.
struct Band {
    Segment Right;
    Segment Left;
};

Segment OffsetSegment(Segment segment, double distance)
{
    double dx = distance;
    double dy = 0;
    if (!segment.IsVertical()) {
        const double slant = std::atan(segment.Slope());
        dx = -distance * std::sin(slant);
        dy = distance * std::cos(slant);
    }
    const auto moved = [&](Point point) { return Point{TruncateToInt(point.x + dx), TruncateToInt(point.y + dy)}; };
    return {moved(segment.From), moved(segment.To)};
}

Band Widen(Segment segment, int width)
{
    const bool forward = segment.IsVertical() ? segment.To.y < segment.From.y : segment.To.x > segment.From.x;
    const double toRight = width * (forward ? 0.5 : -0.5);
    return {OffsetSegment(segment, toRight), OffsetSegment(segment, -toRight)};
}

Point PointOfLineAt(Segment line, int x)
{
    return {x, TruncateToInt(line.To.y + Difference(x, line.To.x) * line.Slope())};
}

std::optional<Point> LineIntersection(Segment a, Segment b)
{
    if (a.IsVertical() && b.IsVertical())
        return std::nullopt;
    if (a.IsVertical())
        return PointOfLineAt(b, a.From.x);
    if (b.IsVertical())
        return PointOfLineAt(a, b.From.x);
    // Compared exactly: the slopes of parallel lines can differ in the processor's extra digits.
    if (IsCollinear(a.To - a.From, {}, b.To - b.From))
        return std::nullopt;
    const double interceptA = a.To.y - a.To.x * a.Slope();
    const double interceptB = b.To.y - b.To.x * b.Slope();
    const int x = TruncateToInt((interceptB - interceptA) / (a.Slope() - b.Slope()));
    return Point{x, TruncateToInt(x * b.Slope() + interceptB)};
}

Point Mitre(Segment arriving, Segment leaving)
{
    return LineIntersection(arriving, leaving).value_or(Rect(arriving.To, leaving.From).Center());
}

bool IsSharp(Point previous, Point vertex, Point next)
{
    const double a = Distance(previous, vertex);
    const double b = Distance(vertex, next);
    const double c = Distance(previous, next);
    const double angle = std::acos(std::clamp((a * a + b * b - c * c) / (2 * a * b), -1.0, 1.0));
    return std::sin(angle / 2) <= kSharpHalfAngleSine;
}

// Of a sharp corner only. Its legs are less than a half turn apart, also where they lie on both sides of 0 degrees.
bool TurnsLeft(Point previous, Point vertex, Point next)
{
    return NormalizeAngle(AngleOfVector(vertex, next) - AngleOfVector(vertex, previous)) < kHalfTurn;
}

// Both edges of the line, each in the direction of travel.
struct Edges {
    TPointList Right;
    TPointList Left;

    void Add(Point right, Point left)
    {
        Right.push_back(right);
        Left.push_back(left);
    }

    void AddCorner(Point previous, Point vertex, Point next, int width)
    {
        const Band in = Widen({previous, vertex}, width);
        const Band out = Widen({vertex, next}, width);
        if (IsCollinear(previous, vertex, next)) {
            Add(out.Right.From, out.Left.From);
        } else if (!IsSharp(previous, vertex, next)) {
            Add(Mitre(in.Right, out.Right), Mitre(in.Left, out.Left));
        } else if (TurnsLeft(previous, vertex, next)) {
            Right.push_back(in.Right.To);
            Add(out.Right.From, Midpoint(Mitre(in.Left, out.Left), vertex));
        } else {
            Left.push_back(in.Left.To);
            Add(Midpoint(Mitre(in.Right, out.Right), vertex), out.Left.From);
        }
    }
};

} // namespace

TPointList WidePolylineOutline(std::span<const Point> points, int width)
{
    if (points.size() < 2)
        return {};
    const std::size_t last = points.size() - 1;
    const bool closed = points.front() == points.back();

    Edges edges;
    if (closed) {
        edges.AddCorner(points[last - 1], points[0], points[1], width);
    } else {
        const Band start = Widen({points[0], points[1]}, width);
        edges.Add(start.Right.From, start.Left.From);
    }
    for (std::size_t i = 1; i < last; ++i)
        edges.AddCorner(points[i - 1], points[i], points[i + 1], width);

    // Out along the right edge and back along the left one; a closed line makes a ring of each.
    const Point first = edges.Right.front();
    const Band end = Widen({points[last - 1], points[last]}, width);
    if (closed)
        edges.Right.push_back(first);
    else
        edges.Add(end.Right.To, end.Left.To);
    TPointList outline = std::move(edges.Right);
    outline.insert(outline.end(), edges.Left.rbegin(), edges.Left.rend());
    if (closed)
        outline.push_back(edges.Left.back());
    outline.push_back(first);
    return outline;
}

} // namespace ovk
