#pragma once

#include "control/automation/ComObject.h"
#include "model/Range.h"
#include "platform/com/Enumerator.h"

#include <vector>

namespace ovk {

// Makes a collection of `Base`, which is TComObject or a class built on it. The items keep the collection alive, so
// it holds none of them: they are made when they are asked for.
template <class Base>
class TComCollection : public Base {
public:
    using Base::Base;

    virtual int GetCount() = 0;

    // Counted from 1.
    bool CheckItemIndex(int index) { return this->Require(Between(1, GetCount()).Contains(index)); }
    ComPtr<IDispatch> GetItem(int index) { return CheckItemIndex(index) ? MakeItem(index) : nullptr; }

    // Over the items that exist now, whatever becomes of them during the enumeration.
    virtual ComPtr<IEnumVARIANT> NewEnum()
    {
        std::vector<Variant> items;
        for (int i = 0, count = GetCount(); i < count; ++i) {
            if (ComPtr<IDispatch> item = MakeEnumeratedItem(i + 1))
                items.emplace_back(std::move(item));
        }
        return MakeEnumerator<IEnumVARIANT>(std::move(items));
    }

protected:
    // `item` is the handler of Item, whose index differs from class to class.
    template <class Handler>
    static DispatchMembers CollectionMembers(Handler item)
    {
        return {
            Method(CommonMember::Item, "Item", item),
            Property(CommonMember::Count, "Count", &TComCollection::GetCount),
            Property(CommonMember::NewEnum, {"NewEnum", "_NewEnum"}, &TComCollection::NewEnum),
        };
    }

    // The index is in range.
    virtual ComPtr<IDispatch> MakeItem(int index) = 0;
    virtual ComPtr<IDispatch> MakeEnumeratedItem(int index) { return MakeItem(index); }
};

} // namespace ovk
