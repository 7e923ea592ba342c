#pragma once

#include "model/Basics.h"

namespace ovk {

class Archive;
class TShape;

// Named in the shape's own frame, before it is turned.
enum class Handle : int { None = -1, TopLeft, TopRight, BottomRight, BottomLeft, Top, Right, Bottom, Left, Inside };

constexpr bool IsCornerHandle(Handle handle)
{
    return handle >= Handle::TopLeft && handle <= Handle::BottomLeft;
}

constexpr bool IsResizeHandle(Handle handle)
{
    return handle != Handle::None && handle != Handle::Inside;
}

// Where the handle sits on an upright rectangle; the middle for any other value.
Point HandlePoint(const Rect& rect, Handle handle);

// The selection handles of one shape. Points and rectangles are device pixels.
class TShapeTracker {
public:
    static constexpr int kHandleSize = 7;

    // Lines have two handles, and the rotate mode shows the corners only.
    static bool HasHandle(const TShape& owner, Handle handle);
    Rect GetHandleRect(const TShape& owner, Handle handle) const;
    // Against the handles as they were last drawn.
    Handle HitTest(const TShape& owner, Point point) const;
    void Serialize(Archive& ar);
    // A copy is drawn elsewhere, so the handles of the last drawing no longer apply; the version stays.
    void ForgetHandles() { rect_ = {}; }

    // Defined with the rendering.
    void DrawHandles(const TShape& owner, HDC dc);
    // Sets the cursor of the handle under the point; false when there is none.
    bool SetCursor(const TShape& owner, Point point) const;

private:
    int version_ = kCurrentVersion;
    Rect rect_;
};

} // namespace ovk
