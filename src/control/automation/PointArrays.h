#pragma once

// Hosts give an outline as two arrays, one of x and one of y.

#include "model/Basics.h"
#include "platform/com/Variant.h"

namespace ovk {

bool AreArraysOfOneType(const Variant& xs, const Variant& ys);

// Empty unless the arrays are of one type and length, hold only numbers, and give more than a single point.
TPointList OutlineFromArrays(const Variant& xs, const Variant& ys);

} // namespace ovk
