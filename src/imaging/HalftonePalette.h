#pragma once

#include "platform/Gdi.h"

namespace ovk {

// Keeps the halftone palette realised on a device that has a palette, until the end of the scope.
class HalftonePalette {
public:
    explicit HalftonePalette(HDC dc) : dc_(dc)
    {
        if (!(GetDeviceCaps(dc, RASTERCAPS) & RC_PALETTE))
            return;
        palette_.Reset(CreateHalftonePalette(dc));
        previous_ = SelectPalette(dc, palette_, FALSE);
        RealizePalette(dc);
    }
    HalftonePalette(const HalftonePalette&) = delete;
    HalftonePalette& operator=(const HalftonePalette&) = delete;
    ~HalftonePalette()
    {
        if (previous_)
            SelectPalette(dc_, previous_, FALSE);
    }

private:
    HDC dc_;
    Palette palette_;
    HPALETTE previous_ = nullptr;
};

} // namespace ovk
