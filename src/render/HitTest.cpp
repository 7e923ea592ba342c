// Whether a point touches a shape is found out by painting the shape in black and looking at that one pixel.

#include "model/Curves.h"
#include "render/Arrowheads.h"
#include "render/DevicePath.h"
#include "render/text/OutlineText.h"
#include "render/text/PlainText.h"
#include "render/text/RichText.h"
#include "render/text/TextMetrics.h"

namespace ovk {
namespace {

// No line is thinner to the mouse than this many pixels.
constexpr int kPickWidth = 6;
// Twips around a freeform's bounds in which its vertices and segments are looked for.
constexpr int kFreeformMargin = 3;

// A white bitmap of the one pixel under a point, with a black pen and brush selected.
class Probe {
public:
    // The members are made in declaration order and destroyed in reverse, so the bitmap's context
    // goes first and never holds a deleted pen.
    Probe(Point pixel, int penWidth) : pixel_(pixel), pen_(Pen::Solid(penWidth, kBlack))
    {
        // Whitening has to come before the window origin moves. Afterwards logical (0, 0) no
        // longer maps to the bitmap's only pixel, unless that pixel is itself at (0, 0).
        PatBlt(surface_, 0, 0, 1, 1, WHITENESS);
        // Lets callers paint with the view's ordinary device coordinates: for a probe at (500,
        // 300), whatever is painted there lands on bitmap pixel (0, 0), and GDI clips away the
        // rest.
        SetWindowOrgEx(surface_, pixel.x, pixel.y, nullptr);
        SetBkMode(surface_, TRANSPARENT);
        SelectObject(surface_, pen_);
        SelectObject(surface_, GetStockObject(BLACK_BRUSH));
    }

    operator HDC() const { return surface_; }
    // An invalid surface shows neither black nor white, so a failed bitmap ends as a miss and not
    // as a hit on a resize handle.
    bool Shows(COLORREF color) const
    {
        return surface_.IsValid() && GetPixel(surface_, pixel_.x, pixel_.y) == GetNearestColor(surface_, color);
    }

private:
    Point pixel_;
    Pen pen_; // outlives the device context that it is selected into
    Offscreen surface_{Size{1, 1}};
};

int GetPickWidth(const TShape& shape, const TViewState& view)
{
    return std::max(GetDeviceLineWidth(shape, view), kPickWidth);
}

// The area, in twips, outside which HitTestShapePixels does not paint at all. It must be at least
// as wide as what gets painted, or hits near the rim are lost.
Rect NearBounds(const TShape& shape, const TViewState& view)
{
    // Half of the pen lies on either side of the outline: a line of 1 pixel is picked with a pen
    // of 6 and so reaches out by 3.
    int pixels = GetPickWidth(shape, view) / 2;
    // Arrowheads stick out further than the line. A width of 5 device pixels gives (5 + 7) * 1.25
    // = 15 pixels.
    if (HasArrowheads(shape))
        pixels = std::max(pixels, RoundToInt((view.LogicalToDevice(shape.LineWidth) + 7.0) * 1.25));
    const int twips = view.DeviceToLogical(pixels);
    return (shape.Parent ? shape.GetAbsoluteBounds() : shape.GetBounds()).Inflated(twips, twips);
}

void PaintFigure(const TShape& shape, const TDrawContext& context)
{
    const TOutline outline = GetPaintedOutline(shape, context.View);
    SetFillRule(context.DC, outline);
    BuildPath(context.DC, outline, Closure::Never);
    // A shape without a filling is hit on its line only, so a click into its empty middle falls
    // through unless text is found there.
    if (shape.Filled)
        StrokeAndFillPath(context.DC);
    else
        StrokePath(context.DC);
}

void PaintTexts(const TShape& shape, const TDrawContext& context)
{
    const SavedDC saved(context.DC);
    // Such a font may have no outlines to trace.
    if (shape.Type == ovkPlainText && !shape.HasLine && IsFixedPitchPlainText(shape, context.View))
        DrawPlainText(shape, context);
    if (!shape.Filled && !shape.RTFText.empty())
        DrawRichText(shape, context);
    if (shape.HasLine && shape.IsTextOutline)
        DrawTextAlongOutline(shape, context, kBlack);
    if (shape.Type == ovkDimensionBar)
        DrawDimensionLabel(shape, context, kBlack);
}

bool HitTestShapePixels(const TShape& shape, const TViewState& view, Point point)
{
    // The cheap tests come first, since most of the cost lies in making the bitmap and painting.
    if (!NearBounds(shape, view).Contains(point))
        return false;
    const Point pixel = view.LogicalToDevicePoint(point);
    if (!kDeviceSpace.Contains(pixel))
        return false;

    const int width = GetPickWidth(shape, view);
    const Probe probe(pixel, width);
    const TDrawContext context{probe, view};
    PaintFigure(shape, context);
    if (shape.HasLine && shape.GetEditMode() != ovkEditPoints)
        DrawArrowheads(shape, context, kBlack, width, width);
    // Text is painted only while the pixel is still not black, as it could add nothing to a hit.
    if (!probe.Shows(kBlack))
        PaintTexts(shape, context);
    return probe.Shows(kBlack) || (probe.Shows(kWhite) && IsResizeHandle(shape.Tracker.HitTest(shape, pixel)));
}

int FindSegment(const TShape& shape, const TViewState& view, Point point)
{
    const Point pixel = view.LogicalToDevicePoint(point);
    const TOutline outline = ToDevice(GetOutlineRuns(shape, view), view);
    if (outline.empty() || !kDeviceSpace.Contains(pixel))
        return kNone;

    // Looks at the first run only, which is enough because a freeform yields a single run.
    const TPointList& points = outline.front().Points;
    const bool curved = outline.front().Form == TOutlineRun::Kind::Bezier;
    const TOutlineRun::Kind form = curved ? TOutlineRun::Kind::Bezier : TOutlineRun::Kind::Polyline;
    const int stride = curved ? kPointsPerCurveSegment : 1;
    const Probe probe(pixel, kPickWidth);
    // Neighbouring segments share a point, so each slice holds stride + 1 points. A polyline of 5
    // points is tried with end from 1 to 4, and the result counts segments from 1.
    for (int end = stride; end < std::ssize(points); end += stride) {
        BuildPath(probe, {{form, {points.begin() + end - stride, points.begin() + end + 1}}}, Closure::Never);
        // One probe serves the whole loop, because a segment that misses leaves the pixel white
        // for the next.
        StrokePath(probe);
        if (probe.Shows(kBlack))
            return end / stride;
    }
    return kNone;
}

} // namespace

bool TShape::HitTestPixels(Point point) const
{
    if (Hidden)
        return false;
    if (!IsGroup())
        return HitTestShapePixels(*this, GetView(), point);
    // Members are asked in list order and the first hit ends the search. Nested groups recurse,
    // and hidden members answer for themselves.
    return std::any_of(Members->begin(), Members->end(),
                       [point](const TShape& member) { return member.HitTestPixels(point); });
}

Rect TShape::GetPickArea() const
{
    if (Hidden)
        return {};
    // Uses the same NearBounds that the pixel test checks first, so that the area and the test
    // agree on the margin.
    if (!IsGroup())
        return NearBounds(*this, GetView());
    Rect area;
    for (const TShape& member : *Members)
        area = UnionRectOrEmpty(area, member.GetPickArea());
    return area;
}

int TShape::HitTestVertexOrSegment(Point point)
{
    if (Type != ovkFreeform || Vertices.empty() ||
        !GetBounds().Inflated(kFreeformMargin, kFreeformMargin).Contains(point))
        return kNone;

    // Vertices go before segments, because a point on a vertex also touches the segments that meet
    // there. A vertex hit is stored in ActiveVertex as well as returned; a segment hit is only
    // returned.
    if (const int anchor = FindVertexAt(point); anchor != kNone)
        return ActiveVertex = anchor;
    return FindSegment(*this, GetView(), point);
}

} // namespace ovk
