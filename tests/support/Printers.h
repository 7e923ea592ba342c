#pragma once

// Lets a failed expectation show points, sizes and rectangles as numbers.

#include "platform/Geometry.h"

#include <ostream>

inline void PrintTo(POINT point, std::ostream* stream)
{
    *stream << '(' << point.x << ", " << point.y << ')';
}

inline void PrintTo(SIZE size, std::ostream* stream)
{
    *stream << size.cx << " x " << size.cy;
}

namespace ovk {

inline void PrintTo(const Rect& rect, std::ostream* stream)
{
    *stream << '(' << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << ')';
}

} // namespace ovk
