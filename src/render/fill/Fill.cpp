#include "render/fill/Fill.h"

#include "render/DevicePath.h"
#include "render/fill/Lens.h"
#include "render/fill/RotatedFill.h"
#include "render/text/PlainText.h"
#include "render/text/RichText.h"

#include <new>

namespace ovk {
namespace {

constexpr int kScalableTextCaps = TC_SF_X_YINDEP | TC_SA_DOUBLE | TC_SA_INTEGER | TC_SA_CONTIN;

bool ContentsAreTurned(const TShape& shape)
{
    return shape.RotateContents && shape.GetTotalAngle() != 0;
}

void PaintContents(const TShape& shape, const TDrawContext& context, DWORD rop)
{
    if (ContentsAreTurned(shape))
        FillRotated(shape, context, rop);
    else
        PaintFill(shape, context, rop);
}

// Plain text looks best when GDI writes it. Failing that, the outlines of its letters are filled like any shape.
bool IsWrittenAsText(const TShape& shape, const TDrawContext& context)
{
    if (shape.Type != ovkPlainText || shape.HasLine || shape.HasLens)
        return false;
    if (shape.FillType != ovkSolidColor)
        return !context.FullScaleMode;
    return !context.IsDirectPrinting() || (GetDeviceCaps(context.DC, TEXTCAPS) & kScalableTextCaps) != 0;
}

void WriteFilledText(const TShape& shape, const TDrawContext& context)
{
    // A turned metafile has a mask, which the two inversions below would not cancel.
    if (ContentsAreTurned(shape) && TFillStyle(shape, context).IsMetafile()) {
        ClipToOutline(shape, context);
        PaintFill(shape, context, SRCCOPY);
        return;
    }

    SelectClipRgn(context.DC, nullptr);
    // A display with few colours can dither a brush, but not text.
    if (shape.FillType == ovkSolidColor && (!shape.Edited || GetDeviceCaps(context.DC, BITSPIXEL) >= 16)) {
        SetTextColor(context.DC, shape.FillColor);
        DrawPlainText(shape, context);
        return;
    }

    // The second inversion undoes the first, except on the black letters, where it leaves the fill. Smoothed
    // edges would come out in random colours.
    TShape letters = shape.MakeStandIn();
    letters.AntiAliasing = false;
    PaintContents(shape, context, SRCINVERT);
    SetTextColor(context.DC, kBlack);
    DrawPlainText(letters, context);
    PaintContents(shape, context, SRCINVERT);
}

// With no text to clip, a colour needs no clip region, and a metafile records it as a figure.
void FillOutline(const TShape& shape, const TDrawContext& context)
{
    const Brush brush = Brush::Solid(shape.FillColor);
    const Selected selected(context.DC, brush);
    SelectClipRgn(context.DC, nullptr);
    if (BuildInsidePath(shape, context))
        FillPath(context.DC);
}

void FillClipped(const TShape& shape, const TDrawContext& context)
{
    ClipToOutline(shape, context);
    if (shape.HasLens) {
        ApplyLens(shape, context);
        return;
    }
    PaintContents(shape, context, SRCCOPY);
    DrawRichText(shape, context);
}

} // namespace

bool HasBareColor(const TShape& shape)
{
    return shape.FillType == ovkSolidColor && !shape.HasLens && shape.RTFText.empty() && shape.Type != ovkPlainText;
}

void Fill(const TShape& shape, const TDrawContext& context)
{
    if (!context.DC || !shape.Filled)
        return;
    try {
        if (HasBareColor(shape))
            FillOutline(shape, context);
        else if (IsWrittenAsText(shape, context))
            WriteFilledText(shape, context);
        else
            FillClipped(shape, context);
    } catch (const std::bad_alloc&) {
        // The rest of the drawing can do without a fill whose bitmaps do not fit in memory.
    }
}

} // namespace ovk
