#pragma once

#include "model/Shape.h"

namespace ovk {

// Makes the shape as large as its plain text, from its top-left corner.
void FitRectToGlyphPath(TShape& shape);

} // namespace ovk
