#pragma once

#include "platform/Gdi.h"

namespace ovk {

// OLE gives sizes in hundredths of a millimetre.
constexpr int kHimetricPerInch = 2540;

inline Size PixelsToHimetric(Size pixels)
{
    const int dpi = ScreenDPI();
    return {MulDiv(pixels.cx, kHimetricPerInch, dpi), MulDiv(pixels.cy, kHimetricPerInch, dpi)};
}

inline Size HimetricToPixels(Size himetric)
{
    const int dpi = ScreenDPI();
    return {MulDiv(himetric.cx, dpi, kHimetricPerInch), MulDiv(himetric.cy, dpi, kHimetricPerInch)};
}

} // namespace ovk
