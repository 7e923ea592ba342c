/*
 * Implements the collection of all shapes: finds a shape by position, name or ID, and builds
 * ranges from what a host names. Objects handed out during enumeration enter themselves in
 * enumerated_, and ItemFromID looks there before making another, so that a host comparing
 * identities meets the same object. The map holds bare pointers: an object's destructor removes
 * its entry, and a lookup ignores one from an earlier drawing.
 */
#include "control/automation/ComShapes.h"

#include "control/automation/ComShapeRange.h"
#include "control/automation/Rows.h"
#include "control/automation/ShapeCreation.h"
#include "platform/com/SafeArray.h"

#include <algorithm>

namespace ovk {
namespace {

// The shapes that the argument of Range names, and the last thing that was wrong with it.
struct TRangeIndex {
    // Both fields can be filled: of the positions 2 and 99 in a drawing of five shapes, one gives
    // a key and the other IndexOutOfRange.
    TShapeIDList Keys;
    std::optional<AutomationError> Error;

    void Add(int key, AutomationError notFound)
    {
        if (key == kNone)
            Error = notFound;
        else
            Keys.push_back(key);
    }
};

void AddPositionOrName(const TAutomationBridge& bridge, const Variant& value, TRangeIndex& index)
{
    // Only these numeric types count as a position. A Boolean, for one, is an invalid parameter,
    // but the keys gathered before it stay.
    switch (value.vt) {
    case VT_UI1:
    case VT_I2:
    case VT_I4:
    case VT_R4:
    case VT_R8:
        return index.Add(bridge.ShapeIDAt(value.As<int>()), AutomationError::IndexOutOfRange);
    case VT_BSTR:
        return index.Add(bridge.ShapeIDFromName(value.As<std::string>()), AutomationError::InvalidShapeName);
    default:
        index.Error = AutomationError::InvalidParameter;
    }
}

TRangeIndex ResolveIndex(const TAutomationBridge& bridge, const Variant& value)
{
    TRangeIndex index;
    // A host passes an omitted optional argument as VT_ERROR, and Range puts an empty Variant in
    // place of no value; both mean all the shapes.
    if (value.vt == VT_EMPTY || value.vt == VT_ERROR) {
        index.Keys = bridge.GetShapeIDs();
        if (index.Keys.empty())
            index.Error = AutomationError::DocumentIsEmpty;
    } else if (const std::optional<SafeArray> array = SafeArray::From(value)) {
        for (const Variant& element : array->Elements())
            AddPositionOrName(bridge, element, index);
    } else {
        AddPositionOrName(bridge, value, index);
    }
    return index;
}

// Each shape once, in the order of the keys.
ComPtr<TComShapeRange> Range(TComShapes& shapes, const std::optional<Variant>& value)
{
    auto [keys, error] = ResolveIndex(shapes.Bridge(), value.value_or(Variant()));
    if (error)
        shapes.RaiseError(*error);
    // unique drops only equal neighbours, so the sort must come first: the keys 7, 3, 7 become 3,
    // 7.
    std::ranges::sort(keys);
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    return keys.empty() ? nullptr : shapes.MakeChild<TComShapeRange>(std::move(keys));
}

} // namespace

// Known to its collection for as long as it lives.
class TComShapes::TEnumeratedShape final : public TComShape {
public:
    // In place of one that stands for a shape of an earlier drawing.
    TEnumeratedShape(TComShapes& shapes, int key) : TComShape(&shapes, key), shapes_(&shapes)
    {
        shapes.enumerated_[key] = this;
    }

private:
    ~TEnumeratedShape() override
    {
        // A newer object may have taken over the entry of this key, and erasing that would hide it
        // from FindEnumerated, so only our own pointer is removed.
        const auto known = shapes_->enumerated_.find(FirstKey());
        if (known != shapes_->enumerated_.end() && known->second == this)
            shapes_->enumerated_.erase(known);
    }

    // Keeps the collection alive, and with it the map that the destructor edits, for as long as
    // the shape object is.
    ComPtr<TComShapes> shapes_;
};

DispatchMembers TComShapes::Members()
{
    return {
        Method(ShapesMember::ItemFromID, "ItemFromID", &TComShapes::ItemFromID),
        Method(ShapesMember::Range, "Range", Range),
        Operation(ShapesMember::SelectAll, "SelectAll", Op::SelectAll),
        Operation(ShapesMember::Delete, "Delete", Op::DeleteAllShapes),
    };
}

const TComClass& TComShapes::Class() const
{
    static const TComClass description(ovkShapesObject, MakeGuid(UUID_SHAPES), MakeGuid(UUID_SHAPES_DISPATCH),
                                       {Members(), ShapeCreationMembers(), CollectionMembers(&TComShapes::Item)});
    return description;
}

ComPtr<TComShape> TComShapes::FindEnumerated(int key) const
{
    const auto known = enumerated_.find(key);
    return known != enumerated_.end() && !known->second->IsOfEarlierDrawing() ? known->second : nullptr;
}

ComPtr<IDispatch> TComShapes::MakeEnumeratedItem(int index)
{
    const int key = Bridge().ShapeIDAt(index);
    const ComPtr<TComShape> known = FindEnumerated(key);
    return known ? known : ComPtr<IDispatch>(MakeCom<TEnumeratedShape>(*this, key));
}

ComPtr<IDispatch> TComShapes::Item(const Variant& index)
{
    if (index.vt != VT_BSTR)
        return GetItem(index.As<int>());
    const std::string name = index.As<std::string>();
    return name.empty() ? nullptr : ItemFromID(Bridge().ShapeIDFromName(name));
}

ComPtr<IDispatch> TComShapes::ItemFromID(int key)
{
    // This comes before the lookup because the map may still hold an object whose shape has been
    // deleted.
    if (!Require(Bridge().ShapeExists(key)))
        return nullptr;
    const ComPtr<TComShape> known = FindEnumerated(key);
    return known ? known : MakeShape(*this, key);
}

} // namespace ovk
