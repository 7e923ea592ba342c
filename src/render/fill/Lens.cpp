/*
 * Applies a shape's lens by reading back the pixels already on the device, changing them and
 * drawing them in the same place. Whatever lies under the shape must therefore be drawn first, and
 * the caller's clip region gives the lens its outline. The work covers the visible part of the
 * shape's box, piece by piece. Where the device cannot be read, transparency falls back to an
 * opaque fill and the other lenses draw nothing. A backdrop in the context takes precedence over
 * all of this and is copied as it is.
 */
#include "render/fill/Lens.h"

#include "imaging/HalftonePalette.h"
#include "imaging/LensFilters.h"
#include "imaging/ScratchBitmap.h"
#include "imaging/VisibleArea.h"
#include "render/fill/FillPainter.h"
#include "render/text/RichText.h"

namespace ovk {
namespace {

// Both captures of a blend use this depth, so that LensBlend gets two bitmaps of the same format.
constexpr WORD kBlendBitCount = 24;

int PercentOf(const TShape& shape)
{
    return shape.LensPercent / kLensPercentUnit;
}

// A device with a palette is read in true colour; GDI finds the nearest colours on the way back.
WORD CaptureBitCount(HDC dc)
{
    const int bits = GetDeviceCaps(dc, BITSPIXEL);
    return static_cast<WORD>(bits == 16 || bits == 32 ? bits : 24);
}

// Empty when the device cannot be read.
TDib Capture(HDC dc, const Rect& area, WORD bitCount)
{
    const TScratchBitmap scratch(area, bitCount);
    return scratch.CopyFrom(dc) ? scratch.ToDib() : TDib();
}

// Changes the bitmap in place. Transparency has no case here because ApplyLens handles it
// separately; an unlisted type leaves the pixels as they were.
void Filter(TDib& dib, const TShape& shape)
{
    switch (shape.LensType) {
    case ovkBrighten:
        return LensBrighten(dib, PercentOf(shape));
    case ovkColorAdd:
        return LensAddColor(dib, PercentOf(shape), shape.LensColor);
    case ovkColorLimit:
        return LensLimitColor(dib, PercentOf(shape), shape.LensColor);
    case ovkCustomPalette:
        return LensGrayPalette(dib, BuildRampTable(shape.LensBackColor, shape.LensColor));
    case ovkHeatmapPalette:
        return LensGrayPalette(dib, BuildHeatMapTable());
    case ovkInvert:
        return LensInvert(dib);
    case ovkTintedGrayscale:
        return LensTintedGrayscale(dib, shape.LensColor);
    default:
        return;
    }
}

// Paints the shape opaque, then mixes back in what lay under it.
void ApplyTransparency(const TShape& shape, const TDrawContext& context, const std::vector<Rect>& pieces)
{
    // All backgrounds are captured before any painting, since PaintFill covers every piece at
    // once. With no pieces nothing is captured or blended, and the shape stays opaque.
    std::vector<TDib> backgrounds;
    backgrounds.reserve(pieces.size());
    for (const Rect& piece : pieces)
        backgrounds.push_back(Capture(context.DC, piece, kBlendBitCount));

    // The text is drawn before the blend, so it turns transparent together with the fill.
    PaintFill(shape, context, SRCCOPY);
    if (shape.Type != ovkPlainText && shape.Type != ovkLine)
        DrawLensText(shape, context);

    for (std::size_t i = 0; i < pieces.size(); ++i) {
        TDib painted = Capture(context.DC, pieces[i], kBlendBitCount);
        // A LensPercent that comes to 30 passes 70 here. The mixture ends up in `painted`, which
        // then replaces the opaque pixels.
        LensBlend(backgrounds[i], painted, 100 - PercentOf(shape));
        painted.Draw(context.DC, pieces[i].TopLeft(), SRCCOPY);
    }
}

} // namespace

bool UsesLens(const TShape& shape)
{
    // A group answers for its members alone, at any depth; its own lens and shadow settings are
    // not looked at.
    if (shape.Members)
        return std::ranges::any_of(*shape.Members, UsesLens);
    return shape.HasLens || (shape.HasShadow && shape.ShadowHasLens);
}

void ApplyLens(const TShape& shape, const TDrawContext& context)
{
    const HDC dc = context.DC;
    const bool readable = !context.DirectToDevice && !IsRecording(dc);
    const std::vector<Rect> pieces = SplitIntoPieces(VisiblePart(dc, GetDeviceBox(shape, context.View)));
    const HalftonePalette palette(dc);

    if (context.Backdrop) {
        for (const Rect& piece : pieces)
            Capture(context.Backdrop, piece, kBlendBitCount).Draw(dc, piece.TopLeft(), SRCCOPY);
    } else if (shape.LensType == ovkTransparency) {
        // An unreadable device gets an empty list, which still paints the shape but skips the
        // blend.
        ApplyTransparency(shape, context, readable ? pieces : std::vector<Rect>());
    } else if (readable) {
        for (const Rect& piece : pieces) {
            TDib dib = Capture(dc, piece, CaptureBitCount(dc));
            Filter(dib, shape);
            dib.Draw(dc, piece.TopLeft(), SRCCOPY);
        }
    }
}

} // namespace ovk
