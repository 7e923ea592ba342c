#pragma once

#include <climits>

namespace ovk {

// The numbers that an attribute accepts, both ends included.
struct TRange {
    int Min = INT_MIN;
    int Max = INT_MAX;

    constexpr bool Contains(int value) const { return value >= Min && value <= Max; }
    friend constexpr bool operator==(const TRange&, const TRange&) = default;
};

constexpr TRange kAnyValue;

constexpr TRange Between(int min, int max)
{
    return {min, max};
}

constexpr TRange AtLeast(int min)
{
    return {min, INT_MAX};
}

} // namespace ovk
