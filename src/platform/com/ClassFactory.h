#pragma once

#include "platform/com/ComObject.h"

namespace ovk {

// The class object of one creatable class. Objects cannot be aggregated.
class ClassFactory final : public Implements<ComObject, IClassFactory> {
public:
    using Creator = ComPtr<IUnknown> (*)();

    explicit ClassFactory(Creator create) : create_(create) {}

    STDMETHODIMP CreateInstance(IUnknown* outer, REFIID iid, void** object) override;
    STDMETHODIMP LockServer(BOOL lock) override;

private:
    Creator create_;
};

// The Creator of a class that is constructed without arguments.
template <class T>
ComPtr<IUnknown> CreateInstanceOf()
{
    return Query<IUnknown>(MakeCom<T>());
}

} // namespace ovk
