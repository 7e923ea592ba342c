// The order in which the layers of a shape are painted, and the special ways of drawing one.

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
    if (shape.Filled && shape.Type != ovkLine && shape.Type != ovkDimensionBar) {
        Fill(shape, context);
    } else if (!shape.RTFText.empty()) {
        ClipToOutline(shape, context);
        DrawRichText(shape, context);
    }
}

void DrawShape(const TShape& shape, const TDrawContext& context)
{
    const SavedDC saved(context.DC);
    if (shape.HasShadow)
        DrawShadow(shape, context);
    DrawInside(shape, context);
    if (shape.Type == ovkDimensionBar)
        DrawDimensionLabel(shape, context, shape.LineColor);
    StrokeOutline(shape, context);
}

Pen MakeXorPen(ovkEditMode mode)
{
    return Pen::Styled(mode == ovkCreateNew ? PS_SOLID : PS_DOT, 0, mode == ovkEditPoints ? kEditPointsColor : kBlack);
}

void StrokeXorOutline(const TShape& shape, HDC dc, ovkEditMode mode)
{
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
    if (IsLink())
        FollowLinkEnds();
    if (Hidden || !context.DC)
        return;

    if (IsGroup()) {
        for (TShape& member : *Members)
            member.Draw(context);
    } else {
        BaseRect = Rect(Left, Top, Right, Bottom);
        DrawShape(*this, context);
    }
}

void TShape::DrawForBitmapExport(const TDrawContext& context)
{
    if (!IsGroup()) {
        if (!HotSpot)
            Draw(context);
    } else if (!Hidden) {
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
