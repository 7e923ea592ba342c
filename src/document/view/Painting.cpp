// The canvas window is painted at once, through a bitmap of its size, whenever anything changes.

#include "document/Document.h"
#include "document/Selection.h"
#include "document/ShapeQueries.h"
#include "document/editing/Feedback.h"
#include "document/view/Backdrop.h"
#include "document/view/Coordinates.h"
#include "document/view/Scene.h"
#include "platform/ScopedValue.h"

namespace ovk {
namespace {

constexpr int kRepaintMargin = 2; // pixels
// The length of guidelines once a host's device, whose size is not known, has been painted.
constexpr Size kForeignGuidelineSpan{3000, 2000};

bool IsPrinter(HDC dc)
{
    return GetDeviceCaps(dc, TECHNOLOGY) == DT_RASPRINTER;
}

Size BitmapSize(HBITMAP bitmap)
{
    BITMAP header{};
    GetObject(bitmap, sizeof header, &header);
    return {header.bmWidth, header.bmHeight};
}

// Has `paint` draw into a bitmap as large as the window, and copies the area to the target.
template <class Paint>
void Present(TDrawDocument& doc, HDC target, const Rect& area, const Paint& paint)
{
    const Size size = ClientRectOf(doc.Canvas).Extent();
    std::optional<Offscreen>& buffer = doc.WindowBuffer;
    if (!buffer || !buffer->IsValid() || BitmapSize(buffer->GetBitmap()) != size)
        buffer.emplace(size);
    if (!buffer->IsValid())
        return;
    paint(*buffer);
    BitBlt(target, area.left, area.top, area.Width(), area.Height(), *buffer, area.left, area.top, SRCCOPY);
}

void PaintInto(TDrawDocument& doc, HDC target, const Rect& area, SceneKind kind)
{
    const Rect client = ClientRectOf(doc.Canvas);
    const Rect span(Point{}, doc.View.ForeignDevice ? kForeignGuidelineSpan : client.Extent());
    Present(doc, target, area, [&](HDC dc) {
        PaintScene(doc, dc, {kind, area, span, doc.Appearance.BackgroundColor});
        if (kind == SceneKind::Window)
            DrawFeedback(doc, dc);
    });
}

void PaintForeignDevice(TDrawDocument& doc, HDC dc, const Rect& area)
{
    if (IsPrinter(dc))
        doc.DrawShapeSet(dc, ShapeSet::All);
    else
        PaintInto(doc, dc, area, SceneKind::Copy);
}

// Handles are left out; they return with the next repaint.
void BlitPageBitmap(TDrawDocument& doc)
{
    RefreshSelection(doc); // so that the mouse no longer finds the handles either
    const Rect client = ClientRectOf(doc.Canvas);
    Present(doc, WindowDC(doc.Canvas), client, [&](HDC dc) {
        doc.PageBitmap.Blit(doc, dc);
        if (doc.Appearance.ShowGrid)
            DrawGrid(doc, dc, client);
        DrawFeedback(doc, dc);
    });
    doc.WindowStale = true;
}

} // namespace

void TDrawDocument::RepaintAll()
{
    MarkPageStale();
    Repaint(nullptr, {});
}

void TDrawDocument::RepaintSelection()
{
    if (CanPaintCanvas(*this))
        RepaintDocRect(*this, GetSelectionBounds(*this, true));
}

void TDrawDocument::Repaint(HDC dc, const Rect& area)
{
    if (!CanPaintCanvas(*this))
        return;
    // A change may show outside the area that its author knows of: an arrowhead, or a connector that followed.
    const Rect client = ClientRectOf(Canvas);
    const bool whole = area.Width() == 0 || area.Height() == 0 || (!dc && WindowStale);
    const Rect pixels = whole ? client : IntersectRectOrEmpty(area, client).Inflated(kRepaintMargin, kRepaintMargin);
    if (dc) {
        PaintForeignDevice(*this, dc, pixels);
    } else {
        PaintInto(*this, WindowDC(Canvas), pixels, SceneKind::Window);
        WindowStale = false;
    }
}

void TDrawDocument::MarkPageStale()
{
    pickAreas_.reset();
    PageBitmap.Invalidate();
    WindowStale = true;
}

void TDrawDocument::Scroll(Point origin, int scrollCode)
{
    View.ScrollOrigin = origin;
    WindowStale = true;
    const bool editing = Drag.IsActive() || Editing.NewShape;
    if (scrollCode != SB_THUMBPOSITION && !editing && CanPaintCanvas(*this) && PageBitmap.Prepare(*this))
        BlitPageBitmap(*this);
    else
        Repaint(nullptr, {});
}

void TDrawDocument::DrawToHDC(HDC dc)
{
    const int dpi = GetDeviceCaps(dc, LOGPIXELSX);
    if (dpi <= 0)
        return;
    View.ForeignDevice = true;
    const ScopedValue resolution(View.DPI, dpi);
    PaintForeignDevice(*this, dc, ClientRectOf(Canvas));
}

} // namespace ovk
