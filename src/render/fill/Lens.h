#pragma once

#include "model/Shape.h"
#include "render/DrawContext.h"

namespace ovk {

// Filters what has been drawn under the shape, as far as the clip region lets it.
void ApplyLens(const TShape& shape, const TDrawContext& context);

} // namespace ovk
