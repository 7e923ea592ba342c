/*
 * Describes the Selection object, which holds no keys itself: Delete and Clear are sent on as
 * window operations, and ShapeRange hands the selected shapes out as a range.
 */
#include "control/automation/ComSelection.h"

#include "control/automation/ComShapeRange.h"
#include "control/automation/Rows.h"

namespace ovk {
namespace {

ComPtr<TComShapeRange> GetShapeRange(TComSelection& selection)
{
    // The range is made from the keys selected now. An empty selection is not refused here.
    return selection.MakeChild<TComShapeRange>(selection.Bridge().GetSelectionIDs());
}

DispatchMembers SelectionMembers()
{
    return {
        Property(SelectionMember::ShapeRange, "ShapeRange", GetShapeRange),
        Operation(SelectionMember::Delete, "Delete", Op::DeleteSelection),
        Operation(SelectionMember::Clear, "Clear", Op::ClearSelection),
    };
}

} // namespace

const TComClass& TComSelection::Class() const
{
    static const TComClass description(ovkSelectionObject, MakeGuid(UUID_SELECTION), MakeGuid(UUID_SELECTION_DISPATCH),
                                       {SelectionMembers()});
    return description;
}

} // namespace ovk
