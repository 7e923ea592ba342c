/*
 * Measures a shape's plain text in the font it has in a given view. Widths come from the font's
 * own extents, while the height of a label comes from drawing a bar into a bitmap and looking for
 * its lowest ink.
 */
#include "render/text/TextMetrics.h"

#include "imaging/BitmapRegion.h"
#include "model/PlaneGeometry.h"
#include "render/text/Fonts.h"

namespace ovk {
namespace {

// Larger fonts are measured at this size and scaled, which keeps the bitmap small.
constexpr int kLargestInkProbe = 400;
constexpr COLORREF kInkTolerance = RGB(16, 16, 16);
// Device units below a label's ink.
constexpr int kLabelPadding = 2;

int BottomOfBar(const LOGFONTA& font)
{
    const Size cell = TextProbe(font).Extent("|");
    const Size size{2 * cell.cx, 2 * cell.cy}; // with room for overhang
    const Offscreen canvas(size);
    if (!canvas.IsValid())
        return 0;
    // The ink is found as whatever differs from white, so the ground has to be white first.
    PatBlt(canvas, 0, 0, size.cx, size.cy, WHITENESS);
    TextWriter(canvas, font).Write({}, "|");

    Rect ink;
    GetRgnBox(BitmapToRegion(canvas.GetBitmap(), kWhite, kInkTolerance), &ink);
    return ink.bottom;
}

} // namespace

Rect GetTextPathBounds(const TShape& shape, const TViewState& view)
{
    if (shape.PlainText.empty())
        return {};
    const TextProbe probe(DescribeFont(shape, view));
    // The cell alone would miss ink that leans out of it, as an italic's last letter can.
    return UnionRectOrEmpty(Rect(Point{}, probe.Extent(shape.PlainText)),
                            BoundsOfPoints(probe.Trace({}, shape.PlainText).Points));
}

int MeasureBarInk(const TShape& shape, const TViewState& view)
{
    if (shape.PlainText.empty())
        return 0;
    LOGFONTA font = DescribeFont(shape, view);
    // Font heights are negative here, so the maximum below picks the smaller font. At -1000 the
    // scale is 2.5 and the probe uses -400; at -200 the scale is 1 and -200 is kept.
    const double scale = std::max(1.0, -font.lfHeight / double{kLargestInkProbe});
    font.lfHeight = std::max<int>(font.lfHeight, -kLargestInkProbe);
    return view.DeviceToLogical(RoundToInt(BottomOfBar(font) * scale));
}

bool IsFixedPitchPlainText(const TShape& shape, const TViewState& view)
{
    // The flag's name says the opposite of what it means.
    return shape.Type == ovkPlainText &&
           !(TextProbe(DescribeFont(shape, view)).Metrics().tmPitchAndFamily & TMPF_FIXED_PITCH);
}

Rect GetTextExtent(const TShape& shape, const TViewState& view)
{
    const int width = view.DeviceToLogical(TextProbe(DescribeFont(shape, view)).Extent(shape.PlainText).cx);
    // The height does not depend on which letters the text has; an empty text keeps only the
    // padding.
    const int height = Add(MeasureBarInk(shape, view), view.DeviceToLogical(kLabelPadding));
    return {shape.BaseRect.TopLeft(), Size{width, height}};
}

Rect TShape::GetTextExtent() const
{
    // Unqualified, the name would find this member, which takes no arguments.
    return ovk::GetTextExtent(*this, GetView());
}

} // namespace ovk
