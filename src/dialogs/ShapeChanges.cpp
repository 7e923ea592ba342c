/*
 * Brings lists of property changes to shapes, either directly to a single one with ApplyChanges or
 * through the document's pending queue. For the latter, QueueChanges comes before CommitChanges,
 * which turns everything queued into one undo step.
 */
#include "dialogs/ShapeChanges.h"

#include "document/editing/Editing.h"

namespace ovk {

TShapeChanges ShadeChanges(COLORREF start, COLORREF end, int angle)
{
    return {{Prop::FillType, ovkShade},   {Prop::Filled, true},         {Prop::FillColor, end},
            {Prop::FillBackColor, start}, {Prop::GradientAngle, angle}, {Prop::HasLens, false}};
}

void ApplyChanges(TShape& shape, const TShapeChanges& changes)
{
    for (const TShapeChange& change : changes)
        shape.SetProperty(change.Code, change.Value);
}

const TShape* FirstSelectedShape(const TDrawDocument& doc)
{
    // Positions in the selection count from 1.
    return doc.Selection.IsEmpty() ? nullptr : doc.Shapes.FindByKey(doc.Selection.At(1)->Key);
}

void QueueChanges(TDrawDocument& doc, const TShapeIDList& keys, const TShapeChanges& changes)
{
    const TIDList ids = doc.Selection.KeysToIDs(keys);
    if (ids.empty())
        return;
    // Each entry holds one property for all the shapes, so the order of the changes is kept.
    for (const TShapeChange& change : changes)
        doc.Selection.Pending.push_back({ids, change.Code, change.Value});
}

void CommitChanges(TDrawDocument& doc)
{
    if (doc.Selection.Pending.empty())
        return;
    CancelDrag(doc); // or the step would also commit where the copies have been dragged to
    doc.RecordUndoStep();
    doc.RepaintAll();
}

} // namespace ovk
