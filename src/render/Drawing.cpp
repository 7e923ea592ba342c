// The order in which the layers of a shape are painted, and the special ways of drawing one.

#include "render/BoxPainter.h"
#include "render/DevicePath.h"
#include "render/Shadow.h"
#include "render/Stroke.h"
#include "render/fill/Fill.h"
#include "render/text/PlainText.h"
#include "render/text/RichText.h"

#include <functional>

namespace ovk {
namespace {

constexpr COLORREF kEditPointsColor = RGB(255, 0, 0);

void DrawInside(const TShape& shape, const TDrawContext& context)
{
    // Lines and dimension bars are not filled, whatever Filled says, but may still show rich text.
    if (shape.Filled && shape.Type != ovkLine && shape.Type != ovkDimensionBar) {
        Fill(shape, context);
    } else if (!shape.RTFText.empty()) {
        ClipToOutline(shape, context);
        DrawRichText(shape, context);
    }
}

void DrawLayers(const TShape& shape, const TDrawContext& context)
{
    // The layers go from back to front, since each may cover those before it; the outline comes
    // last, over the edges of the filling.
    if (shape.HasShadow)
        DrawShadow(shape, context);
    DrawInside(shape, context);
    if (shape.Type == ovkDimensionBar)
        DrawDimensionLabel(shape, context, shape.LineColor);
    StrokeOutline(shape, context);
}

// Puts back all that a plain figure changes in a device context. Saving the whole context takes several times as
// long as drawing such a figure.
class SavedClipAndFillRule {
public:
    explicit SavedClipAndFillRule(HDC dc) : dc_(dc), fillRule_(GetPolyFillMode(dc))
    {
        // Any result but 1 means that no clip was set or that it could not be read. With no region
        // to select, the destructor then removes all clipping.
        if (GetClipRgn(dc, clip_) != 1)
            clip_.Reset();
    }
    ~SavedClipAndFillRule()
    {
        SelectClipRgn(dc_, clip_);
        SetPolyFillMode(dc_, fillRule_);
    }

private:
    HDC dc_;
    int fillRule_;
    // GetClipRgn copies into a region that must already exist.
    Region clip_{CreateRectRgn(0, 0, 0, 0)};
};

// A figure that passes is guarded by SavedClipAndFillRule alone, so anything else that its
// painting changed in the context would carry over to the next shape.
bool IsPlainFigure(const TShape& shape)
{
    return HasBareColor(shape) && !shape.HasShadow && !shape.IsTextOutline && shape.Type != ovkDimensionBar;
}

void DrawShape(const TShape& shape, const TDrawContext& context)
{
    // Comes before the guards: on declining a shape, the box painter puts back the pen and brush
    // from before the pass, and the guards then save that state and not the painter's own.
    if (context.Boxes && context.Boxes->Draw(shape, context))
        return;
    if (IsPlainFigure(shape)) {
        const SavedClipAndFillRule saved(context.DC);
        DrawLayers(shape, context);
    } else {
        const SavedDC saved(context.DC);
        DrawLayers(shape, context);
    }
}

Pen MakeXorPen(ovkEditMode mode)
{
    return Pen::Styled(mode == ovkCreateNew ? PS_SOLID : PS_DOT, 0, mode == ovkEditPoints ? kEditPointsColor : kBlack);
}

// Drawing the same outline again in the same mode restores the pixels. The black pen inverts what
// it crosses, and on white either pen shows in its own colour.
void StrokeXorOutline(const TShape& shape, HDC dc, ovkEditMode mode)
{
    // Declared before the saved context, so that the pen is deselected before it is deleted.
    const Pen pen = MakeXorPen(mode);
    const SavedDC saved(dc);
    SelectObject(dc, pen);
    SetROP2(dc, R2_NOTXORPEN);
    SetBkMode(dc, TRANSPARENT);
    BuildPath(dc, ToDevice(GetTrackingRuns(shape), shape.GetView()),
              shape.HasClosedOutline() ? Closure::Always : Closure::Never);
    StrokePath(dc);
}

} // namespace

void TShape::Draw(const TDrawContext& context)
{
    // Following the ends can change the shape's bounds, so it comes before they are compared
    // below.
    if (IsLink())
        FollowLinkEnds();
    if (Hidden || !context.DC)
        return;

    if (IsGroup()) {
        for (TShape& member : *Members)
            member.Draw(context);
    } else {
        // The host is told only when the bounds differ from BaseRect, so redrawing a shape that
        // stays put sends it nothing.
        if (const Rect rect(Left, Top, Right, Bottom); BaseRect != rect) {
            BaseRect = rect;
            if (const TShapeHost* host = GetTopGroup().Host)
                host->BoundsChanged();
        }
        DrawShape(*this, context);
    }
}

void TShape::DrawForBitmapExport(const TDrawContext& context)
{
    if (!IsGroup()) {
        if (!HotSpot)
            Draw(context);
    } else if (!Hidden) {
        // Groups are walked here because Draw would also paint the hot spots among their members.
        for (TShape& member : *Members)
            member.DrawForBitmapExport(context);
    }
}

void TShape::DrawAtFullScale(HDC dc, Point origin, bool directToDevice, float textureScale)
{
    TDrawContext context{
        .DC = dc, .FullScaleMode = true, .DirectToDevice = directToDevice, .TextureScale = textureScale};
    if (const int dpi = GetDeviceCaps(dc, LOGPIXELSX); dpi > 0)
        context.View.DPI = dpi;
    // Converted once the DPI is in the view, so that the origin counts in pixels of this device.
    context.View.ViewOrigin = context.View.DeviceToLogicalPoint(origin);
    Draw(context);
}

void TShape::DrawXorOutline(HDC dc, ovkEditMode mode) const
{
    if (IsGroup()) {
        for (const TShape& member : *Members)
            member.DrawXorOutline(dc, mode);
    } else if (dc) {
        StrokeXorOutline(*this, dc, mode);
    }
}

bool TShape::NeedsPictureBitmapPath() const
{
    if (Hidden)
        return false;
    if (IsGroup())
        return std::any_of(Members->begin(), Members->end(), std::mem_fn(&TShape::NeedsPictureBitmapPath));
    return Filled && FillType == ovkPicture && FillPicture.GetMetafile() && GetTotalAngle() != 0;
}

} // namespace ovk
