#pragma once

// The built-in patterns and textures. Each is loaded once, and all shapes that use it share its bits.

#include "imaging/PictureValue.h"

namespace ovk {

// 1 to kPatternCount; of kind None for any other number.
TPictureValue StockPattern(int number);

// 1 to kTextureCount; of kind None for any other number.
TPictureValue StockTexture(int number);

} // namespace ovk
