#include "model/LinkRouter.h"
#include "model/PlaneGeometry.h"
#include "model/Shape.h"

#include <cmath>

namespace ovk {
namespace {

bool CanBeRouted(const TShape& shape)
{
    return shape.IsLink() && !shape.Parent && shape.SourceEnd && shape.DestinationEnd;
}

TRouteEnd Resolve(TLinkEnd& end)
{
    const Point position = end.ResolvePosition();
    return {position, end.GetAngle()};
}

Point VertexPosition(const TShape& link, int index)
{
    return link.VertexToAbsolute(link.GetVertex(index));
}

void PlaceVertex(TShape& link, int index, Point point)
{
    link.MoveVertex(index, point, true);
}

// The bend next to an end only slides along the leg from that end, and takes the following bend with it.
void SlideBend(TShape& link, int end, int bend, int following, Point drag)
{
    const Point leg = VertexPosition(link, bend) - VertexPosition(link, end);
    const Point slide{leg.y == 0 ? drag.x : 0, leg.x == 0 ? drag.y : 0};
    for (const int index : {bend, following})
        PlaceVertex(link, index, VertexPosition(link, index) + slide);
}

// Moves the neighbour across the segment that joins it to the dragged vertex, so that the segment keeps its direction.
void PullNeighbour(TShape& link, int neighbour, Point dragged, Point drag)
{
    const Point position = VertexPosition(link, neighbour);
    const int direction = AngleOfVector(position, dragged);
    const Point across{RoundToInt(std::abs(TTrigTable::Sin(direction)) * drag.x),
                       RoundToInt(std::abs(TTrigTable::Cos(direction)) * drag.y)};
    PlaceVertex(link, neighbour, position + across);
}

} // namespace

bool TShape::MakeLink(const TLinkEnd& source, const TLinkEnd& destination)
{
    if (Type != ovkFreeform)
        return false;
    LinkFlag = true;
    LockRotation = true;
    SetFilled(false);
    const bool routed = !Vertices.empty();
    if (!routed)
        Vertices = {{0, 0}, {kFixedOne - 1, kFixedOne - 1}};
    SourceEnd = source;
    DestinationEnd = destination;
    SourceEnd->OwnerKey = DestinationEnd->OwnerKey = Key;
    // A route that was read keeps its bends, which the user may have placed, for as long as its ends are where it
    // has them.
    if (routed)
        FollowLinkEnds();
    else
        RouteLink();
    return true;
}

void TShape::RouteLink()
{
    if (!CanBeRouted(*this))
        return;
    const TRouteRequest request{
        .Start = Resolve(*SourceEnd),
        .Finish = Resolve(*DestinationEnd),
        .LineWidth = LineWidth,
        .Bounds = {-GetView().PageOffset, Point{INT_MAX, INT_MAX}},
        .Obstacles = Host ? Host->GetObstacles() : std::span<const Rect>(),
        .Index = Host ? Host->GetObstacleIndex() : nullptr,
    };
    const TPointList route = Route(LinkRouting, request);
    SetPageVertices(route, BoundsOfPoints(route));
    if (Host)
        Host->BoundsChanged();
}

bool TShape::FollowLinkEnds()
{
    if (!CanBeRouted(*this))
        return false;
    if (!Vertices.empty() && VertexToAbsolute(Vertices.front()) == SourceEnd->ResolvePosition() &&
        VertexToAbsolute(Vertices.back()) == DestinationEnd->ResolvePosition())
        return false;
    RouteLink();
    return true;
}

void TShape::SetLinkEnd(LinkSide side, Point point, bool free)
{
    std::optional<TLinkEnd>& end = side == LinkSide::Source ? SourceEnd : DestinationEnd;
    if (!end)
        return;
    end->SetPoint(point, free);
    RouteLink();
}

void TShape::MoveLinkVertex(int index, Point point)
{
    const int last = GetAnchorCount() - 1;
    if (index == 0 || index == last) {
        SetLinkEnd(index == 0 ? LinkSide::Source : LinkSide::Destination, point, false);
        return;
    }
    // A single bend is fixed by the two ends.
    if (last == 2)
        return;

    const Point position = VertexPosition(*this, index);
    const Point drag = point - position;
    if (index == 1) {
        SlideBend(*this, 0, index, index + 1, drag);
    } else if (index == last - 1) {
        SlideBend(*this, last, index, index - 1, drag);
    } else {
        PullNeighbour(*this, index - 1, position, drag);
        PullNeighbour(*this, index + 1, position, drag);
        PlaceVertex(*this, index, point);
    }
}

} // namespace ovk
