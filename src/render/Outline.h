#pragma once

#include "model/Shape.h"
#include "render/DrawContext.h"

#include <span>

namespace ovk {

// One stretch of a shape's outline.
struct TOutlineRun {
    enum class Kind { Polyline, Bezier, TypedPath };

    Kind Form = Kind::Polyline;
    TPointList Points{};
    TByteList Types{}; // of a typed path
};

using TOutline = std::vector<TOutlineRun>;

// The outline of a shape that is not a group, in page twips, flipped and turned; empty for a hidden shape. Plain text
// and dimension bars are measured in `view`. Painting, hit tests, ports and image maps all start from this.
TOutline GetOutlineRuns(const TShape& shape, const TViewState& view);

// What follows the mouse during a drag: plain text is a box, and a dimension bar has no gap for its label.
TOutline GetTrackingRuns(const TShape& shape);

TOutline ToDevice(TOutline outline, const TViewState& view);

// The figures of a flattened path. One that the path closes ends with its first point again.
std::vector<TPointList> SplitIntoFigures(std::span<const Point> points, std::span<const BYTE> types);

// Adds a run that is already in device units to the context's open path, undashed.
void EmitSolidRun(HDC dc, const TOutlineRun& run);

// The path that GDI makes of an outline in device units, its last figure closed if asked.
Path TracePath(const TOutline& outline, bool closeFigure, bool flatten);

// Makes the inside of the outline the clip region.
void ClipToOutline(const TShape& shape, const TDrawContext& context);

} // namespace ovk
