#pragma once

#include "platform/Win32.h"

#include <cstdint>

namespace ovk {

// A pixel of a 32-bit DIB. Of a 24-bit pixel or a colour-table entry, only the first three bytes.
constexpr int kPixelSize = 4;

inline COLORREF ReadPixel(const std::uint8_t* pixel)
{
    return RGB(pixel[2], pixel[1], pixel[0]);
}

inline void WritePixel(std::uint8_t* pixel, COLORREF color)
{
    pixel[0] = GetBValue(color);
    pixel[1] = GetGValue(color);
    pixel[2] = GetRValue(color);
}

} // namespace ovk
