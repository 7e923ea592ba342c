#pragma once

// Selecting, moving, resizing, rotating and reshaping with the mouse. Points are page twips, not yet snapped.

#include "document/Document.h"

namespace ovk {

// A press in the resize or rotate mode, and one while editing points.
void PressOnShapes(TDrawDocument& doc, UINT keyFlags, Point point);
void PressOnVertices(TDrawDocument& doc, UINT keyFlags, Point point);

// These two do nothing while there is no drag.
void ContinueDrag(TDrawDocument& doc, UINT keyFlags, Point point);
// Commits what the drag changed, if anything, as one undo step.
void EndDrag(TDrawDocument& doc, UINT keyFlags, Point point);

} // namespace ovk
