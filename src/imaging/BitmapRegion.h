#pragma once

#include "platform/Gdi.h"

namespace ovk {

// The pixels whose colour is not within key to key + tolerance in every channel. The bitmap may be selected into a
// device context.
Region BitmapToRegion(HBITMAP bitmap, COLORREF key, COLORREF tolerance);

} // namespace ovk
