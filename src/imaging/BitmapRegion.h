#pragma once

// Bitmaps in which one colour stands for "nothing here".

#include "imaging/Dib.h"

namespace ovk {

// The pixels whose colour is not within key to key + tolerance in every channel, with (0, 0) at the top left.
// Null when there is no bitmap.
Region BitmapToRegion(TDib dib, COLORREF key, COLORREF tolerance);
// The bitmap may be selected into a device context.
Region BitmapToRegion(HBITMAP bitmap, COLORREF key, COLORREF tolerance);

// Draws the bitmap unscaled, leaving the target as it is wherever the bitmap has exactly the key colour.
void MaskedBlit(HDC dc, Point topLeft, TDib dib, COLORREF key);

} // namespace ovk
