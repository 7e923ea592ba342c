/*
 * Implements a range, a list of shape keys that a host can count, index, enumerate and treat as
 * one shape. Shapes may be deleted while the range lives, so counting, enumerating and Item first
 * drop the dead keys. Group and GetBoundingRect instead check the shapes and pass the whole list
 * to the window.
 */
#include "control/automation/ComShapeRange.h"

#include "control/automation/ComShape.h"
#include "control/automation/SharedShapeMembers.h"

#include <algorithm>

namespace ovk {
namespace {

ComPtr<TComShape> Group(TComShapeRange& range)
{
    const auto exists = [&range](int key) { return range.CheckShape(key); };
    // all_of is true for an empty list, so the first key is checked on its own. One failing shape
    // stops the whole grouping.
    if (!exists(range.FirstKey()) || !std::ranges::all_of(range.Keys(), exists))
        return nullptr;
    return MakeShape(range, range.Bridge().WindowOp(Op::Group, range.Keys(), kNone));
}

void GetBoundingRect(TComShapeRange& range, long& left, long& top, long& right, long& bottom)
{
    // Set before the check, so a host that has switched errors off gets zeros and not whatever its
    // variables held.
    left = top = right = bottom = 0;
    if (!range.CheckFirstShape())
        return;
    TAutomationBridge& bridge = range.Bridge();
    const Rect bounds = bridge.WindowOp(Op::GetBoundingRect, range.Keys(), Rect());
    left = bridge.TwipsToUser(bounds.left);
    top = bridge.TwipsToUser(bounds.top);
    right = bridge.TwipsToUser(bounds.right);
    bottom = bridge.TwipsToUser(bounds.bottom);
}

DispatchMembers RangeMembers()
{
    return {
        Method(ShapeMember::Group, "Group", Group),
        Method(ShapeMember::GetBoundingRect, "GetBoundingRect", GetBoundingRect),
    };
}

} // namespace

const TComClass& TComShapeRange::Class() const
{
    static const TComClass description(
        ovkShapeRangeObject, MakeGuid(UUID_SHAPE_RANGE), MakeGuid(UUID_SHAPE_RANGE_DISPATCH),
        {RangeMembers(), SharedShapeMembers(), CollectionMembers(&TComShapeRange::Item)});
    return description;
}

int TComShapeRange::GetCount()
{
    ForgetDeletedShapes();
    return static_cast<int>(Keys().size());
}

ComPtr<IEnumVARIANT> TComShapeRange::NewEnum()
{
    // GetCount drops the deleted shapes first, so a range whose shapes are all gone raises the
    // error too.
    return Require(GetCount() > 0, AutomationError::ObjectDeleted) ? TComCollection::NewEnum() : nullptr;
}

ComPtr<IDispatch> TComShapeRange::MakeItem(int index)
{
    // Expects an index from 1 to the number of keys; it is not checked here.
    return MakeShape(*this, Keys()[index - 1]);
}

ComPtr<IDispatch> TComShapeRange::Item(const Variant& index)
{
    // Positions count living shapes only: with keys 4, 7 and 9 and shape 7 deleted, item 2 is
    // shape 9. A position kept from before a deletion may therefore name another shape.
    ForgetDeletedShapes();
    if (index.vt != VT_BSTR)
        return GetItem(index.As<int>());
    const std::string name = index.As<std::string>();
    // An empty name gives nothing without an error, whereas a name not found in the range raises
    // one.
    if (name.empty())
        return nullptr;

    // Copies of a shape share its name, so the document's first of that name need not be ours.
    const auto found = std::ranges::find_if(
        Keys(), [&](int key) { return Bridge().GetShapeProp({key}, Prop::Name).value_or("").Text() == name; });
    return Require(found != Keys().end()) ? MakeShape(*this, *found) : nullptr;
}

} // namespace ovk
