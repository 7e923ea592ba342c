/*
 * Turns outlines into GDI paths and keeps their coordinates within a bounded range.
 * GetPaintedOutline yields a shape's outline in device units, and BuildPath hands its runs to GDI;
 * a run that reaches too far, or a typed path, is first split into straight figures and confined
 * to the device space. BuildInsidePath and ClipToOutline combine these steps for filling and
 * clipping. They change the fill rule, and the latter also the clip, of the caller's context
 * without putting them back.
 */
#include "render/DevicePath.h"

#include "model/Curves.h"
#include "model/PlaneGeometry.h"
#include "render/Arrowheads.h"

#include <array>

namespace ovk {
namespace {

constexpr int kWidestPen = kDeviceReach / 16;
constexpr int kStepsPerHugeCurve = 128;

bool IsInDeviceSpace(const TPointList& points)
{
    return std::ranges::all_of(points, [](Point point) { return kDeviceSpace.Contains(point); });
}

int Between(int from, int to, double share)
{
    return RoundToInt(from + Difference(to, from) * share);
}

Point Between(Point from, Point to, double share)
{
    return {Between(from.x, to.x, share), Between(from.y, to.y, share)};
}

// For curves that overflow GDI's fixed-point arithmetic.
TPointList FlattenHugeBezier(const TPointList& points)
{
    TPointList flat{points.front()};
    for (std::size_t i = 0; i + kPointsPerCurveSegment < points.size(); i += kPointsPerCurveSegment) {
        for (int step = 1; step <= kStepsPerHugeCurve; ++step) {
            const double share = static_cast<double>(step) / kStepsPerHugeCurve;
            // De Casteljau's scheme: neighbours are blended until one point is left. For 0, 0,
            // 100, 100 at a share of one half, that gives 0, 50, 100, then 25, 75, then 50. The
            // last step has a share of 1 and so lands on the segment's end point.
            std::array hull{points[i], points[i + 1], points[i + 2], points[i + 3]};
            for (std::size_t left = hull.size() - 1; left > 0; --left)
                for (std::size_t k = 0; k < left; ++k)
                    hull[k] = Between(hull[k], hull[k + 1], share);
            flat.push_back(hull.front());
        }
    }
    return flat;
}

std::vector<TPointList> FlattenBezier(const TOutlineRun& run)
{
    if (!IsInDeviceSpace(run.Points))
        return {FlattenHugeBezier(run.Points)};

    // A context of its own leaves alone any path that the caller is building in another.
    const MemoryDC dc;
    BeginPath(dc);
    EmitSolidRun(dc, run);
    EndPath(dc);
    FlattenPath(dc);
    const Path path = GetPathPoints(dc);
    return SplitIntoFigures(path.Points, path.Types);
}

// Segments are cut where they cross the border, so that what is left of them keeps its direction.
TPointList ConfineAlong(LONG Point::*axis, const TPointList& points)
{
    TPointList confined;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Point from = points[i > 0 ? i - 1 : 0];
        const Point to = points[i];
        // The border met first is cut first. While x goes from -200000 to 200000 and y from 0 to
        // 400, the cuts are (-131072, 69) and (131072, 331); the clamping below then moves both
        // ends onto the borders. The first point is its own predecessor and so crosses nothing.
        const int firstBorder = from.*axis < to.*axis ? -kDeviceReach : kDeviceReach;
        for (const int border : {firstBorder, -firstBorder})
            if ((from.*axis < border) != (to.*axis < border))
                confined.push_back(
                    Between(from, to, Difference(border, from.*axis) / Difference(to.*axis, from.*axis)));
        confined.push_back(to);
    }
    for (Point& point : confined)
        point.*axis = std::clamp<LONG>(point.*axis, -kDeviceReach, kDeviceReach);
    return confined;
}

void EmitFigure(HDC dc, const TOutlineRun& figure, Closure closure)
{
    EmitSolidRun(dc, figure);
    if (closure == Closure::Always ||
        (closure == Closure::WhereEndsMeet && figure.Points.front() == figure.Points.back()))
        CloseFigure(dc);
}

} // namespace

int GetDeviceLineWidth(const TShape& shape, const TViewState& view)
{
    // A line of no width still gets one pixel, and the widest pen is 131072 / 16 = 8192 pixels.
    return std::clamp(view.LogicalToDevice(shape.LineWidth), 1, kWidestPen);
}

std::vector<TPointList> FlattenRun(const TOutlineRun& run)
{
    switch (run.Form) {
    case TOutlineRun::Kind::Bezier:
        return FlattenBezier(run);
    case TOutlineRun::Kind::TypedPath:
        return SplitIntoFigures(run.Points, run.Types);
    default:
        return {run.Points};
    }
}

TPointList ConfineToDeviceSpace(TPointList points)
{
    if (IsInDeviceSpace(points))
        return points;
    return ConfineAlong(&Point::y, ConfineAlong(&Point::x, points));
}

TOutline GetPaintedOutline(const TShape& shape, const TViewState& view)
{
    // The ends are pulled back before the conversion, because that step works in page twips.
    return ToDevice(PullBackLineEnds(shape, GetOutlineRuns(shape, view)), view);
}

void BuildPath(HDC dc, const TOutline& outline, Closure closure)
{
    BeginPath(dc);
    for (const TOutlineRun& run : outline) {
        // Typed paths are split even when they fit, so that the closure applies to each contour by
        // itself.
        if (run.Form != TOutlineRun::Kind::TypedPath && IsInDeviceSpace(run.Points)) {
            EmitFigure(dc, run, closure);
            continue;
        }
        for (TPointList& figure : FlattenRun(run))
            EmitFigure(dc, {TOutlineRun::Kind::Polyline, ConfineToDeviceSpace(std::move(figure))}, closure);
    }
    EndPath(dc);
}

void SetFillRule(HDC dc, const TOutline& outline)
{
    // The contours of a glyph may overlap.
    const bool typed = !outline.empty() && outline.front().Form == TOutlineRun::Kind::TypedPath;
    SetPolyFillMode(dc, typed ? WINDING : ALTERNATE);
}

bool BuildInsidePath(const TShape& shape, const TDrawContext& context)
{
    const TOutline outline = GetPaintedOutline(shape, context.View);
    SetFillRule(context.DC, outline);
    BuildPath(context.DC, outline, Closure::Always);
    return !outline.empty();
}

// RGN_COPY replaces whatever clip was set before, so a caller that needs the old one must have
// saved it.
void ClipToOutline(const TShape& shape, const TDrawContext& context)
{
    // A path that encloses nothing is refused, which would leave everything inside.
    if (!BuildInsidePath(shape, context) || !SelectClipPath(context.DC, RGN_COPY))
        IntersectClipRect(context.DC, 0, 0, 0, 0);
}

} // namespace ovk
