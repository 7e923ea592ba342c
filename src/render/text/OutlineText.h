#pragma once

#include "model/Shape.h"
#include "render/DrawContext.h"

namespace ovk {

// Writes the shape's OutlineText along its outline, again and again until the outline is used up.
void DrawTextAlongOutline(const TShape& shape, const TDrawContext& context, COLORREF color);

} // namespace ovk
