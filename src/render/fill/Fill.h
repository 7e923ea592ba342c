#pragma once

#include "model/Shape.h"
#include "render/DrawContext.h"

namespace ovk {

// Paints the inside of a filled shape and its text, or its lens in place of both. Leaves the context's clip
// region and colours changed.
void Fill(const TShape& shape, const TDrawContext& context);

} // namespace ovk
