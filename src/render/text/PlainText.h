#pragma once

// One line of text in the shape's font: plain-text shapes and the labels of dimension bars.

#include "model/Shape.h"
#include "render/DrawContext.h"
#include "render/text/TextMetrics.h"

namespace ovk {

// In the context's text colour, stretched to the shape's width, mirrored and turned with the shape.
void DrawPlainText(const TShape& shape, const TDrawContext& context);

// The flattened glyph outlines of the stretched text set at `origin`: page twips, neither mirrored nor turned.
Path TraceGlyphOutlines(const TShape& shape, const TViewState& view, Point origin);

void DrawDimensionLabel(const TShape& shape, const TDrawContext& context, COLORREF color);

} // namespace ovk
