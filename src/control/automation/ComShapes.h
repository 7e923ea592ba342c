#pragma once

#include "control/automation/ComCollection.h"
#include "control/automation/ComShape.h"

#include <unordered_map>

namespace ovk {

// All shapes of the page, bottom first.
class TComShapes final : public TComCollection<TComObject> {
public:
    using TComCollection::TComCollection;

    int GetCount() override { return Bridge().GetEnvProp(EnvProp::ShapeCount); }

private:
    class TEnumeratedShape;

    const TComClass& Class() const override;
    ComPtr<IDispatch> MakeItem(int index) override { return ItemFromID(Bridge().ShapeIDAt(index)); }
    ComPtr<IDispatch> MakeEnumeratedItem(int index) override;

    static DispatchMembers Members();
    // By position or by name.
    ComPtr<IDispatch> Item(const Variant& index);
    ComPtr<IDispatch> ItemFromID(int key);
    // Nothing when there is none, or only one of an earlier drawing.
    ComPtr<TComShape> FindEnumerated(int key) const;

    // Not owned, by key. Within For Each, `Item(i) Is shape` holds.
    std::unordered_map<int, TComShape*> enumerated_;
};

} // namespace ovk
