#pragma once

// Drawing a new shape with the mouse. Points are page twips, already snapped.

#include "document/Document.h"

namespace ovk {

void PressToCreate(TDrawDocument& doc, Point point);
void MoveToCreate(TDrawDocument& doc, UINT keyFlags, Point point);
void ReleaseToCreate(TDrawDocument& doc, UINT keyFlags, Point point);

// Whether a shape is being drawn in one stroke, as all are but polygons, curves and text.
bool EndsAtRelease(const TDrawDocument& doc);

// Ends the polygon, curve or scribble that is being drawn, if there is one.
void FinishFreeform(TDrawDocument& doc);
// Adds the new shape to the document, selected and as one undo step, and tells the host.
void FinishCreation(TDrawDocument& doc);
void DropNewShape(TDrawDocument& doc);

} // namespace ovk
