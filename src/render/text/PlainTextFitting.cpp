// Plain text and its rectangle follow each other: a new text or font sizes the rectangle, a new rectangle the font.

#include "render/text/PlainTextFitting.h"

#include "render/text/Fonts.h"
#include "render/text/TextMetrics.h"

namespace ovk {
namespace {

constexpr int kLargestFittedPoints = 2048;

// A length on the page in the units of the shape's rectangle, which for a member are fractions of its group.
Point ToOwnUnits(const TShape& shape, Point twips)
{
    if (!shape.Parent)
        return twips;
    const Rect group = shape.Parent->GetAbsoluteRect().Normalized();
    const auto fraction = [](double length, int whole) { return whole ? RoundToInt(length / whole * kFixedOne) : 0; };
    return {fraction(twips.x, group.Width()), fraction(twips.y, group.Height())};
}

// The shape keeps its top edge and its flips; its left edge moves by `shift`.
void Resize(TShape& shape, int shift, Size size)
{
    const Point corner = shape.BaseRect.Normalized().TopLeft() + ToOwnUnits(shape, {shift, 0});
    Rect rect(corner, corner + ToOwnUnits(shape, {size.cx, size.cy}));
    if (shape.BaseRect.Width() < 0)
        std::swap(rect.left, rect.right);
    if (shape.BaseRect.Height() < 0)
        std::swap(rect.top, rect.bottom);
    shape.SetRect(rect);
}

int MeasureHeight(const TShape& shape, const TViewState& view, bool fixedPitch)
{
    if (fixedPitch)
        return MeasureBarInk(shape, view);
    return view.DeviceToLogical(TextProbe(DescribeFont(shape, view)).Metrics().tmHeight);
}

// One point below the first size that reaches the shape's height.
int FitFontSize(const TShape& shape)
{
    const TViewState view = shape.GetView();
    const bool fixedPitch = IsFixedPitchPlainText(shape, view);
    const int wanted = Abs(shape.GetAbsoluteRect().Height());
    TShape trial = shape.MakeStandIn();
    const auto heightAt = [&](int points) {
        trial.FontSize = points * kTwipsPerPoint;
        return MeasureHeight(trial, view, fixedPitch);
    };

    int points = 0;
    for (int low = 1, high = kLargestFittedPoints; low <= high;) {
        points = (low + high) / 2;
        const int height = heightAt(points);
        if (height < wanted)
            low = points + 1;
        else if (height == wanted || heightAt(points - 1) <= wanted)
            break;
        else
            high = points - 1;
    }
    return std::max(points - 1, 1) * kTwipsPerPoint;
}

} // namespace

void FitRectToGlyphPath(TShape& shape)
{
    const TViewState view = shape.GetView();
    const Rect box = GetTextPathBounds(shape, view);
    Resize(shape, 0, {view.DeviceToLogical(box.Width()), view.DeviceToLogical(box.Height())});
}

Rect TShape::GetTextBounds()
{
    if (Type != ovkPlainText)
        return {};
    if (PlainText.empty()) {
        Resize(*this, 0, {});
        return BaseRect;
    }
    const TViewState view = GetView();
    const bool fixedPitch = IsFixedPitchPlainText(*this, view);
    const int width = view.DeviceToLogical(TextProbe(DescribeFont(*this, view)).Extent(PlainText).cx);

    // The rectangle starts where the ink does. The text's origin stays put, however often this runs.
    const int overhang = fixedPitch ? 0 : Abs(view.DeviceToLogical(GetTextPathBounds(*this, view).left));
    Resize(*this, Subtract(TextOffset, overhang), {width, MeasureHeight(*this, view, fixedPitch)});
    TextOffset = overhang;
    return BaseRect;
}

void TShape::AutoSizePlainText()
{
    if (IsGroup()) {
        for (TShape& member : *Members)
            member.AutoSizePlainText();
    } else if (Type == ovkPlainText && !PlainText.empty()) {
        FontSize = FitFontSize(*this);
    }
}

} // namespace ovk
