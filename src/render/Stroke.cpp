/*
 * Strokes a shape's outline on a device context and then adds its arrowheads, or writes text along
 * the outline in place of both. The outline comes in device units. A dash pattern cuts its
 * flattened figures into short polylines, and each of them takes the same route as an undashed
 * outline: a path stroked with one geometric pen. In direct printing outside Windows NT, filled
 * polygons replace that pen, except for an undashed outline that starts with a Bezier run.
 */
#include "render/Stroke.h"

#include "imaging/VisibleArea.h"
#include "model/PlaneGeometry.h"
#include "render/Arrowheads.h"
#include "render/Dashes.h"
#include "render/DevicePath.h"
#include "render/text/OutlineText.h"

namespace ovk {
namespace {

// How many line widths a mitre can reach from its corner at GDI's default limit, and one to spare.
constexpr int kMitreReach = 6;

bool IsWindowsNT()
{
    // The call fails unless the size is filled in first. A failure counts as NT, which keeps the
    // geometric pen in use.
    OSVERSIONINFOA version{};
    version.dwOSVersionInfoSize = sizeof version;
    return !GetVersionExA(&version) || version.dwPlatformId == VER_PLATFORM_WIN32_NT;
}

// Where a line of this width can leave a mark.
Rect GetVisibleArea(HDC dc, int width)
{
    // A metafile keeps what lies outside the clip box of its reference device.
    Rect box;
    if (IsRecording(dc) || GetClipBox(dc, &box) == ERROR)
        return kDeviceSpace;
    return box.Normalized().Inflated(kMitreReach * width, kMitreReach * width);
}

// Strokes outlines in device units with a shape's pen.
class Stroker {
public:
    Stroker(const TShape& shape, const TDrawContext& context)
        : shape_(shape), dc_(context.DC), width_(GetDeviceLineWidth(shape, context.View)),
          asPolygons_(context.IsDirectPrinting() && !IsWindowsNT())
    {
    }

    // The outline must not be empty, because its first run is read without a test and decides for
    // all of them whether custom dashes apply.
    void Stroke(const TOutline& outline) const
    {
        // Glyphs and converted outlines take no custom dashes.
        const bool typed = outline.front().Form == TOutlineRun::Kind::TypedPath;
        const std::string_view custom = typed ? std::string_view() : shape_.DashPattern;
        if (const std::optional<TDashPattern> pattern = GetDashPattern(shape_.LineDash, custom, width_))
            StrokeDashed(outline, *pattern);
        else
            StrokeSolid(outline, shape_.Type == ovkFreeform || shape_.HasClosedOutline() ? Closure::WhereEndsMeet
                                                                                         : Closure::Never);
    }

private:
    void StrokeSolid(const TOutline& outline, Closure closure) const
    {
        // Only the first run is tested. Dashes come here as polylines, so on such a printer they
        // are filled even when they were cut from a curve.
        if (asPolygons_ && outline.front().Form != TOutlineRun::Kind::Bezier) {
            for (const TOutlineRun& run : outline)
                for (const TPointList& figure : FlattenRun(run))
                    FillWidePolyline(dc_, ConfineToDeviceSpace(figure), width_, shape_.LineColor);
            return;
        }
        // StrokePath uses the pen that selected_ holds in the context, and it discards the path,
        // so each call has to build its own.
        BuildPath(dc_, outline, closure);
        StrokePath(dc_);
    }

    void StrokeDashed(const TOutline& outline, const TDashPattern& pattern) const
    {
        const Rect visible = GetVisibleArea(dc_, width_);
        const auto strokeDash = [this](const TPointList& dash) {
            StrokeSolid({{TOutlineRun::Kind::Polyline, dash}}, Closure::Never);
        };
        for (const TOutlineRun& run : outline)
            for (const TPointList& figure : FlattenRun(run))
                ForEachDash(figure, pattern, visible, strokeDash);
    }

    // The order of these members matters: the pen is made from width_ and shape_, and selected_
    // needs dc_ and pen_. Destruction runs backwards, so selected_ goes before the pen it refers
    // to.
    const TShape& shape_;
    HDC dc_;
    int width_;
    bool asPolygons_;
    Pen pen_ = Pen::Geometric(width_, shape_.LineColor);
    Selected selected_{dc_, pen_};
};

} // namespace

void StrokeOutline(const TShape& shape, const TDrawContext& context)
{
    if (!shape.HasLine)
        return;
    // Filling may have left a clip region along the outline, which would cut off the half of the
    // line that lies outside it.
    SelectClipRgn(context.DC, nullptr);
    if (shape.IsTextOutline) {
        DrawTextAlongOutline(shape, context, shape.OutlineColor);
        return;
    }
    // The Stroker is a temporary that ends with this statement, so its pen is out of use before
    // the arrowheads are drawn.
    if (const TOutline outline = GetPaintedOutline(shape, context.View); !outline.empty())
        Stroker(shape, context).Stroke(outline);
    DrawArrowheads(shape, context, shape.LineColor, GetDeviceLineWidth(shape, context.View), 1);
}

// Below a width of 2 the points are also drawn with whatever pen is selected, not in `color`, so a
// caller selects a matching pen first, as Stroker does.
void FillWidePolyline(HDC dc, const TPointList& points, int width, COLORREF color)
{
    // The polygon of a hairline may cover no pixel.
    if (width < 2)
        Polyline(dc, points.data(), static_cast<int>(points.size()));

    const TPointList polygon = WidePolylineOutline(points, width);
    const Brush brush = Brush::Solid(color);
    const Selected selected(dc, brush);
    BuildPath(dc, {{TOutlineRun::Kind::Polyline, polygon}}, Closure::Always);
    FillPath(dc);
}

} // namespace ovk
