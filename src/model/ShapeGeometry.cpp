/*
 * Moves and turns a shape and works out the boxes around it. SetRect copies BaseRect into the four
 * edge fields, and Offset goes through it so that both stay equal. The boxes are computed at each
 * call and build up in layers: room for handles, the turn about the rotation centre, then the
 * shadow.
 */
#include "model/PlaneGeometry.h"
#include "model/Shape.h"

namespace ovk {
namespace {

// The box of the turned rectangle and of the centre that it turns about.
Rect BoundsWithCenter(const TShape& shape, const Rect& rect, int angle)
{
    const Point center = shape.GetRotationCenter();
    return UnionRectOrEmpty(BoundsOfRotatedRect(rect, center, angle), {center, Size{1, 1}});
}

Rect WithRoomForHandles(const TShape& shape, const Rect& rect)
{
    // Half the handle or half the line width, whichever is more: 120 and 300 give 150. The handle
    // size is converted through the view, so bounds change with the zoom.
    const int margin = std::max(shape.GetView().DeviceToLogical(TShapeTracker::kHandleSize + 2), shape.LineWidth) / 2;
    // Without Normalized, inflating a flipped rectangle would narrow it: 500 to 100 with a margin
    // of 50 gives 450 to 150.
    return rect.Normalized().Inflated(margin, margin);
}

Rect WithShadow(const TShape& shape, const Rect& bounds)
{
    if (!shape.HasShadow)
        return bounds;
    const Point offset{shape.ShadowOffsetX, shape.ShadowOffsetY};
    const Rect both = UnionRectOrEmpty(bounds, bounds.Moved(offset));
    // For ovkEmboss the offset is split between both sides: bounds of 0 to 1000 with an offset of
    // 200 give 0 to 1200, then -100 to 1100.
    return shape.ShadowType == ovkEmboss ? both.Moved(-Point{offset.x / 2, offset.y / 2}) : both;
}

// True when the end has left its port or found another.
bool MoveEnd(TLinkEnd& end, Point by)
{
    const TPortRef before = end.Target;
    end.MoveBy(by);
    return end.Target != before;
}

} // namespace

void TShape::SetRect(const Rect& rect)
{
    BaseRect = rect;
    Left = rect.left;
    Top = rect.top;
    Right = rect.right;
    Bottom = rect.bottom;
    if (IsLineOrArc()) {
        FlipH = Left >= Right;
        FlipV = Top >= Bottom;
    }
}

void TShape::Offset(Point by)
{
    // A member lies in fractions of its group, so page distances do not apply to it.
    if (Parent || (IsLink() && !(SourceEnd && DestinationEnd)))
        return;
    SetRect(BaseRect.Moved(by));
    if (!IsLink())
        return;
    // Both ends must move before either result is tested; a single || expression would skip the
    // second once the first had changed.
    const bool sourceChanged = MoveEnd(*SourceEnd, by);
    const bool destinationChanged = MoveEnd(*DestinationEnd, by);
    if (sourceChanged || destinationChanged)
        RouteLink();
}

void TShape::Rotate(int angle)
{
    // The 64-bit sum cannot overflow. An angle of 90 is stored as 90 * 65536 = 5898240.
    if (!LockRotation && angle % kFullTurn != 0)
        Rotation = NormalizeAngle(std::int64_t{GetAngle()} + angle) * kFixedOne;
}

void TShape::RotateAbout(Point center, int angle)
{
    // Half a turn about 0 takes a centre at 100 to -100, an offset of -200; the shape then turns
    // by the same angle.
    Offset(RotatePoint(GetCenter(), center, angle) - GetCenter());
    Rotate(angle);
}

Point TShape::GetRotationCenter() const
{
    return GetTopGroup().GetCenter();
}

Rect TShape::GetFrame() const
{
    return Oriented(GetAbsoluteRect(), IsFlippedH(), IsFlippedV());
}

Rect TShape::GetBounds() const
{
    return BoundsWithCenter(*this, WithRoomForHandles(*this, BaseRect), GetAngle());
}

Rect TShape::GetAbsoluteBounds() const
{
    return BoundsWithCenter(*this, WithRoomForHandles(*this, GetAbsoluteRect()), GetTotalAngle());
}

Rect TShape::GetBoundsWithShadow() const
{
    return WithShadow(*this, GetBounds());
}

Rect TShape::GetRotatedRect() const
{
    return BoundsWithCenter(*this, BaseRect, GetAngle());
}

Rect TShape::GetAbsoluteRotatedRect() const
{
    return BoundsOfRotatedRect(GetAbsoluteRect(), GetRotationCenter(), GetTotalAngle());
}

Rect TShape::GetRotatedRectWithShadow() const
{
    return WithShadow(*this, GetAbsoluteRotatedRect());
}

bool TShape::IsInsideRect(const Rect& rect) const
{
    const Rect bounds = GetBounds();
    return rect.Contains(bounds.TopLeft()) && rect.Contains(bounds.BottomRight());
}

bool TShape::IntersectsRect(const Rect& rect, bool withShadow) const
{
    // The bounds of an upright shape hold its rectangle, so one that lies within meets it; most shapes that a
    // repaint asks about are such, and are spared working out their bounds.
    const Rect own = BaseRect.Normalized();
    if (GetAngle() == 0 && rect.Contains(own.TopLeft()) && rect.Contains(own.BottomRight()))
        return true;
    return rect.Intersects(withShadow ? GetBoundsWithShadow() : GetBounds());
}

} // namespace ovk
