/*
 * Controls the canvas window's zoom and scroll origin. The fitting functions compare a wanted
 * length with the twips now visible, store a new zoom and then centre. The visible size depends on
 * the zoom, so the zoom has to be stored before an origin is worked out. StoreZoom clamps and
 * marks the page stale without repainting; ShowFrom sets the origin and repaints.
 */
#include "document/view/Viewport.h"

#include "document/ShapeQueries.h"

namespace ovk {
namespace {

constexpr float kFitMargin = 1.05F;

float WithMargin(int length)
{
    return static_cast<float>(length) * kFitMargin;
}

void StoreZoom(TDrawDocument& doc, int percent)
{
    doc.View.Zoom = std::clamp(percent, kMinZoom, kMaxZoom);
    doc.MarkPageStale();
}

// The zoom at which `wanted` twips and their margin fill what now shows `visible` twips.
double ZoomToShow(const TDrawDocument& doc, int wanted, int visible)
{
    // At 100% with 10000 twips visible, a wanted length of 5000 becomes 5250 with its margin and
    // gives about 190%.
    return static_cast<double>(doc.View.Zoom) * visible / WithMargin(wanted);
}

// False, and nothing changes, when the window has no room in that direction.
bool ZoomToFit(TDrawDocument& doc, int wanted, int visible)
{
    // Also the case without a window, whose visible rectangle is empty.
    if (visible == 0)
        return false;
    StoreZoom(doc, RoundToInt(ZoomToShow(doc, wanted, visible)));
    return true;
}

// The scroll origin that has this area of the page in the middle of the window.
Point OriginCentering(const TDrawDocument& doc, const Rect& area)
{
    const Size visible = doc.GetVisibleRect().Extent();
    // Half the spare room on each side: 10000 visible and 4000 wanted give 3000. It turns negative
    // for an area larger than the window, which puts the origin inside the area.
    const Point margin{Subtract(visible.cx, area.Width()) / 2, Subtract(visible.cy, area.Height()) / 2};
    return doc.Page.Origin + area.TopLeft() - margin;
}

Point OriginCenteringPage(const TDrawDocument& doc)
{
    return OriginCentering(doc, Rect(Point{}, doc.Page.OrientedSize()));
}

void ShowFrom(TDrawDocument& doc, Point origin)
{
    if (!doc.Canvas)
        return;
    doc.View.ScrollOrigin = origin;
    doc.RepaintAll();
}

} // namespace

Rect TDrawDocument::GetVisibleRect() const
{
    if (!Canvas)
        return {};
    const Rect client = ClientRectOf(Canvas);
    return {View.ScrollOrigin, Size{PixelsToTwips(client.right), PixelsToTwips(client.bottom)}};
}

void TDrawDocument::SetZoom(int percent)
{
    // Compares the clamped value, so asking for more than the limit while already there does
    // nothing.
    if (std::clamp(percent, kMinZoom, kMaxZoom) == View.Zoom)
        return;
    // Has to be measured before the zoom changes. If 12000 visible twips shrink to 6000, the
    // origin moves on by 3000.
    const Size before = GetVisibleRect().Extent();
    StoreZoom(*this, percent);
    const Size after = GetVisibleRect().Extent();
    // The middle of the window stays where it is.
    ShowFrom(*this, {TruncateToInt(View.ScrollOrigin.x + Subtract(before.cx, after.cx) * 0.5),
                     TruncateToInt(View.ScrollOrigin.y + Subtract(before.cy, after.cy) * 0.5)});
}

bool SetScrollOrigin(TDrawDocument& doc, Point origin)
{
    const Point current = doc.View.ScrollOrigin;
    // A coordinate that is already negative, as centring can leave it, may stay while the other
    // one changes.
    if (!doc.Canvas || (origin.x < 0 && origin.x != current.x) || (origin.y < 0 && origin.y != current.y))
        return false;
    ShowFrom(doc, origin);
    return true;
}

void CenterPage(TDrawDocument& doc)
{
    ShowFrom(doc, OriginCenteringPage(doc));
}

void TDrawDocument::CenterPageHorizontally()
{
    ShowFrom(*this, {OriginCenteringPage(*this).x, View.ScrollOrigin.y});
}

void TDrawDocument::CenterPageVertically()
{
    ShowFrom(*this, {View.ScrollOrigin.x, OriginCenteringPage(*this).y});
}

void FitToPage(TDrawDocument& doc)
{
    const Size page = doc.Page.OrientedSize();
    if (!ZoomToFit(doc, page.cy, doc.GetVisibleRect().Height()))
        return;
    // Measured again at the zoom just stored for the height. Only a page still too wide at that
    // zoom needs a second fit, by width.
    const int width = doc.GetVisibleRect().Width();
    if (static_cast<float>(width) >= WithMargin(page.cx) || ZoomToFit(doc, page.cx, width))
        CenterPage(doc);
}

void FitToWidth(TDrawDocument& doc)
{
    if (ZoomToFit(doc, doc.Page.OrientedSize().cx, doc.GetVisibleRect().Width()))
        CenterPage(doc);
}

void FitToHeight(TDrawDocument& doc)
{
    if (ZoomToFit(doc, doc.Page.OrientedSize().cy, doc.GetVisibleRect().Height()))
        CenterPage(doc);
}

void FitToSelection(TDrawDocument& doc)
{
    const Rect bounds = GetSelectionBounds(doc, true);
    if (!doc.Canvas || bounds.IsEmpty())
        return;
    const Size visible = doc.GetVisibleRect().Extent();
    // The smaller zoom lets both directions fit, and truncating keeps it from being rounded up
    // beyond that.
    StoreZoom(doc, TruncateToInt(std::min(ZoomToShow(doc, bounds.Width(), visible.cx),
                                          ZoomToShow(doc, bounds.Height(), visible.cy))));
    ShowFrom(doc, OriginCentering(doc, bounds));
}

} // namespace ovk
