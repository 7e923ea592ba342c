#pragma once

#include "platform/com/ComError.h"
#include "platform/com/ComObject.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace ovk {

// Any of COM's enumerator interfaces, over a snapshot. `Element` owns one item and gives it away through Detach().
template <class Interface, class Element>
class Enumerator final : public Implements<ComObject, Interface> {
public:
    using Snapshot = std::shared_ptr<const std::vector<Element>>;
    using Item = decltype(std::declval<Element>().Detach());

    Enumerator(Snapshot elements, std::size_t position) : elements_(std::move(elements)), position_(position) {}

    STDMETHODIMP Next(ULONG count, Item* items, ULONG* fetched) override
    {
        if (fetched)
            *fetched = 0;
        return ComBoundary([&] {
            Required(items);
            // Copied before any is handed out, so that a failure leaves the caller nothing to free.
            const auto first = elements_->begin() + position_;
            std::vector<Element> copies(first, first + Available(count));
            for (Element& copy : copies)
                *items++ = copy.Detach();
            if (fetched)
                *fetched = static_cast<ULONG>(copies.size());
            return Skip(count);
        });
    }

    STDMETHODIMP Skip(ULONG count) override
    {
        const std::size_t skipped = Available(count);
        position_ += skipped;
        return skipped == count ? S_OK : S_FALSE;
    }

    STDMETHODIMP Reset() override
    {
        position_ = 0;
        return S_OK;
    }

    STDMETHODIMP Clone(Interface** clone) override
    {
        return ComBoundary([&] {
            Interface*& result = Cleared(clone);
            result = MakeCom<Enumerator>(elements_, position_).Detach();
        });
    }

private:
    std::size_t Available(ULONG wanted) const { return std::min<std::size_t>(wanted, elements_->size() - position_); }

    Snapshot elements_;
    std::size_t position_;
};

// MakeEnumerator<IEnumVARIANT>(variants) is what a collection's _NewEnum answers.
template <class Interface, class Element>
ComPtr<Interface> MakeEnumerator(std::vector<Element> elements)
{
    return MakeCom<Enumerator<Interface, Element>>(std::make_shared<const std::vector<Element>>(std::move(elements)),
                                                   0);
}

} // namespace ovk
