#pragma once

#include "platform/com/ComPtr.h"

#include <type_traits>
#include <utility>

namespace ovk {

// The module may be unloaded when it has neither objects nor server locks.
void LockModule();
void UnlockModule();
long ModuleLockCount();

// The lifetime of every COM object of the module. It starts with the one reference that MakeCom hands out.
class ComObject {
public:
    ComObject(const ComObject&) = delete;
    ComObject& operator=(const ComObject&) = delete;

protected:
    ComObject() { LockModule(); }
    virtual ~ComObject() { UnlockModule(); }

    // Null when the object lacks the interface; adds no reference.
    virtual IUnknown* FindInterface(REFIID) { return nullptr; }

    // Runs after the last release, while the object is still whole.
    virtual void OnFinalRelease() noexcept {}

    HRESULT HandOutInterface(REFIID iid, void** object);
    ULONG AddReference() { return ++references_; }
    ULONG ReleaseReference();
    bool HasOneReference() const { return references_ == 1; }

private:
    ULONG references_ = 1;
};

// Adds interfaces to `Base`, which is ComObject or a class built on it, and implements IUnknown for them all.
template <class Base, class... Interfaces>
class Implements : public Base, public Interfaces... {
public:
    using Base::Base;

    STDMETHODIMP QueryInterface(REFIID iid, void** object) override { return this->HandOutInterface(iid, object); }
    STDMETHODIMP_(ULONG) AddRef() override { return this->AddReference(); }
    STDMETHODIMP_(ULONG) Release() override { return this->ReleaseReference(); }

protected:
    // The base answers first, so the object has one identity however many layers it has.
    IUnknown* FindInterface(REFIID iid) override
    {
        IUnknown* found = Base::FindInterface(iid);
        ((found = found ? found : Offer<Interfaces>(iid)), ...);
        return found;
    }

private:
    template <class Interface, class... Ancestors>
    static bool IsOrExtends(REFIID iid)
    {
        return iid == __uuidof(Interface) ||
               ((std::is_base_of_v<Ancestors, Interface> && iid == __uuidof(Ancestors)) || ...);
    }

    template <class Interface>
    IUnknown* Offer(REFIID iid)
    {
        const bool matches =
            IsOrExtends<Interface, IUnknown, IPersist, IOleWindow, IOleInPlaceUIWindow, IViewObject, IProvideClassInfo>(
                iid);
        return matches ? static_cast<Interface*>(this) : nullptr;
    }
};

template <class T, class... Arguments>
ComPtr<T> MakeCom(Arguments&&... arguments)
{
    return ComPtr<T>::Adopt(new T(std::forward<Arguments>(arguments)...));
}

} // namespace ovk
