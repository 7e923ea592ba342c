// A member's rectangle is kept in 16.16 fractions of its parent's, and every shape of a tree turns about the centre
// of the topmost group, by its own angle plus those of its parents.

#include "model/PlaneGeometry.h"
#include "model/Shape.h"

namespace ovk {
namespace {

Rect FractionsToRect(const Rect& fractions, const Rect& frame)
{
    return {FractionToPoint(fractions.TopLeft(), frame), FractionToPoint(fractions.BottomRight(), frame)};
}

Rect RectToFractions(const Rect& rect, const Rect& frame)
{
    return {PointToFraction(rect.TopLeft(), frame),
            Size{FractionOf(rect.Width(), frame.Width()), FractionOf(rect.Height(), frame.Height())}};
}

Rect ComputeGroupRect(const TShapeList& shapes)
{
    Rect bounds;
    for (const TShape& shape : shapes)
        bounds = UnionRectOrEmpty(bounds, shape.GetAbsoluteRotatedRect());
    return bounds;
}

struct PivotChange {
    Point From;
    Point To;
};

// Places the shape, which lay at `pageRect`, so that it looks the same when turned about the new pivot, and stores
// the place as fractions of `parentRect`.
void ReanchorMember(TShape& shape, const Rect& pageRect, const Rect& parentRect, PivotChange pivot)
{
    const int angle = shape.GetTotalAngle();
    const Rect anchored = Orbited(Orbited(pageRect, pivot.From, angle), pivot.To, -angle);
    if (shape.IsGroup()) {
        for (TShape& member : *shape.Members)
            ReanchorMember(member, FractionsToRect(member.BaseRect, pageRect), anchored, pivot);
    }
    shape.SetRect(RectToFractions(anchored, parentRect));
}

bool IsFlipped(const TShape& shape, bool TShapeAttributes::*flag)
{
    bool flipped = false;
    for (const TShape* level = &shape; level; level = level->Parent)
        flipped ^= level->*flag;
    return flipped;
}

// A route is laid out in page points, so a connector outside a group cannot carry a turn, and its free ends must
// be where the group has taken them.
void TakeOverRoute(TShape& link, const TShape& member)
{
    TPointList route = member.Vertices;
    for (Point& point : route)
        point = member.VertexToAbsolute(point);
    if (link.SourceEnd && link.DestinationEnd) {
        link.SourceEnd->Position = route.front();
        link.DestinationEnd->Position = route.back();
    }
    link.Rotation = 0;
    link.SetPageVertices(route, BoundsOfPoints(route));
}

std::unique_ptr<TShape> MakeFreeStanding(const TShape& member)
{
    auto copy = std::make_unique<TShape>(member);
    const int angle = member.GetTotalAngle();
    copy->Rotation = NormalizeAngle(angle) * kFixedOne;
    copy->FlipH = member.IsFlippedH();
    copy->FlipV = member.IsFlippedV();
    // A line takes its flips from its rectangle.
    const Rect rect = member.IsLineOrArc() ? member.GetFrame() : member.GetAbsoluteRect();
    copy->SetRect(Orbited(rect, member.GetRotationCenter(), angle));
    if (member.IsLink() && !member.Vertices.empty())
        TakeOverRoute(*copy, member);
    return copy;
}

} // namespace

bool TShape::CanBeGrouped() const
{
    return GetGroupDepth() < kMaxGroupDepth;
}

void TShape::AddToGroup(TShapeList shapes)
{
    Members = std::make_unique<TShapeList>(std::move(shapes));
    SetRect(ComputeGroupRect(*Members));
    for (TShape& member : *Members) {
        ReanchorMember(member, member.BaseRect, BaseRect, {member.GetCenter(), GetCenter()});
        member.IsMember = true;
        member.Parent = this;
    }
}

void TShape::UngroupInto(TShapeList& target) const
{
    if (IsGroup()) {
        for (const TShape& member : *Members)
            member.UngroupInto(target);
    } else if (Parent) {
        target.Append(MakeFreeStanding(*this));
    }
}

const TShape* TShape::FindInTree(int key) const
{
    if (Key == key)
        return this;
    if (IsGroup()) {
        for (const TShape& member : *Members) {
            if (const TShape* found = member.FindInTree(key))
                return found;
        }
    }
    return nullptr;
}

Rect TShape::GetAbsoluteRect() const
{
    Rect rect = BaseRect;
    for (const TShape* group = Parent; group; group = group->Parent)
        rect = FractionsToRect(rect, group->BaseRect);
    return rect;
}

int TShape::GetTotalAngle() const
{
    return GetAngle() + (Parent ? Parent->GetTotalAngle() : 0);
}

bool TShape::IsFlippedH() const
{
    return IsFlipped(*this, &TShapeAttributes::FlipH);
}

bool TShape::IsFlippedV() const
{
    return IsFlipped(*this, &TShapeAttributes::FlipV);
}

} // namespace ovk
