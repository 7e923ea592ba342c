#pragma once

#include "model/Shape.h"
#include "render/DrawContext.h"

namespace ovk {

// The shape again, moved and in the shadow's colour or through the shadow's lens.
void DrawShadow(const TShape& shape, const TDrawContext& context);

} // namespace ovk
