/*
 * Draws a shape's rich text glyph by glyph from its cached layout, so that the line breaks stay
 * the same at every zoom. The layout is in screen pixels at 100 percent; drawing scales its fonts
 * and positions to the view, turns them by the shape's angle if wanted, and adds the device
 * position of the frame's corner. Text under a lens goes through a metafile first and comes here
 * only if that reports failure.
 */
#include "render/text/RichText.h"

#include "model/PlaneGeometry.h"
#include "render/text/Fonts.h"
#include "render/text/RichTextLayout.h"
#include "render/text/RichTextMetafile.h"
#include "render/text/TextFrame.h"

namespace ovk {
namespace {

bool ShowsRichText(const TShape& shape, const TViewState& view)
{
    return !shape.RTFText.empty() && !shape.IsLink() && !GetTextFrameRect(shape, view).IsEmpty();
}

// Where the frame's top-left corner lands on the device. Upright text in a turned shape keeps its centre in place.
Point TextOrigin(const TShape& shape, const TViewState& view, bool turned)
{
    const Rect twips = GetTextFrameRect(shape, view);
    const Rect frame(view.LogicalToDevice(twips.left), view.LogicalToDevice(twips.top),
                     view.LogicalToDevice(twips.right), view.LogicalToDevice(twips.bottom));
    const Point center = view.LogicalToDevicePoint(shape.GetRotationCenter());
    const Point anchor = turned ? frame.TopLeft() : frame.Center();
    // The text moves as far as the rotation moves its anchor. Turned text is anchored at its
    // corner, around which the glyph offsets are turned later.
    return frame.TopLeft() + (RotatePoint(anchor, center, shape.GetTotalAngle()) - anchor);
}

void DrawRichTextGlyphs(const TShape& shape, const TDrawContext& context, bool turned)
{
    // With a zoom of 150 and both resolutions at 96 the scale is 1.5, and a baseline at 21 lands
    // at 31.
    const double scale = context.View.Zoom / 100.0 * context.View.DPI / ScreenDPI();
    const auto scaled = [scale](int length) { return TruncateToInt(length * scale); };
    const int angle = turned ? shape.GetTotalAngle() : 0;
    const Point origin = TextOrigin(shape, context.View, turned);
    const int height = GetTextFrameSize(shape).cy;

    const SavedDC saved(context.DC);
    SetBkMode(context.DC, TRANSPARENT);
    SetTextAlign(context.DC, TA_BASELINE);
    const auto& lines = GetRichTextLayout(shape).Lines;
    for (const RotatedRTFText::Line& line : lines) {
        // A line that would cross the frame's lower edge ends the text. The first is drawn even if
        // it is too tall, so a low frame still shows something.
        if (line.Bottom > height && &line != &lines.front())
            break;
        for (const RotatedRTFText::Run& run : line.Runs) {
            LOGFONTA font = Turned(run.Font, angle);
            font.lfHeight = scaled(font.lfHeight);
            font.lfQuality = FontQualityOf(shape);
            const TextWriter writer(context.DC, font);
            SetTextColor(context.DC, run.Color);
            for (const RotatedRTFText::Glyph& glyph : run.Glyphs) {
                // Scaled before it is turned, or the rounding would show as a wavy baseline when zoomed in.
                const Point offset = RotatePoint({scaled(glyph.Baseline.x), scaled(glyph.Baseline.y)}, {}, angle);
                writer.Write(origin + offset, {&glyph.Character, 1});
            }
        }
    }
}

} // namespace

void DrawRichText(const TShape& shape, const TDrawContext& context)
{
    if (ShowsRichText(shape, context.View))
        DrawRichTextGlyphs(shape, context, shape.RotateContents);
}

void DrawLensText(const TShape& shape, const TDrawContext& context)
{
    if (ShowsRichText(shape, context.View) && !RenderRTFThroughMetafile(shape, context))
        DrawRichTextGlyphs(shape, context, false);
}

} // namespace ovk
