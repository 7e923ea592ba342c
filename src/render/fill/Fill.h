#pragma once

#include "model/Shape.h"
#include "render/DrawContext.h"

namespace ovk {

// By far the commonest inside: one colour, without a lens or any text. Filling it changes nothing in the context but
// the clip region and the fill rule.
bool HasBareColor(const TShape& shape);

// Paints the inside of a filled shape and its text, or its lens in place of both. Leaves the context's clip
// region and colours changed.
void Fill(const TShape& shape, const TDrawContext& context);

} // namespace ovk
