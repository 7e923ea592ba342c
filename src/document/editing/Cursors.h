#pragma once

#include "document/Document.h"

namespace ovk {

// Shows the cursor that tells what a press at the window pixel would do. False when that is the plain arrow.
bool OnSetCursor(const TDrawDocument& doc, Point pixel);

} // namespace ovk
