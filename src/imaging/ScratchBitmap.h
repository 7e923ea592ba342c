#pragma once

#include "imaging/Dib.h"

#include <functional>

namespace ovk {

// A black DIB section that stands in for an area of another context and is drawn on in that context's coordinates.
class TScratchBitmap {
public:
    explicit TScratchBitmap(const Rect& area, WORD bitCount = 32);
    // With a colour table; the description has the area's size.
    TScratchBitmap(const Rect& area, const TDibInfo& info);

    // False when the bitmap could not be made.
    bool IsValid() const { return surface_.IsValid(); }
    operator HDC() const { return surface_; }

    bool CopyFrom(HDC source) const;
    bool CopyTo(HDC target, DWORD rop) const;
    TDib ToDib() const;

private:
    Rect area_;
    TDibInfo info_;
    void* bits_ = nullptr;
    Offscreen surface_;
};

// Has `paint` draw each visible piece of the rectangle on a scratch bitmap, and combines that with `dc` by `rop`.
// False when nothing was transferred or a piece is missing.
bool PaintThroughBitmap(HDC dc, const Rect& rect, DWORD rop, const std::function<void(HDC, const Rect&)>& paint);

} // namespace ovk
