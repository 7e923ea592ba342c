#pragma once

#include "document/Document.h"

namespace ovk {

struct TShapeChange {
    Prop Code;
    TPropertyValue Value{};
};

// Applied in this order, which matters: some codes are ignored until another is set.
using TShapeChanges = std::vector<TShapeChange>;

// What gives a shape a shaded fill.
TShapeChanges ShadeChanges(COLORREF start, COLORREF end, int angle);

void ApplyChanges(TShape& shape, const TShapeChanges& changes);

// Null when nothing is selected.
const TShape* FirstSelectedShape(const TDrawDocument& doc);

// For those of the keys that are selected.
void QueueChanges(TDrawDocument& doc, const TShapeIDList& keys, const TShapeChanges& changes);
// Applies what is queued as one undo step; without anything, there is no step.
void CommitChanges(TDrawDocument& doc);

} // namespace ovk
