#pragma once

#include "control/automation/ComCollection.h"
#include "control/automation/ComShapeView.h"

namespace ovk {

// The shapes that were named when the range was made, less those that have been deleted since.
class TComShapeRange final : public TComCollection<TComShapeView> {
public:
    using TComCollection::TComCollection;

    int GetCount() override;
    ComPtr<IEnumVARIANT> NewEnum() override;

private:
    const TComClass& Class() const override;
    ComPtr<IDispatch> MakeItem(int index) override;

    // By position or by name.
    ComPtr<IDispatch> Item(const Variant& index);
};

} // namespace ovk
