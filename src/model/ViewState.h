#pragma once

#include "model/Basics.h"
#include "platform/Gdi.h"

namespace ovk {

// How page twips map to the pixels of a device.
struct TViewState {
    int Zoom = 100;     // percent
    Point PageOffset{}; // the page's corner on the canvas, twips
    Point ViewOrigin{}; // the canvas point at the device's corner, twips
    int DPI = ScreenDPI();
    // Points are rounded to pixels from the page's corner, and the origin by itself, so that a new origin moves the
    // whole picture by whole pixels, as a scroll that copies them does. The origin need not be a whole pixel.
    bool WholePixelScroll = false;

    // Lengths: scaled, not moved.
    int LogicalToDevice(int twips) const
    {
        return RoundToInt(static_cast<double>(DPI) * Zoom * (twips * (1.0 / (100 * kTwipsPerInch))));
    }
    int DeviceToLogical(int pixels) const
    {
        return RoundToInt((static_cast<double>(kTwipsPerInch) / DPI) * (100.0 / Zoom) * pixels);
    }

    Point LogicalToDevicePoint(Point point) const
    {
        if (WholePixelScroll)
            return Point{LogicalToDevice(point.x), LogicalToDevice(point.y)} - OriginPixel();
        const Point moved = point + PageOffset - ViewOrigin;
        return {LogicalToDevice(moved.x), LogicalToDevice(moved.y)};
    }
    Point DeviceToLogicalPoint(Point point) const
    {
        if (WholePixelScroll) {
            const Point pixel = point + OriginPixel();
            return {DeviceToLogical(pixel.x), DeviceToLogical(pixel.y)};
        }
        return Point{DeviceToLogical(point.x), DeviceToLogical(point.y)} + ViewOrigin - PageOffset;
    }
    // Where the device's corner lies, in pixels from the page's corner.
    Point OriginPixel() const
    {
        const Point origin = ViewOrigin - PageOffset;
        return {LogicalToDevice(origin.x), LogicalToDevice(origin.y)};
    }
    Rect LogicalToDeviceRect(const Rect& rect) const
    {
        return {LogicalToDevicePoint(rect.TopLeft()), LogicalToDevicePoint(rect.BottomRight())};
    }
    Rect DeviceToLogicalRect(const Rect& rect) const
    {
        return {DeviceToLogicalPoint(rect.TopLeft()), DeviceToLogicalPoint(rect.BottomRight())};
    }

    friend bool operator==(const TViewState&, const TViewState&) = default;
};

} // namespace ovk
