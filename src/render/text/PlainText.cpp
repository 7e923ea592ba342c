#include "render/text/PlainText.h"

#include "model/PlaneGeometry.h"
#include "render/text/Fonts.h"

namespace ovk {
namespace {

// Made wider or narrower, so that the text is as wide as the shape.
LOGFONTA DescribeStretchedFont(const TShape& shape, const TViewState& view)
{
    LOGFONTA font = DescribeFont(shape, view);
    if (const int textWidth = view.DeviceToLogical(GetTextPathBounds(shape, view).Width())) {
        const double shapeWidth = Abs(shape.GetAbsoluteRect().Width());
        // 0 would mean the face's own width.
        font.lfWidth = std::max(1, RoundToInt(shapeWidth * TextProbe(font).Metrics().tmAveCharWidth / textWidth));
    }
    return font;
}

// A font's width is a whole number of device units, so the stretched text may still be several percent too wide.
int RoomForText(const TShape& shape, const TViewState& view)
{
    return Abs(view.LogicalToDevice(shape.GetAbsoluteRect().Width()));
}

// Until the context is restored, what is drawn into the frame is mirrored within it and then turned.
void MirrorAndTurn(HDC dc, const TShape& shape, const Rect& frame, Point center)
{
    const auto apply = [dc](double m11, double m12, double m21, double m22, double dx, double dy) {
        const XFORM step{FLOAT(m11), FLOAT(m12), FLOAT(m21), FLOAT(m22), FLOAT(dx), FLOAT(dy)};
        ModifyWorldTransform(dc, &step, MWT_LEFTMULTIPLY);
    };
    const double cosine = TTrigTable::Cos(shape.GetTotalAngle());
    const double sine = TTrigTable::Sin(shape.GetTotalAngle());
    const bool flipH = shape.IsFlippedH();
    const bool flipV = shape.IsFlippedV();

    // The step that is applied last takes effect first.
    SetGraphicsMode(dc, GM_ADVANCED);
    apply(cosine, -sine, sine, cosine, center.x, center.y);
    apply(1, 0, 0, 1, -double(center.x), -double(center.y));
    apply(flipH ? -1 : 1, 0, 0, flipV ? -1 : 1, flipH ? double(frame.left) + frame.right : 0,
          flipV ? double(frame.top) + frame.bottom : 0);
}

// Under a mirroring world transform GDI may misplace a font's underline and strikeout, and reports their sizes
// mirrored, so they are measured upright and drawn here. Without outline metrics the font draws them itself.
void WriteMirroredText(HDC dc, const LOGFONTA& font, Point baseline, std::string_view text, int room)
{
    if (!font.lfUnderline && !font.lfStrikeOut) {
        TextWriter(dc, font).Write(baseline, text, room);
        return;
    }
    LOGFONTA bare = font;
    bare.lfUnderline = bare.lfStrikeOut = FALSE;
    const MemoryDC upright;
    const TextWriter measured(upright, bare);
    OUTLINETEXTMETRICA metrics{};
    metrics.otmSize = sizeof metrics;
    if (!GetOutlineTextMetricsA(upright, sizeof metrics, &metrics)) {
        TextWriter(dc, font).Write(baseline, text, room);
        return;
    }
    TextWriter(dc, bare).Write(baseline, text, room);

    const int right = Add(baseline.x, std::min<int>(measured.Extent(text).cx, room));
    const Brush ink = Brush::Solid(GetTextColor(dc));
    const Selected selectedBrush(dc, ink);
    const Selected noOutline(dc, GetStockObject(NULL_PEN));
    // A line's position lies above the baseline, at its middle.
    const auto drawLine = [&](int position, int thickness) {
        const int top = baseline.y - position - thickness / 2;
        const int bottom = top + std::max(thickness, 1);
        const std::array corners = CornersOf({baseline.x, top, right, bottom});
        Polygon(dc, corners.data(), static_cast<int>(corners.size()));
    };
    if (font.lfUnderline)
        drawLine(metrics.otmsUnderscorePosition, static_cast<int>(metrics.otmsUnderscoreSize));
    if (font.lfStrikeOut)
        drawLine(metrics.otmsStrikeoutPosition, static_cast<int>(metrics.otmsStrikeoutSize));
}

} // namespace

void DrawPlainText(const TShape& shape, const TDrawContext& context)
{
    if (shape.PlainText.empty())
        return;
    const TViewState& view = context.View;
    const LOGFONTA font = DescribeStretchedFont(shape, view);
    const Rect frame = view.LogicalToDeviceRect(shape.GetAbsoluteRect().Normalized());
    const Point center = view.LogicalToDevicePoint(shape.GetRotationCenter());
    const Point baseline =
        frame.TopLeft() + Point{view.LogicalToDevice(shape.TextOffset), TextProbe(font).Metrics().tmAscent};
    const int room = RoomForText(shape, view);

    const SavedDC saved(context.DC);
    SetBkMode(context.DC, TRANSPARENT);
    SetTextAlign(context.DC, TA_BASELINE);
    if (shape.IsFlippedH() || shape.IsFlippedV()) {
        MirrorAndTurn(context.DC, shape, frame, center);
        WriteMirroredText(context.DC, font, baseline, shape.PlainText, room);
    } else {
        const int angle = shape.GetTotalAngle();
        TextWriter(context.DC, Turned(font, angle)).Write(RotatePoint(baseline, center, angle), shape.PlainText, room);
    }
}

Path TraceGlyphOutlines(const TShape& shape, const TViewState& view, Point origin)
{
    // Traced at the device's corner and moved afterwards, since paths cannot reach far from it.
    Path path = TextProbe(DescribeStretchedFont(shape, view)).Trace({}, shape.PlainText, RoomForText(shape, view));
    for (Point& point : path.Points)
        point = origin + Point{view.DeviceToLogical(point.x), view.DeviceToLogical(point.y)};
    return path;
}

BarOrientation TShape::GetDimensionOrientation() const
{
    if (Type != ovkDimensionBar)
        return BarOrientation::ByAspect;
    if (DimensionOrientation != BarOrientation::ByAspect)
        return DimensionOrientation;
    const Rect rect = GetAbsoluteRect();
    return Abs(rect.Width()) >= Abs(rect.Height()) ? BarOrientation::Horizontal : BarOrientation::Vertical;
}

void DrawDimensionLabel(const TShape& shape, const TDrawContext& context, COLORREF color)
{
    if (shape.Type != ovkDimensionBar || shape.PlainText.empty())
        return;
    const TViewState& view = context.View;
    const bool vertical = shape.GetDimensionOrientation() == BarOrientation::Vertical;
    const Rect label = GetTextExtent(shape, view);
    const int halfWidth = view.LogicalToDevice(label.Width() / 2);
    const int halfHeight = view.LogicalToDevice(label.Height() / 2);
    const Point corner = view.LogicalToDeviceRect(shape.GetAbsoluteRect()).Center() +
                         (vertical ? Point{halfHeight, -halfWidth} : Point{-halfWidth, -halfHeight});
    const int angle = shape.GetTotalAngle();

    // A monochrome printer would leave a light colour out.
    if (context.FullScaleMode && color != kWhite && GetNearestColor(context.DC, color) == kWhite)
        color = kBlack;

    const SavedDC saved(context.DC);
    SelectClipRgn(context.DC, nullptr);
    SetTextColor(context.DC, color);
    SetBkMode(context.DC, TRANSPARENT);
    TextWriter(context.DC, Turned(DescribeFont(shape, view), vertical ? angle - 90 : angle))
        .Write(RotatePoint(corner, view.LogicalToDevicePoint(shape.GetRotationCenter()), angle), shape.PlainText);
}

} // namespace ovk
