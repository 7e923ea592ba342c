#pragma once

// The rectangle inside a shape in which its rich text is laid out.

#include "model/Shape.h"

namespace ovk {

// Twips between the outline's ink and the text.
constexpr int kTextMargin = 84;

// Unturned, in twips from the corner of the view's device. All zero for the types that carry no rich text.
Rect GetTextFrameRect(const TShape& shape, const TViewState& view);

// The frame's size in screen pixels at 100 %. It depends on neither the view nor the shape's place, so that lines
// break at the same words at every zoom and on paper.
Size GetTextFrameSize(const TShape& shape);

} // namespace ovk
