/*
 * Changes the page's place and size, the canvas's size and the grid steps. Page and canvas changes
 * are first checked so that the page still ends within the canvas, then go through ChangeIf, which
 * stores the value and repaints, or returns false and leaves all as it was. Grid steps out of
 * range are ignored without a result.
 */
#include "document/view/Page.h"

namespace ovk {
namespace {

// Ending exactly on the edge is allowed: 1440 + 12240 fits a canvas of 13680, but not one of
// 13679. The sum is made in 64 bits so that it cannot overflow.
bool Fits(int origin, int length, int canvasLength)
{
    return std::int64_t{origin} + length <= canvasLength;
}

// T is deduced from the setting alone, and the value is converted to it.
template <class T>
bool ChangeIf(bool allowed, TDrawDocument& doc, T& setting, std::type_identity_t<T> value)
{
    if (allowed) {
        setting = value;
        doc.MarkPageStale();
        doc.RepaintAll();
    }
    return allowed;
}

bool SetCanvasSize(TDrawDocument& doc, Size size)
{
    const TPageSettings& page = doc.Page;
    const bool fits = Fits(page.Origin.x, page.Width, size.cx) && Fits(page.Origin.y, page.Height, size.cy);
    return ChangeIf(fits, doc, doc.Page.Canvas, size);
}

void SetGridSpacing(TDrawDocument& doc, int& setting, int spacing, int largest)
{
    if (spacing < kMinGridSpacing || spacing > largest)
        return;
    setting = spacing;
    // A hidden grid leaves nothing to redraw.
    if (doc.Appearance.ShowGrid)
        doc.RepaintAll();
}

} // namespace

bool SetPageOrigin(TDrawDocument& doc, Point origin)
{
    const TPageSettings& page = doc.Page;
    const bool fits = Fits(origin.x, page.Width, page.Canvas.cx) && Fits(origin.y, page.Height, page.Canvas.cy);
    return ChangeIf(fits && origin.x >= 0 && origin.y >= 0, doc, doc.Page.Origin, origin);
}

bool SetCanvasWidth(TDrawDocument& doc, int width)
{
    return SetCanvasSize(doc, {width, doc.Page.Canvas.cy});
}

bool SetCanvasHeight(TDrawDocument& doc, int height)
{
    return SetCanvasSize(doc, {doc.Page.Canvas.cx, height});
}

bool TDrawDocument::SetPageWidth(int width)
{
    // Checked against the present canvas, so to enlarge both, the canvas must grow first; to
    // shrink both, the page must go first.
    return ChangeIf(Fits(Page.Origin.x, width, Page.Canvas.cx), *this, Page.Width, width);
}

bool TDrawDocument::SetPageHeight(int height)
{
    return ChangeIf(Fits(Page.Origin.y, height, Page.Canvas.cy), *this, Page.Height, height);
}

// Each step is limited by the canvas's other side; the two are equal unless the host made them differ.
void TDrawDocument::SetHorizontalGridSpacing(int spacing)
{
    SetGridSpacing(*this, Snap.HorizontalGrid, spacing, Page.Canvas.cy);
}

void TDrawDocument::SetVerticalGridSpacing(int spacing)
{
    SetGridSpacing(*this, Snap.VerticalGrid, spacing, Page.Canvas.cx);
}

} // namespace ovk
