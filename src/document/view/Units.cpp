#include "document/view/Units.h"

#include "document/Document.h"

namespace ovk {

double TwipsPerUnit(ovkMeasurementUnits units, int dpi)
{
    // In the order of the enumeration. The metric ones are not quite exact; stored page sizes come from them.
    constexpr double kFactors[] = {0.5669, 56.69, 566.9, 1, 1.44, kTwipsPerInch, kTwipsPerPoint, 240};
    if (units == ovkUnitsPixel)
        return static_cast<double>(kTwipsPerInch) / dpi;
    return IsMeasurementUnit(units) ? kFactors[units] : 0;
}

int TDrawDocument::UserToTwips(float value) const
{
    return RoundToInt(value * TwipsPerUnit(View.Units, View.DPI));
}

double TDrawDocument::TwipsToUser(int twips) const
{
    return IsMeasurementUnit(View.Units) ? RoundToInt(twips / TwipsPerUnit(View.Units, View.DPI)) : 0;
}

void TDrawDocument::SetMeasurementUnits(int units)
{
    if (IsMeasurementUnit(units))
        View.Units = static_cast<ovkMeasurementUnits>(units);
}

} // namespace ovk
