#pragma once

#include "model/Shape.h"
#include "render/DrawContext.h"

namespace ovk {

// One stretch of a shape's outline.
struct TOutlineRun {
    enum class Kind { Polyline, Bezier, TypedPath };

    Kind Form = Kind::Polyline;
    TPointList Points{};
    TByteList Types{}; // of a typed path
};

// The outline of a shape that is not a group, in page twips, flipped and turned. Plain text and dimension bars are
// measured in `view`. Painting, hit tests, ports and image maps all start from this.
std::vector<TOutlineRun> GetOutlineRuns(const TShape& shape, const TViewState& view);

// Adds a run that is already in device units to the context's open path, undashed.
void EmitSolidRun(HDC dc, const TOutlineRun& run);

// Makes the inside of the outline the clip region.
void ClipToOutline(const TShape& shape, const TDrawContext& context);

} // namespace ovk
