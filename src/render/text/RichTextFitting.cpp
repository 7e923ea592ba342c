// Whether rich text fits its rectangle, and growing the rectangle until it does.

#include "model/PlaneGeometry.h"
#include "render/text/RichTextLayout.h"
#include "render/text/RichTextMetafile.h"
#include "render/text/TextFrame.h"

namespace ovk {
namespace {

// Device units.
constexpr int kGrowthStep = 2;
// Twips; a text that needs more is left as it is.
constexpr int kTallestFit = 1000000;

// Only plain rectangles take part.
bool CanOverflow(const TShape& shape)
{
    return shape.Type == ovkRectangle && !shape.RTFText.empty() && shape.BaseRect.Width() != 0 &&
           !GetTextFrameRect(shape, shape.GetView()).IsEmpty();
}

bool TextOverflowsFrame(const TShape& shape)
{
    if (const std::optional<bool> overflows = FormattedTextOverflows(shape))
        return *overflows;
    return GetRichTextLayout(shape).Height > GetTextFrameSize(shape).cy;
}

// Unlike GetTextOverflow, this does not take a frame without height for one that holds the text.
bool NeedsRoom(const TShape& shape)
{
    if (shape.IsGroup())
        return std::ranges::any_of(*shape.Members, NeedsRoom);
    return shape.Type == ovkRectangle && !shape.RTFText.empty() && GetTextFrameSize(shape).cx > 0 &&
           TextOverflowsFrame(shape);
}

// The edge that is lower on the page moves, to `height` from the other one.
std::pair<Prop, int> GetMovingEdge(const Rect& rect, int height)
{
    if (rect.top > rect.bottom)
        return {Prop::Top, Add(rect.bottom, height)};
    return {Prop::Bottom, Add(rect.top, height)};
}

void SetHeight(TShape& shape, int height)
{
    Rect rect = shape.BaseRect;
    const auto [edge, position] = GetMovingEdge(rect, height);
    (edge == Prop::Top ? rect.top : rect.bottom) = position;
    shape.SetRect(rect);
}

// The first of the heights `tooLow` + n * `step` at which all text fits, found by halving.
std::optional<int> FindFittingHeight(TShape& shape, int tooLow, int step)
{
    const auto fits = [&](int steps) {
        SetHeight(shape, Add(tooLow, steps * step));
        return !NeedsRoom(shape);
    };
    int failing = 0;
    int fitting = kTallestFit / step;
    if (!fits(fitting))
        return std::nullopt;
    while (fitting - failing > 1) {
        const int middle = (failing + fitting) / 2;
        (fits(middle) ? fitting : failing) = middle;
    }
    return Add(tooLow, fitting * step);
}

// Several lines only ever make the shape taller, with a step to spare; around one line it also shrinks.
int FitHeightToText(TShape& shape)
{
    const int height = Abs(shape.BaseRect.Height());
    const int step = std::max(1, shape.GetView().DeviceToLogical(kGrowthStep));
    if (shape.IsGroup())
        return NeedsRoom(shape) ? FindFittingHeight(shape, height, step).value_or(height) : height;
    if (!CanOverflow(shape))
        return height;

    if (GetRichTextLayout(shape).Lines.size() == 1) {
        const int margins = Add(std::max(shape.LineWidth, 0), 2 * kTextMargin);
        const int lowest = height - (height - margins) / step * step;
        return FindFittingHeight(shape, lowest, step).value_or(height);
    }
    if (!NeedsRoom(shape))
        return height;
    const std::optional<int> fitting = FindFittingHeight(shape, height, step);
    return fitting ? Add(*fitting, step) : height;
}

Point TurnedCorner(const TShape& shape)
{
    return RotatePoint(shape.BaseRect.Normalized().TopLeft(), shape.GetCenter(), shape.GetTotalAngle());
}

} // namespace

bool TShape::GetTextOverflow() const
{
    return CanOverflow(*this) && TextOverflowsFrame(*this);
}

void TShape::GrowToFitText()
{
    const Point corner = TurnedCorner(*this);
    const int height = FitHeightToText(*this);
    if (IsGroup()) {
        // As any change of a group's edge does, this fits the plain text of its members to their new height.
        const auto [edge, position] = GetMovingEdge(BaseRect, height);
        SetProperty(edge, position);
    } else {
        SetHeight(*this, height);
    }
    SetRect(BaseRect.Moved(corner - TurnedCorner(*this)));
}

} // namespace ovk
