#pragma once

#include "platform/com/Com.h"

#include <concepts>
#include <cstddef>
#include <utility>

namespace ovk {

// Owns one reference to a COM object.
template <class T>
class ComPtr {
public:
    ComPtr() = default;
    ComPtr(std::nullptr_t) {}

    // Takes a reference of its own; see Adopt for a reference that is handed over.
    ComPtr(T* object) : object_(object)
    {
        if (object_)
            object_->AddRef();
    }

    ComPtr(const ComPtr& other) : ComPtr(other.object_) {}
    ComPtr(ComPtr&& other) noexcept : object_(other.Detach()) {}

    template <class U>
    requires std::convertible_to<U*, T*> ComPtr(ComPtr<U> other) : object_(other.Detach()) {}

    ~ComPtr()
    {
        if (object_)
            object_->Release();
    }

    // The old object is released last, so whatever its destructor calls sees the new one.
    ComPtr& operator=(ComPtr other) noexcept
    {
        std::swap(object_, other.object_);
        return *this;
    }

    static ComPtr Adopt(T* object)
    {
        ComPtr owner;
        owner.object_ = object;
        return owner;
    }

    T* Get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }
    bool operator==(const ComPtr&) const = default;

    // Gives the reference away, typically into an out parameter.
    [[nodiscard]] T* Detach() { return std::exchange(object_, nullptr); }

    // Empties the pointer and lends it as an out parameter.
    T** Put()
    {
        *this = nullptr;
        return &object_;
    }

    void** PutVoid() { return reinterpret_cast<void**>(Put()); }

private:
    T* object_ = nullptr;
};

// Null when there is no object or it lacks the interface.
template <class Interface, class T>
ComPtr<Interface> Query(T* object)
{
    void* found = nullptr;
    if (!object || FAILED(object->QueryInterface(__uuidof(Interface), &found)))
        return nullptr;
    return ComPtr<Interface>::Adopt(static_cast<Interface*>(found));
}

template <class Interface, class T>
ComPtr<Interface> Query(const ComPtr<T>& object)
{
    return Query<Interface>(object.Get());
}

} // namespace ovk
