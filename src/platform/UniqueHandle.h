#pragma once

#include <utility>

namespace ovk {

// Owns a handle that `Close` frees. It converts to the raw handle, so it goes straight into Win32 calls.
template <class Handle, auto Close>
class UniqueHandle {
public:
    UniqueHandle() = default;
    explicit UniqueHandle(Handle handle) : handle_(handle) {}
    UniqueHandle(UniqueHandle&& other) noexcept : handle_(other.Detach()) {}
    UniqueHandle& operator=(UniqueHandle&& other) noexcept
    {
        Reset(other.Detach());
        return *this;
    }
    ~UniqueHandle() { Reset(); }

    operator Handle() const { return handle_; }
    Handle Get() const { return handle_; }

    // Hands the handle to a new owner, such as the clipboard.
    [[nodiscard]] Handle Detach() { return std::exchange(handle_, nullptr); }

    void Reset(Handle handle = nullptr)
    {
        if (const Handle previous = std::exchange(handle_, handle))
            Close(previous);
    }

private:
    Handle handle_ = nullptr;
};

} // namespace ovk
