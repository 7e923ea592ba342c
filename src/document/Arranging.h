#pragma once

// Reordering, grouping and ungrouping. Each can be undone and is reported to the host; the caller repaints.

#include "document/Document.h"

namespace ovk {

// The shapes keep their order among themselves.
void ChangeZOrder(TDrawDocument& doc, const TShapeIDList& keys, ovkZOrderCmd command);

// The group's key; kNone for fewer than two shapes, a key without a shape, or groups nested too deeply.
int GroupShapes(TDrawDocument& doc, const TShapeIDList& keys);
// One undo step for each group among the shapes. The members take the group's place in the order.
void UngroupShapes(TDrawDocument& doc, const TShapeIDList& keys);

} // namespace ovk
