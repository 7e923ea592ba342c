#pragma once

#include "model/Shape.h"
#include "render/DrawContext.h"

namespace ovk {

// Whether the shape, its shadow or one of its members has a lens.
bool UsesLens(const TShape& shape);

// Filters what has been drawn under the shape, as far as the clip region lets it.
void ApplyLens(const TShape& shape, const TDrawContext& context);

} // namespace ovk
