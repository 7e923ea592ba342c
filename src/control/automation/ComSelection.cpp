#include "control/automation/ComSelection.h"

#include "control/automation/ComShapeRange.h"
#include "control/automation/Rows.h"

namespace ovk {
namespace {

using Id = SelectionMember;

ComPtr<TComShapeRange> GetShapeRange(TComSelection& selection)
{
    return selection.MakeChild<TComShapeRange>(selection.Bridge().GetSelectionIDs());
}

DispatchMembers SelectionMembers()
{
    return {
        Property(Id::ShapeRange, "ShapeRange", GetShapeRange),
        Operation(Id::Delete, "Delete", Op::DeleteSelection),
        Operation(Id::Clear, "Clear", Op::ClearSelection),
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
