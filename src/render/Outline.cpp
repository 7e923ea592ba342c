/*
 * Turns a shape into runs of points and, on request, into a GDI path. The outline is built by type
 * in page twips, then turned about the rotation centre, and only after that converted to device
 * units. Groups are walked member by member, each leaf being converted before it joins the common
 * outline. Paths are made by playing the runs into a memory context and reading back what GDI
 * recorded. Nothing is kept between calls, so every call reflects the shape and view as they are
 * then.
 */
#include "render/Outline.h"

#include "model/Curves.h"
#include "model/PlaneGeometry.h"
#include "render/PresetFigures.h"
#include "render/text/PlainText.h"
#include "render/text/TextMetrics.h"

#include <algorithm>
#include <iterator>

namespace ovk {
namespace {

// Twips between a dimension line and the start of its label.
constexpr int kLabelPadding = 3;

// Its first corner is where the text is set.
Rect GetPlainTextFrame(const TShape& shape)
{
    // Only the left edge moves by the text offset; the right edge stays, so the box changes in
    // width.
    Rect frame = shape.GetFrame();
    frame.left = Add(frame.left, shape.TextOffset);
    return frame;
}

TOutline OutlineOf(TOutlineRun run)
{
    // A run without points becomes an empty outline, so a caller that finds the outline not empty
    // may read its first run and first point.
    TOutline outline;
    if (!run.Points.empty())
        outline.push_back(std::move(run));
    return outline;
}

TOutline Turned(TOutline outline, const TShape& shape, int angle)
{
    if (angle != 0)
        for (TOutlineRun& run : outline)
            RotatePoints(run.Points, shape.GetRotationCenter(), angle);
    return outline;
}

TOutlineRun GetFreeformRun(const TShape& shape)
{
    // Vertices are kept as fractions of the frame, so moving or resizing the shape needs no change
    // to them. The run works on a copy.
    const Rect frame = shape.GetFrame();
    TOutlineRun run{TOutlineRun::Kind::Polyline, shape.Vertices, shape.PointTypes};
    for (Point& point : run.Points)
        point = frame.TopLeft() + ScaleFraction(point, frame.Extent());

    // Point types take precedence over the curve setting. A curve whose points fail
    // HasControlPoints stays a polyline, since PolyBezier needs a start point and then three
    // points for each segment.
    if (!run.Types.empty())
        run.Form = TOutlineRun::Kind::TypedPath;
    else if (shape.IsCurve() && HasControlPoints(run.Points))
        run.Form = TOutlineRun::Kind::Bezier;
    return run;
}

// Traced upright and mirrored within the frame as the painted text is, so that the outline lies on the ink also
// where a letter reaches out of the frame.
TOutlineRun GetGlyphRun(const TShape& shape, const TViewState& view)
{
    // The frame is normalized because the flips are applied separately below; mirrored edges would
    // otherwise count twice.
    const Rect frame = shape.GetAbsoluteRect().Normalized();
    // The sum of two opposite edges less a coordinate gives its mirror image. With edges at 100
    // and 300 the sum is 400, so 120 becomes 280, and 310, outside the frame, becomes 90.
    const Point mirror{Add(frame.left, frame.right), Add(frame.top, frame.bottom)};
    const bool mirrorX = shape.IsFlippedH();
    const bool mirrorY = shape.IsFlippedV();

    Path glyphs = TraceGlyphOutlines(shape, view, {Add(frame.left, shape.TextOffset), frame.top});
    for (Point& point : glyphs.Points) {
        const Point mirrored = mirror - point;
        point = {mirrorX ? mirrored.x : point.x, mirrorY ? mirrored.y : point.y};
    }
    return {TOutlineRun::Kind::TypedPath, std::move(glyphs.Points), std::move(glyphs.Types)};
}

Point Transposed(Point point)
{
    return {point.y, point.x};
}

// The two end ticks, then the dimension line on either side of the label; unbroken if the label does not fit.
TOutline GetHorizontalBar(const Rect& frame, int labelWidth, int padding)
{
    const auto segment = [](Point from, Point to) { return TOutlineRun{TOutlineRun::Kind::Polyline, {from, to}}; };
    const Point center = Midpoint(frame.TopLeft(), frame.BottomRight());
    // For a frame from 0 to 1000, a label of 200 and a padding of 3, the label starts at 400 and
    // the lines run from 0 to 397 and from 600 to 1000.
    const int labelStart = TruncateToInt(center.x - labelWidth * 0.5);
    int gapStart = Subtract(labelStart, padding);
    int gapEnd = Add(labelStart, labelWidth);
    // With both gap ends at the right edge the first line spans the whole bar and the second has
    // no length, so there are four runs in either case.
    if (labelWidth > Abs(frame.Width()))
        gapStart = gapEnd = frame.right;
    else if (frame.left > frame.right)
        std::swap(gapStart, gapEnd);

    return {
        segment(frame.TopLeft(), {frame.left, frame.bottom}), segment(frame.BottomRight(), {frame.right, frame.top}),
        segment({frame.left, center.y}, {gapStart, center.y}), segment({gapEnd, center.y}, {frame.right, center.y})};
}

TOutline GetDimensionBar(const TShape& shape, int labelWidth, int padding)
{
    const Rect frame = shape.GetFrame();
    if (shape.GetDimensionOrientation() != BarOrientation::Vertical)
        return GetHorizontalBar(frame, labelWidth, padding);

    // A vertical bar is a horizontal one with x and y exchanged, before and after. The gap for the
    // label is therefore measured along the height.
    TOutline bar =
        GetHorizontalBar({Transposed(frame.TopLeft()), Transposed(frame.BottomRight())}, labelWidth, padding);
    for (TOutlineRun& run : bar)
        std::ranges::transform(run.Points, run.Points.begin(), Transposed);
    return bar;
}

TOutline GetUnturnedOutline(const TShape& shape, const TViewState& view)
{
    switch (shape.Type) {
    case ovkFreeform:
        return OutlineOf(GetFreeformRun(shape));
    case ovkPlainText:
        return OutlineOf(GetGlyphRun(shape, view));
    case ovkDimensionBar:
        // Without a text nothing is measured, and the two halves of the line meet in the middle.
        if (shape.PlainText.empty())
            return GetDimensionBar(shape, 0, 0);
        return GetDimensionBar(shape, GetTextExtent(shape, view).Width(), kLabelPadding);
    default:
        return OutlineOf(GetPresetFigure(shape.Type, shape.GetFrame()));
    }
}

void EmitPolyline(HDC dc, const TPointList& points)
{
    Polyline(dc, points.data(), static_cast<int>(points.size()));
}

void CollectShapeTree(TOutline& outline, const TShape& shape, const TViewState& view)
{
    if (shape.IsGroup()) {
        for (const TShape& member : *shape.Members)
            CollectShapeTree(outline, member, view);
        return;
    }
    std::ranges::move(ToDevice(GetOutlineRuns(shape, view), view), std::back_inserter(outline));
}

} // namespace

TOutline GetOutlineRuns(const TShape& shape, const TViewState& view)
{
    if (shape.Hidden)
        return {};
    return Turned(GetUnturnedOutline(shape, view), shape, shape.GetTotalAngle());
}

TOutline GetTrackingRuns(const TShape& shape)
{
    if (shape.Hidden)
        return {};
    // No glyphs are traced here, so following the mouse does not depend on the font.
    if (shape.Type == ovkPlainText)
        return Turned(OutlineOf(GetPresetFigure(ovkRectangle, GetPlainTextFrame(shape))), shape, shape.GetAngle());
    if (shape.Type == ovkDimensionBar)
        return Turned(GetDimensionBar(shape, 0, 0), shape, shape.GetTotalAngle());
    return GetOutlineRuns(shape, shape.GetView());
}

TOutline ToDevice(TOutline outline, const TViewState& view)
{
    for (TOutlineRun& run : outline)
        for (Point& point : run.Points)
            point = view.LogicalToDevicePoint(point);
    return outline;
}

// Knows only moves and lines. Points of Bezier type are dropped, which is why the path has to be
// flattened first.
std::vector<TPointList> SplitIntoFigures(std::span<const Point> points, std::span<const BYTE> types)
{
    std::vector<TPointList> figures;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Points beyond the end of the type list count as line points, so an empty list gives one
        // plain polyline.
        const BYTE type = i < types.size() ? types[i] : BYTE{PT_LINETO};
        // A path that does not begin with a move still gets a figure, so that back() below has
        // something to return.
        if (type == PT_MOVETO || figures.empty())
            figures.emplace_back();

        TPointList& figure = figures.back();
        if (type == PT_MOVETO || (type & ~PT_CLOSEFIGURE) == PT_LINETO)
            figure.push_back(points[i]);
        // Move A, line B, closing line C comes out as A, B, C, A.
        if (type == (PT_LINETO | PT_CLOSEFIGURE))
            figure.push_back(figure.front());
    }
    // A lone point draws no line, so such figures are left out.
    std::erase_if(figures, [](const TPointList& figure) { return figure.size() < 2; });
    return figures;
}

// Polyline and PolyBezier neither use nor move the current position, so each call starts a figure
// of its own in the path.
void EmitSolidRun(HDC dc, const TOutlineRun& run)
{
    switch (run.Form) {
    case TOutlineRun::Kind::Polyline:
        EmitPolyline(dc, run.Points);
        break;
    case TOutlineRun::Kind::Bezier:
        PolyBezier(dc, run.Points.data(), static_cast<DWORD>(run.Points.size()));
        break;
    case TOutlineRun::Kind::TypedPath:
        for (const TPointList& figure : SplitIntoFigures(run.Points, run.Types))
            EmitPolyline(dc, figure);
        break;
    }
}

Path TracePath(const TOutline& outline, bool closeFigure, bool flatten)
{
    const MemoryDC dc;
    BeginPath(dc);
    for (const TOutlineRun& run : outline)
        EmitSolidRun(dc, run);
    // CloseFigure works only while the path is open and closes just the figure begun last.
    // FlattenPath, in contrast, needs a path that EndPath has finished.
    if (closeFigure)
        CloseFigure(dc);
    EndPath(dc);
    if (flatten)
        FlattenPath(dc);
    return GetPathPoints(dc);
}

Path TShape::TraceOutline(const TViewState& view, bool closeFigure, bool flatten) const
{
    TOutline outline;
    CollectShapeTree(outline, *this, view);
    return TracePath(outline, closeFigure, flatten);
}

bool TShape::HasClosedOutline() const
{
    // Decided by type alone: groups and plain text count as closed, and a freeform counts as open
    // even if its ends meet.
    return Type != ovkFreeform && Type != ovkLine && Type != ovkArc && Type != ovkDimensionBar;
}

} // namespace ovk
