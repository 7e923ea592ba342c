/*
 * Chooses a readable tick spacing for a ruler and turns it into pixel positions and labels.
 * GetTicks converts the pixel limits for major ticks into units, picks a round spacing between
 * them, and converts each tick back to pixels.
 */
#include "document/view/RulerScale.h"

#include "document/view/Units.h"
#include "model/PlaneGeometry.h"

#include <cmath>
#include <cstdio>

namespace ovk {
namespace {

constexpr int kNarrowestMajor = 50; // pixels
constexpr int kWidestMajor = 100;

struct TSubdivision {
    TickKind Kind;
    int PerMajor;
};

// The sets overlap: a major position also gets a minor and a half tick, and the major one comes
// last in the list.
constexpr TSubdivision kSubdivisions[] = {{TickKind::Minor, 10}, {TickKind::Half, 2}, {TickKind::Major, 1}};

// A round multiple of `step` between the two limits, 1 or 5 where those fit.
double ChooseMajorSpacing(double least, double most, double step)
{
    // With limits 26 and 52 and step 10, 3 to 5 steps fit, so the spacing is 50. With 13 and 26
    // only 2 fit, giving 20.
    const double fewest = std::ceil(least / step);
    const double greatest = std::floor(most / step);
    if (fewest == 1 || greatest == 1)
        return step;
    return (fewest <= 5 && greatest >= 5 ? 5 : fewest) * step;
}

std::string FormatLabel(double value, double major, double step)
{
    if (major == std::floor(major))
        return std::to_string(TruncateToInt(value));
    char text[32];
    // Rounding to a multiple of the step turns a tiny remainder near zero into a plain 0, which %g
    // would otherwise print with an exponent.
    std::snprintf(text, sizeof text, "%g", RoundToInt(value / step) * step);
    return text;
}

} // namespace

double TRulerScale::PixelsToUnits(int pixels) const
{
    if (Units == ovkUnitsPixel)
        return pixels;
    // Twips per pixel at this zoom, divided by twips per unit: 96 pixels at 200% and 96 DPI are
    // 0.5 inch.
    return (100.0 / Zoom) * (static_cast<double>(kTwipsPerInch) / DPI) * (pixels / TwipsPerUnit(Units, DPI));
}

int TRulerScale::UnitsToPixels(double units) const
{
    if (Units == ovkUnitsPixel)
        return TruncateToInt(units);
    return RoundToInt(static_cast<double>(Zoom) * DPI * TwipsPerUnit(Units, DPI) * units / (100 * kTwipsPerInch));
}

std::vector<TTick> TRulerScale::GetTicks(int pageStart, int length) const
{
    const double step = DecadeStep(PixelsToUnits(kWidestMajor));
    const double major = ChooseMajorSpacing(PixelsToUnits(kNarrowestMajor), PixelsToUnits(kWidestMajor), step);

    // The start goes through whole pixels, as the paper's edge on the canvas does.
    const double start = PixelsToUnits(TRulerScale{ovkUnitsTwips, Zoom, DPI}.UnitsToPixels(pageStart));
    const double end = start + PixelsToUnits(length);
    // Rounds down for negative starts too, so ticks stay on multiples of the major spacing.
    const double first = std::floor(start / major) * major;
    const int startPixel = UnitsToPixels(start);

    std::vector<TTick> ticks;
    for (const auto& [kind, perMajor] : kSubdivisions) {
        const double spacing = major / perMajor;
        // One more than fits, since the label of a tick past the end may still reach in.
        const int count = TruncateToInt((end - first) / spacing + 1);
        for (int i = 1; i <= count; ++i) {
            const double value = first + i * spacing;
            ticks.push_back({kind, Subtract(UnitsToPixels(value), startPixel),
                             kind == TickKind::Major ? FormatLabel(value, major, step) : std::string()});
        }
    }
    return ticks;
}

} // namespace ovk
