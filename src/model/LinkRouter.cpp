#include "model/LinkRouter.h"

#include "model/PlaneGeometry.h"

#include <cmath>
#include <optional>

namespace ovk {
namespace {

// How far a route runs before its first bend, and how far it keeps from an obstacle.
constexpr int kStub = 220;
// How far a route swings out around a start that lies on no shape.
constexpr int kDefaultClearance = 1000;

// A page direction as a unit vector.
Point DirectionOf(int angle)
{
    constexpr Point kDirections[] = {{1, 0}, {0, -1}, {-1, 0}, {0, 1}};
    return kDirections[NormalizeAngle(std::int64_t{angle} + kQuarterTurn / 2) / kQuarterTurn];
}

// The frame in which the start is the origin and the route leaves it along +y, with +x to its right.
class CanonicalFrame {
public:
    CanonicalFrame(Point origin, Point exit) : origin_(origin), exit_(exit) {}

    // The frames are mirror images of each other, so the same exchange serves in both directions.
    Point Exchange(Point vector) const
    {
        if (exit_.y == 0)
            return {Multiply(vector.y, exit_.x), Multiply(vector.x, exit_.x)};
        return {Multiply(vector.x, -exit_.y), Multiply(vector.y, exit_.y)};
    }
    Point FromPage(Point point) const { return Exchange(point - origin_); }
    Point ToPage(Point point) const { return origin_ + Exchange(point); }

private:
    Point origin_;
    Point exit_;
};

// The routes below are canonical: from the origin to `to`.

TPointList RouteL(Point to)
{
    return {{0, 0}, {0, to.y}, to};
}

// A Z or a U, by where the crossing lies.
TPointList RouteAcross(Point to, int crossing)
{
    return {{0, 0}, {0, crossing}, {to.x, crossing}, to};
}

// To a finish that faces sideways, `side` being the sign of its direction.
TPointList RouteAround5(Point to, int side, int clearance)
{
    const int ahead = Multiply(side, to.x);
    const int lane = Add(ahead >= -clearance && ahead < 0 ? 0 : to.x, side * kStub);
    return {{0, 0}, {0, kStub}, {lane, kStub}, {lane, to.y}, to};
}

// To a finish that faces along y, `side` being the sign of its direction.
TPointList RouteAround6(Point to, int side, int clearance)
{
    int lane = to.x / 2;
    if (lane <= clearance)
        lane = (to.x > 0) == (to.y < 0) ? clearance : -clearance;
    const int approach = Add(to.y, side * kStub);
    return {{0, 0}, {0, kStub}, {lane, kStub}, {lane, approach}, {to.x, approach}, to};
}

TPointList BuildRoute(Point to, Point facing, int clearance)
{
    if (facing.x != 0) {
        const bool facesStart = facing.x < 0 ? to.x > 0 : to.x <= 0;
        return facesStart && to.y > 0 ? RouteL(to) : RouteAround5(to, facing.x, clearance);
    }
    if (facing.y < 0)
        return to.y > 0 ? RouteAcross(to, kStub) : RouteAround6(to, facing.y, clearance);
    if (Abs(to.x) <= clearance)
        return RouteAround6(to, facing.y, clearance);
    return RouteAcross(to, Add(std::max<int>(to.y, 0), kStub));
}

// Empty for a slanted segment, a single point and a line without width, none of which gives way.
Rect SegmentBand(Point a, Point b, int lineWidth)
{
    if ((a.x == b.x) == (a.y == b.y))
        return {};
    const int half = RoundToInt(lineWidth * 0.5);
    return Rect(a, b).Normalized().Inflated(a.x == b.x ? half : 0, a.y == b.y ? half : 0);
}

// Whether a segment is the bottom of a U, which can only give way outwards, rather than the step of a Z.
bool IsBend(int before, int at, int after)
{
    return (at > before && at > after) || (at < before && at < after);
}

// Pushes the middle segments off the obstacle; the first and the last stay with their ends. False when none met it.
bool AvoidObstacle(const Rect& obstacle, TPointList& route, int lineWidth)
{
    bool moved = false;
    const Rect lanes = obstacle.Inflated(kStub, kStub);
    for (std::size_t i = 1; i + 2 < route.size(); ++i) {
        const Point before = route[i - 1];
        const Point after = route[i + 2];
        Point& from = route[i];
        Point& to = route[i + 1];
        if (!SegmentBand(from, to, lineWidth).Intersects(obstacle))
            continue;
        moved = true;
        if (from.x == to.x) {
            const bool left = IsBend(before.x, to.x, after.x) ? from.x < before.x : to.x >= after.x;
            from.x = to.x = left ? lanes.left : lanes.right;
        } else {
            const bool above = IsBend(before.y, to.y, after.y) ? from.y <= before.y : to.y <= after.y;
            from.y = to.y = above ? lanes.top : lanes.bottom;
        }
    }
    return moved;
}

// Where the middle segments can meet an obstacle.
Rect MiddleReach(const TPointList& route, int lineWidth)
{
    Rect reach;
    for (std::size_t i = 1; i + 2 < route.size(); ++i)
        reach = UnionRectOrEmpty(reach, SegmentBand(route[i], route[i + 1], lineWidth));
    return reach;
}

Rect Clipped(const Rect& obstacle, const TRouteRequest& request)
{
    return IntersectRectOrEmpty(obstacle.Normalized(), request.Bounds);
}

// How far a route must go sideways to pass the shapes that its start lies on.
int ComputeClearance(const TRouteRequest& request, const TObstacleIndex& index, Point exit)
{
    const Point start = request.Start.Position;
    int clearance = 0;
    std::vector<int> nearby;
    index.FindNear({start, Size{1, 1}}, nearby);
    for (const int position : nearby) {
        const Rect obstacle = Clipped(request.Obstacles[position], request);
        if (!obstacle.Contains(start))
            continue;
        const Point low = start - obstacle.TopLeft();
        const Point high = obstacle.BottomRight() - start;
        clearance = std::max<int>(clearance, exit.y == 0 ? std::max(low.y, high.y) : std::max(low.x, high.x));
    }
    return clearance == 0 ? kDefaultClearance : clearance;
}

// The obstacles take their turns in the order of the list. One that meets no middle segment changes nothing, so
// after each change only those nearby the route are looked at, from the next one on.
void AvoidObstacles(const TRouteRequest& request, const TObstacleIndex& index, TPointList& route)
{
    std::vector<int> nearby;
    for (int next = 0;;) {
        index.FindNear(MiddleReach(route, request.LineWidth), nearby);
        const auto moved =
            std::ranges::find_if(std::ranges::lower_bound(nearby, next), nearby.end(), [&](int position) {
                return AvoidObstacle(Clipped(request.Obstacles[position], request), route, request.LineWidth);
            });
        if (moved == nearby.end())
            return;
        next = *moved + 1;
    }
}

TPointList RouteManhattan(const TRouteRequest& request)
{
    std::optional<TObstacleIndex> own;
    const TObstacleIndex& index = request.Index ? *request.Index : own.emplace(request.Obstacles);

    const auto& [start, startAngle] = request.Start;
    const auto& [finish, finishAngle] = request.Finish;
    // An end without a direction of its own faces the other one.
    const int bearing =
        TruncateToInt(std::atan2(Difference(start.y, finish.y), Difference(finish.x, start.x)) * kDegreesPerRadian);
    const Point exit = DirectionOf(startAngle == kNone ? bearing : startAngle);
    const Point facing = DirectionOf(finishAngle == kNone ? bearing + kHalfTurn : finishAngle);

    const CanonicalFrame frame(start, exit);
    TPointList route =
        BuildRoute(frame.FromPage(finish), frame.Exchange(facing), ComputeClearance(request, index, exit));
    for (Point& point : route)
        point = frame.ToPage(point);
    AvoidObstacles(request, index, route);
    return route;
}

} // namespace

TPointList Route(ovkLinkType type, const TRouteRequest& request)
{
    if (type == ovkManhattanLink)
        return RouteManhattan(request);
    return {request.Start.Position, request.Finish.Position};
}

} // namespace ovk
