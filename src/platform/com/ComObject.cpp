#include "platform/com/ComObject.h"

#include <atomic>

namespace ovk {
namespace {

// Each object stays in its apartment, but a process may have several.
std::atomic<long> moduleLocks = 0;

} // namespace

void LockModule()
{
    ++moduleLocks;
}

void UnlockModule()
{
    --moduleLocks;
}

long ModuleLockCount()
{
    return moduleLocks;
}

HRESULT ComObject::HandOutInterface(REFIID iid, void** object)
{
    if (!object)
        return E_POINTER;
    IUnknown* const found = FindInterface(iid);
    *object = found;
    if (!found)
        return E_NOINTERFACE;
    found->AddRef();
    return S_OK;
}

ULONG ComObject::ReleaseReference()
{
    if (references_ > 1)
        return --references_;

    // The last reference is never given up, so one taken and dropped while tearing down cannot delete twice.
    OnFinalRelease();
    delete this;
    return 0;
}

} // namespace ovk
