#pragma once

#include "Timing.h"

namespace ovk::bench {

Comparison RectanglesAgainstBareGdi();
Comparison MissedHitAgainstRepaint();
Comparison ZoomedLensAgainstUnzoomed();
Comparison TextRepaintAgainstFirstPaint();
// What the first paint of text boxes asks of the rich edit control, asked without the control.
Comparison RichEditAloneAgainstFirstPaint();

} // namespace ovk::bench
