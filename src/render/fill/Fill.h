#pragma once

#include "model/Shape.h"
#include "render/DrawContext.h"

namespace ovk {

// Paints the inside of a filled shape and its text, or its lens in place of both. Leaves the context's clip
// region and colours changed.
void Fill(const TShape& shape, const TDrawContext& context);

// The fill alone, unturned and unclipped, over the shape's bounding box.
void PaintFill(const TShape& shape, const TDrawContext& context, DWORD rop);

} // namespace ovk
