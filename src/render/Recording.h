#pragma once

#include "model/Shape.h"
#include "render/DrawContext.h"

namespace ovk {

// Draws the shapes into a context that records a metafile. Lenses have nothing to read there, so each is recorded
// as a picture of what it shows when the shapes lie on paper of the given colour.
void RecordShapes(TShapeList& shapes, const TDrawContext& context, COLORREF paperColor);

} // namespace ovk
