/*
 * Converts points, rectangles and lengths between window pixels, page twips and the user's units.
 * The twip conversions go through a view state that GetViewState builds anew from the document at
 * each call, so a temporary change of scroll origin or resolution takes effect at once. The
 * functions for the user's units build on these and round to whole units.
 */
#include "document/view/Coordinates.h"

namespace ovk {
namespace {

constexpr int kFullSize = 100;

Point Scaled(Point point, int numerator, int denominator)
{
    // The lambda's parameter widens the value before the multiplication, so 30,000,000 * 100 does
    // not overflow an int. The division drops the fraction, and the denominator must not be zero.
    const auto scale = [&](std::int64_t value) { return Saturate(value * numerator / denominator); };
    return {scale(point.x), scale(point.y)};
}

Point ToUnits(const TDrawDocument& doc, Point twips)
{
    return {RoundToInt(doc.TwipsToUser(twips.x)), RoundToInt(doc.TwipsToUser(twips.y))};
}

Point ToTwips(const TDrawDocument& doc, Point units)
{
    return {doc.UserToTwips(static_cast<float>(units.x)), doc.UserToTwips(static_cast<float>(units.y))};
}

} // namespace

TViewState TDrawDocument::GetViewState() const
{
    return {.Zoom = View.Zoom,
            .PageOffset = Page.Origin,
            .ViewOrigin = View.ScrollOrigin,
            .DPI = View.DPI,
            .WholePixelScroll = true};
}

int TDrawDocument::TwipsToPixels(int twips) const
{
    return GetViewState().LogicalToDevice(twips);
}

int TDrawDocument::PixelsToTwips(int pixels) const
{
    return GetViewState().DeviceToLogical(pixels);
}

Point WindowToDocPoint(const TDrawDocument& doc, Point pixel)
{
    return doc.GetViewState().DeviceToLogicalPoint(pixel);
}

Rect WindowToDocRect(const TDrawDocument& doc, const Rect& pixels)
{
    return doc.GetViewState().DeviceToLogicalRect(pixels);
}

Point DocToWindowPoint(const TDrawDocument& doc, Point point)
{
    return doc.GetViewState().LogicalToDevicePoint(point);
}

Rect DocToWindowRect(const TDrawDocument& doc, const Rect& rect)
{
    return doc.GetViewState().LogicalToDeviceRect(rect);
}

void RepaintDocRect(TDrawDocument& doc, const Rect& rect)
{
    // Repaint takes an area without width or height for the whole window, so an empty rectangle
    // must stop here.
    if (!rect.IsEmpty())
        doc.Repaint(nullptr, DocToWindowRect(doc, rect));
}

Point WindowToPage(const TDrawDocument& doc, Point pixel)
{
    // At a zoom of 200, pixel 300 first becomes 150, and the view state then takes the zoom out
    // once more.
    return ToUnits(doc, WindowToDocPoint(doc, Scaled(pixel, kFullSize, doc.View.Zoom)));
}

Point PageToWindow(const TDrawDocument& doc, Point units)
{
    return Scaled(DocToWindowPoint(doc, ToTwips(doc, units)), doc.View.Zoom, kFullSize);
}

Point PixelsToUnits(const TDrawDocument& doc, Point pixels)
{
    return ToUnits(doc, {doc.PixelsToTwips(pixels.x), doc.PixelsToTwips(pixels.y)});
}

Point UnitsToPixels(const TDrawDocument& doc, Point units)
{
    const Point twips = ToTwips(doc, units);
    return {doc.TwipsToPixels(twips.x), doc.TwipsToPixels(twips.y)};
}

} // namespace ovk
