#include "render/fill/RotatedFill.h"

#include "imaging/BitmapRegion.h"
#include "imaging/ScratchBitmap.h"
#include "imaging/VisibleArea.h"

namespace ovk {
namespace {

// Up to this size all of a fill is turned, so that scrolling finds it ready; of a larger one only what shows.
constexpr std::int64_t kWholeFillPixels = 1 << 20;
// About the largest screen. More than this is turned piece by piece and not kept.
constexpr std::int64_t kMaxKeptPixels = 9 << 20;

// A metafile is played on a colour that pictures hardly use, which afterwards marks where it drew nothing.
constexpr COLORREF kScreenKey = RGB(10, 10, 0);
constexpr COLORREF kPrinterKey = RGB(120, 120, 0);
constexpr COLORREF kPrinterKeyTolerance = RGB(16, 16, 16);

std::optional<COLORREF> KeyColorOf(const TFillStyle& style)
{
    if (!style.IsMetafile())
        return std::nullopt;
    return style.DirectPrinting ? kPrinterKey : kScreenKey;
}

// Where the turned bitmap goes. Pictures get no margin, or their edges would be cut off.
Rect GetTargetRect(const TShape& shape, const TViewState& view, const TFillStyle& style)
{
    const Rect rect = GetFillRect(shape, view).Normalized();
    const bool fitted = style.Type == ovkPicture && !style.DirectPrinting && shape.Type != ovkPlainText;
    return fitted || style.IsMetafile() ? rect.Inflated(-1, -1) : rect;
}

TImagePart RenderUpright(const TFillStyle& style, Size size, const Rect& area)
{
    const TScratchBitmap scratch(area);
    if (!scratch.IsValid())
        return {};
    if (const auto key = KeyColorOf(style))
        FillSolidRect(scratch, area, *key);
    style.Paint(scratch, Rect({}, size), SRCCOPY);
    return {area, scratch.ToDib()};
}

// `previous` may lend its upright bitmap.
RotatedPicture Build(const TFillStyle& style, const TBitmapRotation& rotation, const Rect& part,
                     const RotatedPicture* previous)
{
    const Rect needed = SourceOfPart(rotation, part);
    const bool lent = previous && previous->Style == style && previous->Rotation.Source == rotation.Source &&
                      previous->Upright.Covers(needed);
    const Rect whole({}, rotation.Source);
    const Rect area = PixelCount(rotation.Source) <= kWholeFillPixels ? whole : needed;
    const TImagePart upright = lent ? previous->Upright : RenderUpright(style, rotation.Source, area);
    const TDib turned = RotateBitmap(upright, rotation, part, KeyColorOf(style));
    return {style, rotation, {part, turned}, style.IsMetafile() ? upright : TImagePart()};
}

const RotatedPicture& GetPictureCache(const TShape& shape, const TFillStyle& style, const TBitmapRotation& rotation,
                                      const Rect& part)
{
    const RotatedPicture* kept = shape.PictureCache.get();
    if (!kept || kept->Style != style || kept->Rotation != rotation || !kept->Turned.Covers(part)) {
        const Rect wanted = PixelCount(rotation.Target) <= kWholeFillPixels ? Rect({}, rotation.Target) : part;
        shape.PictureCache = std::make_shared<RotatedPicture>(Build(style, rotation, wanted, kept));
    }
    return *shape.PictureCache;
}

// Printers cannot combine a mask with what is on the page, but they can clip.
void PrintWithoutKey(HDC dc, Point topLeft, const TDib& dib)
{
    const Region opaque = BitmapToRegion(dib, kPrinterKey, kPrinterKeyTolerance);
    if (!opaque)
        return;
    Point onDevice = topLeft;
    LPtoDP(dc, &onDevice, 1);
    OffsetRgn(opaque, onDevice.x, onDevice.y);
    const SavedDC saved(dc);
    ExtSelectClipRgn(dc, opaque, RGN_AND);
    dib.StretchBanded(dc, Rect(topLeft, dib.GetExtent()), SRCCOPY);
}

void Show(HDC dc, Point origin, const RotatedPicture& picture, DWORD rop)
{
    const Rect place = picture.Turned.Area.Moved(origin);
    const TDib& dib = picture.Turned.Pixels;
    if (picture.Style.IsMetafile() && picture.Style.DirectPrinting)
        PrintWithoutKey(dc, place.TopLeft(), dib);
    else if (picture.Style.IsMetafile())
        MaskedBlit(dc, place.TopLeft(), dib, kScreenKey);
    else if (picture.Style.DirectPrinting)
        dib.StretchBanded(dc, place, rop);
    else
        dib.Draw(dc, place.TopLeft(), rop);
}

} // namespace

void FillRotated(const TShape& shape, const TDrawContext& context, DWORD rop)
{
    const TFillStyle style(shape, context);
    if (style.Type == ovkSolidColor || !style.PaintsAnything()) {
        PaintFill(shape, context, rop); // the same at any angle
        return;
    }

    const Rect target = GetTargetRect(shape, context.View, style);
    const Rect upright = context.View.LogicalToDeviceRect(shape.GetAbsoluteRect()).Normalized();
    const TBitmapRotation rotation{upright.Extent(), shape.GetTotalAngle(), target.Extent()};
    const Rect onDevice = VisiblePart(context.DC, target);
    const Rect visible(onDevice.TopLeft() - target.TopLeft(), onDevice.Extent());
    if (visible.IsEmpty())
        return;

    if (!context.FullScaleMode && PixelCount(visible.Extent()) <= kMaxKeptPixels) {
        Show(context.DC, target.TopLeft(), GetPictureCache(shape, style, rotation, visible), rop);
        return;
    }
    for (const Rect& piece : SplitIntoPieces(visible))
        Show(context.DC, target.TopLeft(), Build(style, rotation, piece, nullptr), rop);
}

} // namespace ovk
