/*
 * Paints a shape's fill over an upright rectangle, without turning or clipping it. A TFillStyle
 * first gathers from the shape and the context what decides the look, then its Paint hands the
 * work to the painter for that type of fill. PaintFill picks the rectangle and decides whether a
 * picture needs a white ground. Styles compare by value, so a caller that keeps a painted bitmap
 * can tell whether it still fits.
 */
#include "render/fill/FillPainter.h"

#include "imaging/ScratchBitmap.h"
#include "model/PlaneGeometry.h"
#include "render/fill/Gradient.h"

namespace ovk {
namespace {

// GDI refuses coordinates of more than 27 bits.
constexpr Rect kCoordinateSpace = Rect().Inflated(1 << 26, 1 << 26);

float GetTileScale(const TDrawContext& context)
{
    // The ratio is cut to a whole number: 600 DPI against a screen of 96 gives 6, not 6.25.
    if (context.IsDirectPrinting()) {
        const int wholeRatio = context.View.DPI / ScreenDPI();
        return static_cast<float>(wholeRatio);
    }
    // Zoom is a percentage: 150 gives a scale of 1.5, and in full scale mode a TextureScale of 2
    // makes that 3.
    const double textureScale = context.FullScaleMode ? context.TextureScale : 1;
    return static_cast<float>(context.View.Zoom * textureScale * 0.01);
}

int GetShadeAngle(const TShape& shape)
{
    // The sum is kept in 64 bits so that large angles cannot overflow before they are normalized.
    // Both flips together make a half turn: 30 becomes 330 and then -150.
    std::int64_t angle = shape.GradientAngle;
    if (shape.RotateGradient) {
        if (shape.IsFlippedV())
            angle = 360 - angle;
        if (shape.IsFlippedH())
            angle = 180 - angle;
        angle += shape.GetTotalAngle();
    }
    return NormalizeAngle(angle);
}

// PatBlt has a brush but no source bitmap, so SRCINVERT is translated to PATINVERT, which inverts
// with the brush instead.
void PaintSolid(HDC dc, const Rect& rect, COLORREF color, DWORD rop)
{
    const Rect area = IntersectRectOrEmpty(rect, kCoordinateSpace);
    const Brush brush = Brush::Solid(color);
    const Selected selected(dc, brush);
    // Like a rectangle drawn without a pen, it stops short of the last column and row.
    if (!area.IsEmpty())
        PatBlt(dc, area.left, area.top, area.Width() - 1, area.Height() - 1, rop == SRCINVERT ? PATINVERT : PATCOPY);
}

void PaintTiles(HDC dc, const Rect& rect, const TFillStyle& style, DWORD rop)
{
    // The pointer needs no test here, because Paint comes this far only after PaintsAnything has
    // found a bitmap with something in it.
    TDib tile = *style.Picture.GetDib();
    if (style.Type == ovkPattern)
        tile.SetMonochromeColors(style.BackColor, style.Color);
    if (style.DirectPrinting)
        tile.TileDirectly(dc, style.TileScale, rect, rop);
    else
        tile.Tile(dc, style.TileScale, rect, rop);
}

void PaintPicture(HDC dc, const Rect& rect, const TFillStyle& style, DWORD rop)
{
    if (const TDib* const dib = style.DirectPrinting ? style.Picture.GetDib() : nullptr)
        dib->StretchBanded(dc, rect, rop, dib->GetStretchMode());
    else
        style.Picture.Draw(dc, rect, rop);
}

void PaintShade(HDC dc, const Rect& rect, const TFillStyle& style, DWORD rop)
{
    const TGradient gradient{style.BackColor, style.Color, style.ShadeAngle, Easing::Linear, style.CoarseShading};
    // The gradient's bands overlap, so inverting them straight onto the device would invert the
    // overlaps twice. They are put together in a bitmap first. Each piece renders the whole
    // `rect`, not its own area, so that the bands line up from piece to piece.
    if (rop == SRCCOPY)
        RenderGradient(dc, rect, gradient);
    else
        PaintThroughBitmap(dc, rect, rop, [&](HDC scratch, const Rect&) { RenderGradient(scratch, rect, gradient); });
}

// Letters need an opaque picture: a metafile would leave them unpainted wherever it draws nothing.
void PaintOnWhite(HDC dc, const Rect& rect, const TFillStyle& style, DWORD rop)
{
    // The picture is copied onto the white, and `rop` applies only when the finished piece goes to
    // the device.
    PaintThroughBitmap(dc, rect, rop, [&](HDC scratch, const Rect& piece) {
        FillSolidRect(scratch, piece, kWhite);
        style.Paint(scratch, rect, SRCCOPY);
    });
}

} // namespace

TFillStyle::TFillStyle(const TShape& shape, const TDrawContext& context)
    : Type(shape.FillType), DirectPrinting(context.IsDirectPrinting())
{
    if (Type == ovkSolidColor || Type == ovkPattern || Type == ovkShade) {
        Color = shape.FillColor;
        BackColor = shape.FillBackColor;
    }
    if (Type == ovkPattern || Type == ovkTexture || Type == ovkPicture)
        Picture = shape.FillPicture;
    // Zoom enters a style only here. A new zoom can therefore make a pattern or texture unequal to
    // a kept style, but not a picture or a shade.
    if (Type == ovkPattern || Type == ovkTexture)
        TileScale = GetTileScale(context);
    if (Type == ovkShade) {
        ShadeAngle = GetShadeAngle(shape);
        CoarseShading = context.CoarseShading && !context.FullScaleMode;
    }
}

bool TFillStyle::PaintsAnything() const
{
    return Type == ovkSolidColor || Type == ovkShade || (Picture.GetDib() && !Picture.GetDib()->IsEmpty()) ||
           IsMetafile();
}

void TFillStyle::Paint(HDC dc, const Rect& rect, DWORD rop) const
{
    if (!PaintsAnything())
        return;
    if (Type == ovkSolidColor)
        PaintSolid(dc, rect, Color, rop);
    else if (Type == ovkShade)
        PaintShade(dc, rect, *this, rop);
    else if (Type == ovkPicture)
        PaintPicture(dc, rect, *this, rop);
    else
        PaintTiles(dc, rect, *this, rop);
}

Rect GetDeviceBox(const TShape& shape, const TViewState& view)
{
    return view.LogicalToDeviceRect(shape.Parent ? shape.GetAbsoluteRotatedRect() : shape.GetRotatedRect());
}

Rect GetFillRect(const TShape& shape, const TViewState& view)
{
    // A box from (10, 20) to (110, 70) becomes (9, 19) to (111, 72). PaintSolid stops one short of
    // that, so its last column is 109 and its last row 70.
    const Rect box = GetDeviceBox(shape, view);
    return {box.TopLeft() - Point{1, 1}, box.BottomRight() + Point{1, 2}};
}

void PaintFill(const TShape& shape, const TDrawContext& context, DWORD rop)
{
    const TFillStyle style(shape, context);
    const Rect rect = GetFillRect(shape, context.View);
    // A bitmap printed directly keeps the margin, as do the other types of fill. Any other picture
    // loses one unit on each side, which leaves the box and one extra row at the bottom, unless it
    // fills plain text. Then it goes on white, but only if there is a picture, or the letters
    // would get a bare white ground.
    const bool stretchedByPrinter = style.DirectPrinting && !style.IsMetafile();
    if (style.Type != ovkPicture || stretchedByPrinter)
        style.Paint(context.DC, rect, rop);
    else if (shape.Type != ovkPlainText)
        style.Paint(context.DC, rect.Inflated(-1, -1), rop);
    else if (style.PaintsAnything())
        PaintOnWhite(context.DC, rect, style, rop);
}

} // namespace ovk
