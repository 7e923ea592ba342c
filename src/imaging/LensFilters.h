#pragma once

// The arithmetic of the lenses. Each filter changes the pixels of a bitmap in place, or the colour table of a bitmap
// that has one. Percentages are whole numbers and every division truncates.

#include "imaging/Dib.h"

#include <array>

namespace ovk {

// A colour for each level of gray.
using TColorTable = std::array<COLORREF, 256>;

TColorTable BuildRampTable(COLORREF from, COLORREF to);
TColorTable BuildHeatMapTable();

// Towards white, or towards black for a negative percentage.
void LensBrighten(TDib& dib, int percent);
// These two raise the channels that lie below the colour's, or lower those above. Nothing outside 0 to 100 percent.
void LensAddColor(TDib& dib, int percent, COLORREF color);
void LensLimitColor(TDib& dib, int percent, COLORREF color);
// Replaces each colour with the table's entry for its level of gray.
void LensGrayPalette(TDib& dib, const TColorTable& table);
void LensTintedGrayscale(TDib& dib, COLORREF color);
void LensInvert(TDib& dib);
// Mixes `first` into `second`, which keeps `weight` percent of itself. Nothing unless they agree in size and depth
// and the weight lies within 0 to 100.
void LensBlend(const TDib& first, TDib& second, int weight);

} // namespace ovk
