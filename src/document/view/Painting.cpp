// A change marks what the canvas window must show anew, and the window's paint message paints it, through a bitmap
// of the window's size. However many changes a host makes before its thread reads messages again, they cost one paint.

#include "document/view/Painting.h"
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
    // Until the paint, what reads the drawing has the connectors follow their ends first, as the paint would. Without
    // a window no paint comes, and reading is the only catching up.
    if (!dc && View.PaintingEnabled)
        LinksMayLag = true;
    if (!CanPaintCanvas(*this))
        return;
    const bool whole = area.Width() == 0 || area.Height() == 0 || (!dc && WindowStale);
    if (!dc && (whole || WindowMarked)) {
        // Asking the window manager each time would cost a burst more than its paint.
        if (!std::exchange(WindowMarked, true))
            InvalidateRect(Canvas, nullptr, FALSE);
        return;
    }
    // A change may show outside the area that its author knows of: an arrowhead, or a connector that followed.
    const Rect client = ClientRectOf(Canvas);
    const Rect pixels = whole ? client : IntersectRectOrEmpty(area, client).Inflated(kRepaintMargin, kRepaintMargin);
    if (dc)
        PaintForeignDevice(*this, dc, pixels);
    else
        InvalidateRect(Canvas, &pixels, FALSE);
}

void TDrawDocument::PaintPending()
{
    if (!CanPaintCanvas(*this))
        return;
    if (WindowMarked) {
        // What the paint message would do, without its round trip through the window manager.
        ValidateRect(Canvas, nullptr);
        PaintCanvas(*this, {});
    } else {
        UpdateWindow(Canvas);
    }
}

void PaintCanvas(TDrawDocument& doc, const Rect& update)
{
    doc.WindowMarked = false;
    if (!CanPaintCanvas(doc))
        return;
    const Rect client = ClientRectOf(doc.Canvas);
    const bool whole = update.IsEmpty() || doc.WindowStale;
    PaintInto(doc, WindowDC(doc.Canvas), whole ? client : IntersectRectOrEmpty(update, client), SceneKind::Window);
    doc.WindowStale = false;
}

void TDrawDocument::MarkPageStale()
{
    pickAreas_.reset();
    PageBitmap.Invalidate();
    WindowStale = true;
}

void TDrawDocument::Scroll(Point origin, int scrollCode)
{
    const bool editing = Drag.IsActive() || Editing.NewShape;
    const bool copying = scrollCode != SB_THUMBPOSITION && !editing && CanPaintCanvas(*this);
    // The copy covers the window, and what a change left to paint must not be painted over it afterwards.
    if (copying)
        PaintPending();
    View.ScrollOrigin = origin;
    WindowStale = true;
    if (copying && PageBitmap.Prepare(*this))
        BlitPageBitmap(*this);
    else
        Repaint(nullptr, {});
}

bool TDrawDocument::DrawToHDC(HDC dc)
{
    if (!Canvas)
        return false;
    const int dpi = GetDeviceCaps(dc, LOGPIXELSX);
    if (dpi <= 0)
        return true;
    View.ForeignDevice = true;
    const ScopedValue resolution(View.DPI, dpi);
    PaintForeignDevice(*this, dc, ClientRectOf(Canvas));
    return true;
}

} // namespace ovk
