#pragma once

#include "model/Shape.h"
#include "render/DrawContext.h"

namespace ovk {

// The shape's rich text in its text frame; turned with the shape while RotateContents is on.
void DrawRichText(const TShape& shape, const TDrawContext& context);

// The rich text under a transparency lens, which is never turned.
void DrawLensText(const TShape& shape, const TDrawContext& context);

} // namespace ovk
