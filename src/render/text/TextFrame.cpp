/*
 * Works out where in a shape its rich text goes. The shape's rectangle is shrunk by a margin in
 * whole device pixels, then a part of what remains is chosen by type and mirrored with the shape.
 * One helper does this both for the frame in a given view and for the size that decides the line
 * breaks.
 */
#include "render/text/TextFrame.h"

#include <optional>

namespace ovk {
namespace {

// Edges as parts of the shrunken rectangle, where 65536 is the whole: 16383 to 49151 is the middle
// half.
struct FrameOfType {
    ovkShapeType Type;
    Rect Fractions; // 16.16
};

constexpr FrameOfType kFrames[] = {
    {ovkFreeform, {16383, 16383, 49151, 49151}},
    {ovkDiamond, {16383, 16383, 49151, 49151}},
    {ovkRectangle, {0, 0, 65535, 65535}},
    {ovkTextBox, {0, 0, 65535, 65535}},
    {ovkRoundRectangle, {3276, 0, 64879, 64224}},
    {ovkEllipse, {11141, 11141, 54394, 54394}},
    {ovkIsoscelesTriangle, {16383, 34078, 49151, 64224}},
    {ovkRightTriangle, {0, 32768, 32768, 65535}},
    {ovkParallelogram, {16384, 0, 49152, 64225}},
    {ovkTrapezoid, {10922, 0, 54613, 54613}},
    {ovkHexagon, {10922, 10922, 54613, 54613}},
    {ovkOctagon, {10922, 10922, 54610, 54590}},
    {ovkStar, {24969, 26214, 40566, 51118}},
    {ovkArc, {0, 21845, 49151, 62258}},
    {ovkPentagon, {15532, 15532, 50003, 64225}},
    {ovkLeftArrow, {16383, 16383, 64224, 49151}},
};

// The arm is a quarter of the shorter measure over the longer. Width 1000 and doubled height 2000
// make it 0.125, which gives left 16383, top 8191, right 49151 and bottom 57343. Two zero measures
// give 0 instead of a division by zero.
Rect PlusSignFractions(double width, double doubleHeight)
{
    const double longer = std::max(width, doubleHeight);
    const double arm = longer > 0 ? std::min(width, doubleHeight) * 0.25 / longer : 0;
    const int from = TruncateToInt(arm * 65535);
    const int to = TruncateToInt((1 - arm) * 65535);
    return width <= doubleHeight ? Rect(16383, from, 49151, to) : Rect(from, 16383, to, 49151);
}

std::optional<Rect> FractionsOf(ovkShapeType type, const Rect& inside)
{
    if (type == ovkPlusSign)
        return PlusSignFractions(inside.Width(), 2.0 * inside.Height());
    const auto* const row = std::ranges::find(kFrames, type, &FrameOfType::Type);
    return row != std::end(kFrames) ? std::optional(row->Fractions) : std::nullopt;
}

Rect FrameWithin(const Rect& shapeRect, const TShape& shape, const TViewState& view)
{
    const int margin = Abs(view.LogicalToDevice(RoundToInt(shape.LineWidth * 0.5) + kTextMargin));
    // A shape narrower than two margins would come out inside out: 10 pixels with a margin of 6
    // gives 6 to 4, which is turned into 4 to 6.
    const Rect pixels = view.LogicalToDeviceRect(shapeRect).Inflated(-margin, -margin).Normalized();
    const Rect inside(view.DeviceToLogical(pixels.left), view.DeviceToLogical(pixels.top),
                      view.DeviceToLogical(pixels.right), view.DeviceToLogical(pixels.bottom));

    const std::optional<Rect> fractions = FractionsOf(shape.Type, inside);
    if (!fractions)
        return {};
    Rect part = *fractions;
    // Mirroring swaps the edges as well: 0 to 32768 becomes 32768 to 65536.
    if (shape.IsFlippedH())
        part = Rect(kFixedOne - part.right, part.top, kFixedOne - part.left, part.bottom);
    if (shape.IsFlippedV())
        part = Rect(part.left, kFixedOne - part.bottom, part.right, kFixedOne - part.top);

    const auto x = [&](double fraction) { return TruncateToInt(fraction / kFixedOne * inside.Width() + inside.left); };
    const auto y = [&](double fraction) { return TruncateToInt(fraction / kFixedOne * inside.Height() + inside.top); };
    return {x(part.left), y(part.top), x(part.right), y(part.bottom)};
}

} // namespace

Rect GetTextFrameRect(const TShape& shape, const TViewState& view)
{
    return FrameWithin(shape.GetAbsoluteRect().Normalized(), shape, view);
}

Size GetTextFrameSize(const TShape& shape)
{
    const TViewState actualSize;
    // With the rectangle at the origin, rounding to pixels cannot differ with the shape's place.
    const Rect atCorner(Point{}, shape.GetAbsoluteRect().Normalized().Extent());
    return actualSize.LogicalToDeviceRect(FrameWithin(atCorner, shape, actualSize)).Extent();
}

} // namespace ovk
