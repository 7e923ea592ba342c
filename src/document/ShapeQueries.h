#pragma once

// Questions about the document's shapes. Points and rectangles are page twips; the bounds of nothing are all zero.

#include "document/Document.h"

namespace ovk {

// The topmost shape whose pixels are hit, or null.
const TShape* ShapeAtPoint(const TDrawDocument& doc, Point point);

// With room for lines, handles and the labels of dimension bars.
Rect GetBoundsOf(const TShapeList& shapes, bool withShadows);
Rect GetSelectionBounds(const TDrawDocument& doc, bool withShadows);
// Of the turned rectangles alone, but for the labels.
Rect GetSelectionRotatedBounds(const TDrawDocument& doc);
// The bounds that hosts are told.
Rect GetShapesRect(const TDrawDocument& doc, const TShapeIDList& keys);

// NoPoint when there is no such shape or vertex.
Point GetVertexPoint(const TDrawDocument& doc, TVertexRef vertex);
// The keys of the connectors with an end on the shape, ascending.
TShapeIDList GetConnections(const TDrawDocument& doc, int key);

} // namespace ovk
