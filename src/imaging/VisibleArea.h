#pragma once

// What keeps the cost of a drawing in proportion to the device rather than to the thing drawn.

#include "platform/Geometry.h"

#include <vector>

namespace ovk {

// Far beyond the largest canvas on the finest device. Nothing larger is handed to GDI to be stretched or played.
constexpr int kMaxPictureExtent = 1 << 20;

constexpr std::int64_t PixelCount(Size size)
{
    return std::int64_t{size.cx} * size.cy;
}

constexpr bool IsDrawableExtent(const Rect& rect)
{
    return Abs(rect.Width()) <= kMaxPictureExtent && Abs(rect.Height()) <= kMaxPictureExtent;
}

// True for a context that records a metafile: it has no edges, and no pixels to read back.
bool IsRecording(HDC dc);

// The part of the rectangle that drawing can reach, in logical units; empty when there is none.
Rect VisiblePart(HDC dc, const Rect& rect);

// Cuts a visible area into pieces that each make a bitmap of modest size. A window is one piece, a printed page many.
std::vector<Rect> SplitIntoPieces(const Rect& area);

} // namespace ovk
