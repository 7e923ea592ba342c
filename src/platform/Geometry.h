#pragma once

// Points and rectangles in the layout that Win32 takes. Coordinates come from files and hosts and may be any
// 32-bit value, so all arithmetic here saturates instead of overflowing.

#include "platform/Win32.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace ovk {

constexpr int Saturate(std::int64_t value)
{
    return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}

constexpr int Add(int a, int b)
{
    return Saturate(std::int64_t{a} + b);
}

constexpr int Subtract(int a, int b)
{
    return Saturate(std::int64_t{a} - b);
}

constexpr int Multiply(int a, int b)
{
    return Saturate(std::int64_t{a} * b);
}

constexpr int Abs(int value)
{
    return value < 0 ? Subtract(0, value) : value;
}

// Toward zero; NaN gives 0.
constexpr int TruncateToInt(double value)
{
    return value == value ? static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX)) : 0;
}

// Halves go away from zero; NaN gives 0.
constexpr int RoundToInt(double value)
{
    return TruncateToInt(value < 0 ? value - 0.5 : value + 0.5);
}

using Point = POINT;
using Size = SIZE;

} // namespace ovk

// Beside POINT and SIZE, where argument-dependent lookup finds them.

constexpr bool operator==(POINT a, POINT b)
{
    return a.x == b.x && a.y == b.y;
}

constexpr bool operator==(SIZE a, SIZE b)
{
    return a.cx == b.cx && a.cy == b.cy;
}

constexpr POINT operator+(POINT a, POINT b)
{
    return {ovk::Add(a.x, b.x), ovk::Add(a.y, b.y)};
}

constexpr POINT operator-(POINT a, POINT b)
{
    return {ovk::Subtract(a.x, b.x), ovk::Subtract(a.y, b.y)};
}

constexpr POINT operator-(POINT a)
{
    return POINT{} - a;
}

namespace ovk {

// Not necessarily normalised: left > right or top > bottom describe something mirrored.
struct Rect : RECT {
    constexpr Rect() : RECT{} {}
    constexpr Rect(int l, int t, int r, int b) : RECT{l, t, r, b} {}
    constexpr Rect(const RECT& rect) : RECT(rect) {}
    constexpr Rect(Point topLeft, Point bottomRight) : RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y} {}
    constexpr Rect(Point topLeft, Size size) : Rect(topLeft, topLeft + Point{size.cx, size.cy}) {}

    constexpr int Width() const { return Subtract(right, left); }
    constexpr int Height() const { return Subtract(bottom, top); }
    constexpr Size Extent() const { return {Width(), Height()}; }
    constexpr Point TopLeft() const { return {left, top}; }
    constexpr Point BottomRight() const { return {right, bottom}; }

    // Halves are truncated toward zero.
    constexpr Point Center() const
    {
        return {Saturate((std::int64_t{left} + right) / 2), Saturate((std::int64_t{top} + bottom) / 2)};
    }

    // These follow IsRectEmpty, PtInRect and IntersectRect: the right and bottom edges lie outside.
    constexpr bool IsEmpty() const { return left >= right || top >= bottom; }
    constexpr bool Contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    constexpr bool Intersects(const Rect& other) const;

    [[nodiscard]] constexpr Rect Normalized() const
    {
        return Rect(std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom));
    }
    [[nodiscard]] constexpr Rect Moved(Point by) const { return {TopLeft() + by, BottomRight() + by}; }
    [[nodiscard]] constexpr Rect Inflated(int dx, int dy) const
    {
        return {TopLeft() - Point{dx, dy}, BottomRight() + Point{dx, dy}};
    }

    friend constexpr bool operator==(const Rect& a, const Rect& b)
    {
        return a.TopLeft() == b.TopLeft() && a.BottomRight() == b.BottomRight();
    }
};

// All zero when the two do not meet.
constexpr Rect IntersectRectOrEmpty(const Rect& a, const Rect& b)
{
    const Rect common(std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                      std::min(a.bottom, b.bottom));
    return common.IsEmpty() ? Rect() : common;
}

// An empty rectangle adds nothing; all zero when both are empty.
constexpr Rect UnionRectOrEmpty(const Rect& a, const Rect& b)
{
    if (a.IsEmpty())
        return b.IsEmpty() ? Rect() : b;
    if (b.IsEmpty())
        return a;
    return Rect(std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                std::max(a.bottom, b.bottom));
}

constexpr bool Rect::Intersects(const Rect& other) const
{
    return !IntersectRectOrEmpty(*this, other).IsEmpty();
}

} // namespace ovk
