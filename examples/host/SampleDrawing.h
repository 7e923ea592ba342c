#pragma once

#include "Automation.h"

namespace example {

// Fills an empty page through the control's object model.
void DrawSample(const Object& control);

} // namespace example
