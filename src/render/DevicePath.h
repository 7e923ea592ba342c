#pragma once

// Hands outlines in device units to GDI for painting.

#include "render/Outline.h"

namespace ovk {

// Further out than any pixel of a canvas or a printed page. GDI's time and memory grow with the size of a figure,
// seen or not, so nothing is painted beyond this.
constexpr int kDeviceReach = 1 << 17;
constexpr Rect kDeviceSpace(-kDeviceReach, -kDeviceReach, kDeviceReach, kDeviceReach);

// The width of the shape's pen: at least one pixel, and small beside the device space.
int GetDeviceLineWidth(const TShape& shape, const TViewState& view);

// In device units, with the ends pulled back under their arrowheads.
TOutline GetPaintedOutline(const TShape& shape, const TViewState& view);

// The run as straight segments, one list for each of its figures.
std::vector<TPointList> FlattenRun(const TOutlineRun& run);

// The same polyline inside the device space; what lay outside runs along its border.
TPointList ConfineToDeviceSpace(TPointList points);

// Whether every figure is closed, or only those that end where they began.
enum class Closure { Always, WhereEndsMeet, Never };

// Makes the outline the context's path.
void BuildPath(HDC dc, const TOutline& outline, Closure closure);

// Chooses what counts as the inside of the outline.
void SetFillRule(HDC dc, const TOutline& outline);

// Makes the shape's closed outline the context's path, ready to be filled or clipped to. False when it has none.
bool BuildInsidePath(const TShape& shape, const TDrawContext& context);

} // namespace ovk
