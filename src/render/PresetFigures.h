#pragma once

#include "render/Outline.h"

namespace ovk {

// The unturned figure of a type whose look its frame alone decides; without points for any other type. The frame's
// edges are exchanged where the figure is mirrored.
TOutlineRun GetPresetFigure(ovkShapeType type, const Rect& frame);

} // namespace ovk
