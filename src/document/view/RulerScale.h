#pragma once

#include "model/Enums.h"

#include <string>
#include <vector>

namespace ovk {

enum class TickKind { Minor, Half, Major };

struct TTick {
    TickKind Kind;
    int Position;      // pixels from the ruler's start
    std::string Label; // of a major tick
};

// Where the ticks of a ruler fall.
struct TRulerScale {
    ovkMeasurementUnits Units;
    int Zoom;
    int DPI;

    double PixelsToUnits(int pixels) const;
    int UnitsToPixels(double units) const;
    // For a ruler `length` pixels long that begins at `pageStart` twips. Major ticks are 50 to 100 pixels apart.
    std::vector<TTick> GetTicks(int pageStart, int length) const;
};

} // namespace ovk
