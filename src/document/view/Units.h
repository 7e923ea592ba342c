#pragma once

#include "model/Enums.h"

namespace ovk {

constexpr bool IsMeasurementUnit(int units)
{
    return units >= ovkUnitsHimetric && units <= ovkUnitsPixel;
}

// 0 for a number that names no unit.
double TwipsPerUnit(ovkMeasurementUnits units, int dpi);

} // namespace ovk
