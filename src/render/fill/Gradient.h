#pragma once

#include "platform/Gdi.h"

namespace ovk {

// How the colour moves from start to end. All but the first hurry at the start and slow down towards the end.
enum class Easing { Linear = 1, Quadratic = 2, Cubic = 3, Exponential = 4 };

struct TGradient {
    COLORREF Start = kBlack;
    COLORREF End = kWhite;
    int Angle = 0; // 0 sweeps from the top down, 90 from left to right
    Easing Type = Easing::Linear;
    bool Coarse = false; // about 50 bands in place of one for each device unit
};

// Covers the rectangle with straight bands of solid colour.
void RenderGradient(HDC dc, const Rect& rect, const TGradient& gradient);

} // namespace ovk
