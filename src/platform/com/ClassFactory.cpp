/*
 * Creates objects through the stored creator function and turns LockServer calls into module
 * locks.
 */
#include "platform/com/ClassFactory.h"

#include "platform/com/ComError.h"

namespace ovk {

STDMETHODIMP ClassFactory::CreateInstance(IUnknown* outer, REFIID iid, void** object)
{
    return ComBoundary([&] {
        // Cleared first, so that refusing aggregation also leaves null behind.
        Cleared(object);
        return outer ? CLASS_E_NOAGGREGATION : create_()->QueryInterface(iid, object);
    });
}

STDMETHODIMP ClassFactory::LockServer(BOOL lock)
{
    if (lock)
        LockModule();
    else
        UnlockModule();
    return S_OK;
}

} // namespace ovk
