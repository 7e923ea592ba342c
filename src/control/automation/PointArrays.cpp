#include "control/automation/PointArrays.h"

#include "platform/com/SafeArray.h"

#include <algorithm>

namespace ovk {
namespace {

// A script's arrays are all of VARIANTs, whose elements count as numbers if they can be converted.
constexpr VARTYPE kNumberTypes[] = {VT_I1,  VT_I2,   VT_I4, VT_I8, VT_INT, VT_UI1,     VT_UI2,    VT_UI4,
                                    VT_UI8, VT_UINT, VT_R4, VT_R8, VT_CY,  VT_DECIMAL, VT_VARIANT};

// Empty when anything in the array is not a number that fits.
TLongList CoordinatesOf(const Variant& value)
{
    const std::optional<SafeArray> array = SafeArray::From(value);
    if (!array || std::ranges::count(kNumberTypes, array->ElementType()) == 0)
        return {};
    try {
        TLongList coordinates;
        for (const Variant& element : array->Elements())
            coordinates.push_back(element.As<int>());
        return coordinates;
    } catch (const ComError&) {
        return {};
    }
}

} // namespace

bool AreArraysOfOneType(const Variant& xs, const Variant& ys)
{
    return xs.IsArray() && xs.vt == ys.vt;
}

TPointList OutlineFromArrays(const Variant& xs, const Variant& ys)
{
    const TLongList x = CoordinatesOf(xs);
    const TLongList y = CoordinatesOf(ys);
    if (!AreArraysOfOneType(xs, ys) || x.size() != y.size() || x.size() < 2)
        return {};

    TPointList points;
    for (std::size_t i = 0; i < x.size(); ++i)
        points.push_back({x[i], y[i]});
    return points.size() == 2 && points[0] == points[1] ? TPointList() : points;
}

} // namespace ovk
