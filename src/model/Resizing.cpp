#include "model/PlaneGeometry.h"
#include "model/Shape.h"

#include <array>
#include <cmath>

namespace ovk {
namespace {

// Which edge a handle drags along one axis.
enum Edge : int { kLowEdge = -1, kNoEdge = 0, kHighEdge = 1 };

struct DraggedEdges {
    Edge X;
    Edge Y;
};

// In the order of Handle.
constexpr std::array<DraggedEdges, 8> kDraggedEdges{{
    {kLowEdge, kLowEdge},
    {kHighEdge, kLowEdge},
    {kHighEdge, kHighEdge},
    {kLowEdge, kHighEdge},
    {kNoEdge, kLowEdge},
    {kHighEdge, kNoEdge},
    {kNoEdge, kHighEdge},
    {kLowEdge, kNoEdge},
}};

DraggedEdges EdgesOf(Handle handle)
{
    return IsResizeHandle(handle) ? kDraggedEdges[static_cast<int>(handle)] : DraggedEdges{kNoEdge, kNoEdge};
}

// 1 + drag / length, whichever edge is dragged.
int DragFactor(int drag, double length, Edge edge)
{
    return edge == kNoEdge ? kFixedOne : TruncateToInt((drag + length) / length * kFixedOne);
}

// Turns a drag factor into the scale that it causes, and back: a low edge makes the shape larger by moving backwards.
int SwapFactorAndScale(int value, Edge edge)
{
    return edge == kLowEdge ? Subtract(2 * kFixedOne, value) : value;
}

// The larger scale on both axes. An axis on which the drag has crossed the opposite edge stays mirrored.
TResizeFactors KeepProportions(TResizeFactors factors, DraggedEdges edges)
{
    const int scaleX = SwapFactorAndScale(factors.X, edges.X);
    const int scaleY = SwapFactorAndScale(factors.Y, edges.Y);
    const int scale = std::max(Abs(scaleX), Abs(scaleY));
    return {SwapFactorAndScale(scaleX < 0 ? -scale : scale, edges.X),
            SwapFactorAndScale(scaleY < 0 ? -scale : scale, edges.Y)};
}

// Corners stay corners and edges stay edges.
Handle HandleAfter(Handle handle, int quarterTurns)
{
    constexpr int kSides = 4;
    const int index = static_cast<int>(handle);
    return static_cast<Handle>(index / kSides * kSides + (index + quarterTurns) % kSides);
}

// Moves the dragged edges in the shape's own frame, while the opposite ones keep their place on the page.
Rect ResizeRotated(const Rect& rect, int angle, Handle handle, Point drag)
{
    const Point half = Midpoint({}, drag);
    const DraggedEdges edges = EdgesOf(handle);
    return rect.Moved(Midpoint({}, RotateVector(drag, angle))).Inflated(half.x * edges.X, half.y * edges.Y);
}

} // namespace

TResizeFactors TShape::ComputeHandleResize(Point drag, Handle handle, bool keepProportions) const
{
    const Point ownDrag = RotateVector(drag, -GetAngle());
    const Size size = NonZeroExtent(SavedRect);
    const DraggedEdges edges = EdgesOf(handle);
    const TResizeFactors factors{DragFactor(ownDrag.x, size.cx, edges.X), DragFactor(ownDrag.y, size.cy, edges.Y)};
    return keepProportions && IsCornerHandle(handle) ? KeepProportions(factors, edges) : factors;
}

void TShape::ResizeByHandle(TResizeFactors factors, Handle handle, int referenceAngle)
{
    if (!IsResizeHandle(handle))
        return;
    const double lag = NormalizeAngle(std::int64_t{referenceAngle} - GetAngle());
    const Handle ownHandle = HandleAfter(handle, RoundToInt(lag / kQuarterTurn));
    const int turn = std::abs(static_cast<int>(handle) - static_cast<int>(ownHandle)) * kQuarterTurn;

    const Size size = NonZeroExtent(SavedRect);
    const Point drag{TruncateToInt((FixedToDouble(factors.X) - 1) * size.cx),
                     TruncateToInt((FixedToDouble(factors.Y) - 1) * size.cy)};
    const Rect resized = ResizeRotated(SavedRect, GetAngle(), ownHandle, RotateVector(drag, turn));
    FlipH = resized.left > resized.right;
    FlipV = resized.top > resized.bottom;
    SetRect(resized);
}

} // namespace ovk
