#pragma once

#include "model/Shape.h"
#include "render/DrawContext.h"

namespace ovk {

// The shape's line and arrowheads, or the text that runs along the outline in their place. Removes the clip region.
void StrokeOutline(const TShape& shape, const TDrawContext& context);

// Paints a polyline as the polygon that it covers, for systems whose printer drivers have no geometric pens.
void FillWidePolyline(HDC dc, const TPointList& points, int width, COLORREF color);

} // namespace ovk
