#pragma once

#include "document/Document.h"

namespace ovk {

// The canvas window's paint message: the update area, or the whole window when that is empty or when a change has
// left all of it stale.
void PaintCanvas(TDrawDocument& doc, const Rect& update);

} // namespace ovk
