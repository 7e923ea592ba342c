#pragma once

// How much room a shape's plain text takes.

#include "model/Shape.h"

namespace ovk {

// The text's cell and whatever ink sticks out of it, in device units from the text's origin. All zero for no text.
Rect GetTextPathBounds(const TShape& shape, const TViewState& view);

// From the top of the cell to the bottom of the ink of "|", in twips; 0 for no text.
int MeasureBarInk(const TShape& shape, const TViewState& view);

bool IsFixedPitchPlainText(const TShape& shape, const TViewState& view);

// As TShape::GetTextExtent, measured in another view.
Rect GetTextExtent(const TShape& shape, const TViewState& view);

} // namespace ovk
