/*
 * Finds the ports that connector ends hold on to, has connectors follow their shapes, and corrects
 * port numbers when a freeform's centre port comes or goes. Lookups lead from a key to a shape,
 * inside a group if need be, and from there to a port's position or angle. Following goes through
 * FollowEnds, which also keeps the selection's copies current outside a drag. TCenterPortChange
 * needs its calls in order: Before, the change itself, After, then RenumberEnds.
 */
#include "document/Connectors.h"
#include "document/Keys.h"
#include "document/Selection.h"
#include "document/ShapeOperations.h"
#include "document/ShapeQueries.h"
#include "model/PlaneGeometry.h"

#include <algorithm>

#include <limits>

namespace ovk {
namespace {

constexpr double kFarthest = std::numeric_limits<double>::infinity();

// By the unturned rectangle; the topmost of equally near ones.
const TShape* NearestShape(const TShapeList& shapes, Point point, int excludedKey)
{
    const TShape* nearest = nullptr;
    double least = kFarthest;
    for (const TShape& shape : shapes) {
        if (shape.Key == excludedKey)
            continue;
        // With <= a later shape wins a tie, which makes it the topmost one as the list runs
        // upwards.
        if (const double distance = DistanceToRect(point, shape.BaseRect, 0); distance <= least) {
            least = distance;
            nearest = &shape;
        }
    }
    return nearest;
}

std::optional<TFoundPort> NearestPort(const TShape& shape, Point point)
{
    std::optional<TFoundPort> nearest;
    double least = kFarthest;
    int port = 0;
    for (const Point fraction : shape.BuildPorts()) {
        const Point position = shape.VertexToAbsolute(fraction);
        // Here the first of equally near ports wins. A port's number is its place in BuildPorts,
        // counted from 0.
        if (const double distance = Distance(point, position); distance < least) {
            least = distance;
            nearest = TFoundPort{{shape.Key, port}, position, kNone};
        }
        ++port;
    }
    // The angle is asked for once, for the winner; a shape without ports gives nothing.
    if (nearest)
        nearest->Angle = shape.GetPortAngle(nearest->Ref.Port);
    return nearest;
}

// A drag owns the selection's copies until it ends.
void FollowEnds(TDrawDocument& doc, TShape& link)
{
    // The connector is routed even during a drag, because FollowLinkEnds stands first in the
    // condition; just the refresh of the copy is left out.
    if (link.FollowLinkEnds() && !doc.Drag.IsActive())
        RefreshSelection(doc, link.Key);
}

} // namespace

int TDrawDocument::LinkShapes(int firstKey, int secondKey)
{
    TShape link(AllocateKey(*this), ovkFreeform, {0, 0, 1, 1});
    // Both ends start on port 0 of their shapes.
    link.MakeLink({.Target = {firstKey, 0}, .Document = this}, {.Target = {secondKey, 0}, .Document = this});
    return AppendAndAnnounce(*this, link);
}

const TShape* TDrawDocument::FindShapeOrMember(int key) const
{
    if (const TShape* shape = Shapes.FindByKey(key))
        return shape;

    const auto findInGroup = [&]() -> const TShape* {
        // The map from members to top-level shapes is no more than a hint and may be out of date.
        // So the group it names is searched for the key, and a miss leads to one rebuild and a
        // second try. A key that exists nowhere costs that rebuild on each call.
        const auto hint = topLevelKeys_.find(key);
        const TShape* group = hint != topLevelKeys_.end() ? Shapes.FindByKey(hint->second) : nullptr;
        return group ? group->FindInTree(key) : nullptr;
    };
    if (const TShape* member = findInGroup())
        return member;
    topLevelKeys_ = MapMembersToTopLevel(Shapes);
    return findInGroup();
}

std::optional<Point> TDrawDocument::GetPortPoint(TPortRef port) const
{
    const TShape* shape = FindShapeOrMember(port.Key);
    return shape ? shape->GetPortPosition(port.Port) : std::nullopt;
}

int TDrawDocument::GetPortAngle(TPortRef port) const
{
    const TShape* shape = FindShapeOrMember(port.Key);
    return shape ? shape->GetPortAngle(port.Port) : kNone;
}

std::optional<TFoundPort> TDrawDocument::FindPortNearPoint(Point point, int excludedKey) const
{
    const TShape* candidate = ShapeAtPoint(*this, point);
    if (!candidate)
        candidate = NearestShape(Shapes, point, excludedKey);
    // The ports of one shape are considered; if it has none, no other shape is tried.
    return candidate ? NearestPort(*candidate, point) : std::nullopt;
}

std::span<const Rect> TDrawDocument::GetObstacles() const
{
    // The bounds are kept for one zoom and gathered again when it changes. The index is built from
    // them, so it has to go at the same time. The span returned looks into this stored list and
    // must not be held across a rebuild.
    if (!obstacles_ || obstacleZoom_ != View.Zoom) {
        std::vector<Rect> bounds;
        for (const TShape& shape : Shapes) {
            if (!shape.IsLink())
                bounds.push_back(shape.GetBounds());
        }
        obstacles_ = std::move(bounds);
        obstacleIndex_.reset();
        obstacleZoom_ = View.Zoom;
    }
    return *obstacles_;
}

const TObstacleIndex* TDrawDocument::GetObstacleIndex() const
{
    // This call must come before the test below, since it may throw away an index that no longer
    // fits.
    const std::span<const Rect> obstacles = GetObstacles();
    if (!obstacleIndex_)
        obstacleIndex_.emplace(obstacles);
    return &*obstacleIndex_;
}

void FollowLinkEnds(TDrawDocument& doc)
{
    // Cleared before the routing, so that a mark set during the loop is not lost.
    doc.LinksMayLag = false;
    for (TShape& shape : doc.Shapes) {
        if (shape.IsLink())
            FollowEnds(doc, shape);
    }
}

void CatchUpLinks(TDrawDocument& doc)
{
    if (doc.LinksMayLag)
        FollowLinkEnds(doc);
}

void CatchUpLinksOn(TDrawDocument& doc, const TShapeIDList& keys)
{
    if (!doc.LinksMayLag)
        return;
    // LinksMayLag stays set, because the other connectors have not caught up yet.
    for (const int id : LinksHangingOn(doc.Shapes, KeysInTrees(doc.Shapes, keys)))
        FollowEnds(doc, *doc.Shapes.FindByID(id));
}

TIDList KeysInTrees(const TShapeList& shapes, const TShapeIDList& keys)
{
    TIDList all;
    for (const int key : keys) {
        if (const TShape* shape = shapes.FindByKey(key))
            ForEachInTree(*shape, [&](const TShape& each) { all.push_back(each.Key); });
    }
    // LinksHangingOn searches these by halves and needs them sorted. They are keys, despite the
    // name of the list type.
    std::ranges::sort(all);
    return all;
}

TIDList LinksHangingOn(const TShapeList& shapes, const TIDList& sortedKeys)
{
    const auto hangsOn = [&](const std::optional<TLinkEnd>& end) {
        return end && std::ranges::binary_search(sortedKeys, end->Target.Key);
    };
    TIDList ids;
    if (sortedKeys.empty())
        return ids;
    for (const TShape& shape : shapes) {
        // A connector with both ends on the given shapes is still listed once.
        if (shape.IsLink() && (hangsOn(shape.SourceEnd) || hangsOn(shape.DestinationEnd)))
            ids.push_back(shape.ID);
    }
    return ids;
}

void TCenterPortChange::Before(const TShape& shape)
{
    ForEachInTree(shape, [this](const TShape& each) {
        // Remembers whether each freeform has the port now; connectors are left out although they
        // are freeforms too.
        if (each.Type == ovkFreeform && !each.IsLink())
            had_[each.Key] = each.HasCenterPort();
    });
}

void TCenterPortChange::After(const TShape& shape)
{
    if (had_.empty())
        return;
    ForEachInTree(shape, [this](const TShape& each) {
        const auto had = had_.find(each.Key);
        // Records just the freeforms whose centre port differs from before: -1 when it went, 1
        // when it came. A shape that Before did not see is passed over.
        if (had != had_.end() && each.Type == ovkFreeform && each.HasCenterPort() != had->second)
            shift_[each.Key] = had->second ? -1 : 1;
    });
}

void TCenterPortChange::RenumberEnds(TShapeList& shapes, const TIDList& unchanged) const
{
    if (shift_.empty())
        return;
    TIDList targets;
    for (const auto& [key, shift] : shift_)
        targets.push_back(key);
    // The hash map yields its keys in no useful order, and LinksHangingOn requires them sorted.
    std::ranges::sort(targets);
    for (const int id : LinksHangingOn(shapes, targets)) {
        TShape& link = *shapes.FindByID(id);
        if (std::ranges::binary_search(unchanged, link.Key))
            continue;
        // Each end is looked up by itself, since the two may hang on different freeforms, or on
        // the same one. An end that is not set is skipped.
        for (std::optional<TLinkEnd>* end : {&link.SourceEnd, &link.DestinationEnd}) {
            const auto shift = *end ? shift_.find((*end)->Target.Key) : shift_.end();
            if (shift == shift_.end())
                continue;
            TPortRef& target = (*end)->Target;
            // The centre is port 0, so its coming or going moves all other numbers by one. When it
            // goes, an end on port 3 moves to 2 and an end on port 0 loses its target; when it
            // comes, port 0 becomes 1.
            if (target.Port == 0 && shift->second < 0)
                target = {};
            else
                target.Port += shift->second;
        }
    }
}

void TCenterPortChange::RenumberEnds(TDrawDocument& doc, const TIDList& unchanged) const
{
    RenumberEnds(doc.Shapes, unchanged);
    // A drag owns the selection's copies until it ends.
    if (!shift_.empty() && !doc.Drag.IsActive())
        RefreshSelection(doc);
}

} // namespace ovk
