#pragma once

#include "imaging/Dib.h"

namespace ovk {

// An image turned counter-clockwise by whole degrees, and the box of the turned image stretched to a target size.
// Any part of the target can be made alone, from just the part of the image that it shows.
struct TBitmapRotation {
    Size Source{};
    int Angle = 0;
    Size Target{};

    friend bool operator==(const TBitmapRotation&, const TBitmapRotation&) = default;
};

// A piece of a larger image, and where in that image it lies.
struct TImagePart {
    Rect Area;
    TDib Pixels;

    bool Covers(const Rect& area) const { return !Pixels.IsEmpty() && IntersectRectOrEmpty(Area, area) == area; }
};

// The part of the image that a part of the target shows.
Rect SourceOfPart(const TBitmapRotation& rotation, const Rect& part);

// A part of the target as a 32-bit bitmap; empty when it cannot be made. The corners that the image leaves uncovered
// get the background, or without one the colour of the image's nearest edge.
TDib RotateBitmap(TImagePart source, const TBitmapRotation& rotation, const Rect& part,
                  std::optional<COLORREF> background);

} // namespace ovk
