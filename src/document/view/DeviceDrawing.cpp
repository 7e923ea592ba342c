// Drawing shapes into printers and into the devices of hosts.

#include "document/Document.h"
#include "document/Selection.h"
#include "document/view/Coordinates.h"
#include "document/view/Scene.h"
#include "imaging/Dib.h"
#include "platform/ScopedValue.h"
#include "render/DrawContext.h"
#include "render/fill/Lens.h"

#include <numeric>

namespace ovk {
namespace {

// What DrawRectangleToHDC leaves around the shapes while the paper is hidden.
constexpr COLORREF kBareRectangleColor = RGB(0, 0, 200);

// A lens reads pixels back and some pictures are blended, neither of which a printer can do.
bool NeedsBitmap(const TShape& shape)
{
    return UsesLens(shape) || shape.NeedsPictureBitmapPath();
}

// How far the printable area lies from the paper's corner.
Point GetPhysicalOffset(HDC printer)
{
    return {GetDeviceCaps(printer, PHYSICALOFFSETX), GetDeviceCaps(printer, PHYSICALOFFSETY)};
}

void DrawShapeSetDirect(TShapeList& shapes, HDC printer)
{
    const Point offset = GetPhysicalOffset(printer);
    for (TShape& shape : shapes)
        shape.DrawAtFullScale(printer, offset, true);
}

// The page goes through bitmaps of this many pixels at most, so that a printer's resolution does not decide
// whether there is memory enough.
constexpr std::int64_t kMaxBandPixels = 1 << 23;

// Rows of a band, a whole number of twips high: every band then maps the page to the device alike, and their edges
// meet without a seam.
int BandHeight(int width, int dpi)
{
    const int step = dpi / std::gcd(dpi, kTwipsPerInch);
    return static_cast<int>(std::max<std::int64_t>(kMaxBandPixels / std::max(width, 1) / step, 1)) * step;
}

PrinterDrawing DrawShapeSetViaBitmap(TShapeList& shapes, HDC printer)
{
    const Point offset = GetPhysicalOffset(printer);
    const Size printable{GetDeviceCaps(printer, HORZRES), GetDeviceCaps(printer, VERTRES)};
    const int dpi = std::max(GetDeviceCaps(printer, LOGPIXELSX), 1);
    const int textureScale = std::max(dpi / ScreenDPI(), 1);
    const int height = BandHeight(printable.cx, dpi);
    for (int top = 0; top < printable.cy; top += height) {
        const Rect band(0, top, printable.cx, std::min<int>(top + height, printable.cy));
        const Bitmap bitmap(CreateCompatibleBitmap(printer, band.Width(), band.Height()));
        if (!bitmap)
            return PrinterDrawing::NoBitmap;
        {
            const MemoryDC dc(printer);
            const Selected selected(dc, bitmap);
            PatBlt(dc, 0, 0, band.Width(), band.Height(), WHITENESS);
            for (TShape& shape : shapes)
                shape.DrawAtFullScale(dc, offset + band.TopLeft(), false, static_cast<float>(textureScale));
        }
        TDib dib;
        if (!dib.SetBitmap(bitmap) || !dib.StretchBanded(printer, band, SRCCOPY))
            return PrinterDrawing::Failed;
    }
    return PrinterDrawing::Drawn;
}

} // namespace

PrinterDrawing TDrawDocument::DrawShapeSet(HDC printer, ShapeSet which)
{
    if (!printer)
        return PrinterDrawing::Failed;
    TShapeList selected = which == ShapeSet::Selection ? CopySelectedShapes(*this) : TShapeList();
    TShapeList& shapes = which == ShapeSet::Selection ? selected : Shapes;
    if (!View.DirectPrinting || std::ranges::any_of(shapes, NeedsBitmap))
        return DrawShapeSetViaBitmap(shapes, printer);
    DrawShapeSetDirect(shapes, printer);
    return PrinterDrawing::Drawn;
}

bool TDrawDocument::DrawShapeToHDC(HDC dc, Point at)
{
    TShape* const shape = Selection.IsEmpty() ? nullptr : Shapes.FindByKey(Selection.At(1)->Key);
    if (!shape)
        return false;
    if (shape->IsLink())
        shape->FollowLinkEnds();

    TViewState view = GetViewState();
    view.PageOffset = {PixelsToTwips(at.x), PixelsToTwips(at.y)};
    view.ViewOrigin = shape->GetRotatedRectWithShadow().TopLeft();
    view.WholePixelScroll = false; // the shape's corner lands on the pixel asked for
    const SavedDC saved(dc);
    DrawShapeWithPorts(*this, *shape, {.DC = dc, .View = view});
    return true;
}

void TDrawDocument::DrawRectangleToHDC(HDC dc, const Rect& rect, Point at)
{
    const Offscreen buffer(rect.Extent());
    if (!buffer.IsValid())
        return;
    const ScopedValue scrolled(View.ScrollOrigin, Point{PixelsToTwips(rect.left), PixelsToTwips(rect.top)});
    const Rect area(Point{}, rect.Extent());
    const Rect canvas = DocToWindowRect(*this, Rect(-Page.Origin, Page.Canvas));
    PaintScene(*this, buffer, {SceneKind::Copy, area, IntersectRectOrEmpty(area, canvas), kBareRectangleColor});
    BitBlt(dc, at.x, at.y, area.Width(), area.Height(), buffer, 0, 0, SRCCOPY);
}

} // namespace ovk
