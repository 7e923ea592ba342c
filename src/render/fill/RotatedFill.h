#pragma once

#include "imaging/BitmapRotation.h"
#include "render/fill/FillPainter.h"

namespace ovk {

// A shape's turned fill as last shown on the screen. Copies of the shape share it, so it is replaced, never changed.
struct RotatedPicture {
    TFillStyle Style;
    TBitmapRotation Rotation;
    TImagePart Turned;
    TImagePart Upright; // of a metafile only, which is slow to play; a new angle needs just the turning
};

// The fill turned with the shape, unclipped, over the shape's box. `rop` is SRCCOPY or SRCINVERT.
void FillRotated(const TShape& shape, const TDrawContext& context, DWORD rop);

} // namespace ovk
