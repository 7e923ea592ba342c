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
        const Point moved = point + PageOffset - ViewOrigin;
        return {LogicalToDevice(moved.x), LogicalToDevice(moved.y)};
    }
    Point DeviceToLogicalPoint(Point point) const
    {
        return Point{DeviceToLogical(point.x), DeviceToLogical(point.y)} + ViewOrigin - PageOffset;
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
