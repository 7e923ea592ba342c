/*
 * Places the selection handles of a shape and finds the one under a point. HandlePoint gives a
 * spot on the upright rectangle, GetHandleRect turns that spot with the shape, and HitTest tries
 * the resulting squares before the body. GetHandleRect and HitTest both work from rect_, the
 * rectangle of the last drawing.
 */
#include "model/ShapeTracker.h"

#include "model/PlaneGeometry.h"
#include "model/Shape.h"
#include "platform/Archive.h"

namespace ovk {

Point HandlePoint(const Rect& rect, Handle handle)
{
    const Point middle = Midpoint(rect.TopLeft(), rect.BottomRight());
    switch (handle) {
    case Handle::TopLeft:
        return rect.TopLeft();
    case Handle::TopRight:
        return {rect.right, rect.top};
    case Handle::BottomRight:
        return rect.BottomRight();
    case Handle::BottomLeft:
        return {rect.left, rect.bottom};
    case Handle::Top:
        return {middle.x, rect.top};
    case Handle::Right:
        return {rect.right, middle.y};
    case Handle::Bottom:
        return {middle.x, rect.bottom};
    case Handle::Left:
        return {rect.left, middle.y};
    default:
        return middle;
    }
}

bool TShapeTracker::HasHandle(const TShape& owner, Handle handle)
{
    if (owner.Type == ovkLine)
        return handle == Handle::TopLeft || handle == Handle::BottomRight;
    return owner.GetEditMode() == ovkRotate ? IsCornerHandle(handle) : IsResizeHandle(handle);
}

Rect TShapeTracker::GetHandleRect(const TShape& owner, Handle handle) const
{
    const Point center = RotatePoint(HandlePoint(rect_, handle), HandlePoint(rect_, Handle::Inside), owner.GetAngle());
    // Only the centre is turned; the square itself stays upright. 7 / 2 gives 3, so one pixel
    // grown by 3 on each side is 7 wide.
    return Rect(center, Size{1, 1}).Inflated(kHandleSize / 2, kHandleSize / 2);
}

Handle TShapeTracker::HitTest(const TShape& owner, Point point) const
{
    // Handles that were never drawn would all lie in the corner of the window.
    if (rect_ == Rect())
        return Handle::None;
    // Corners come first in the enumeration, so they win where squares overlap on a small shape.
    for (int index = 0; index < static_cast<int>(Handle::Inside); ++index) {
        const auto handle = static_cast<Handle>(index);
        if (HasHandle(owner, handle) && GetHandleRect(owner, handle).Contains(point))
            return handle;
    }
    return rect_.Normalized().Contains(point) ? Handle::Inside : Handle::None;
}

void TShapeTracker::Serialize(Archive& ar)
{
    ar.Fields(version_);
    // Older records also hold a rectangle and an angle, which must be passed over to reach what
    // follows.
    if (version_ < kVersion2_0) {
        int unusedAngle = 0;
        ar.Fields(rect_, unusedAngle);
    }
}

} // namespace ovk
