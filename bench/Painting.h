#pragma once

#include "Timing.h"

namespace ovk::bench {

Comparison RectanglesAgainstBareGdi();
Comparison MissedHitAgainstRepaint();
Comparison ZoomedLensAgainstUnzoomed();
Comparison TextRepaintAgainstFirstPaint();

} // namespace ovk::bench
