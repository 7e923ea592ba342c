#pragma once

#include "platform/Bytes.h"
#include "platform/UniqueHandle.h"
#include "platform/Win32.h"

#include <cstring>
#include <new>

namespace ovk {

using GlobalMemory = UniqueHandle<HGLOBAL, GlobalFree>;

// Locks a block, ours or somebody else's, until the end of the scope.
class LockedMemory {
public:
    explicit LockedMemory(HGLOBAL block) : block_(block), data_(block ? GlobalLock(block) : nullptr) {}
    LockedMemory(const LockedMemory&) = delete;
    LockedMemory& operator=(const LockedMemory&) = delete;
    ~LockedMemory()
    {
        if (data_)
            GlobalUnlock(block_);
    }

    // Null when the block could not be locked.
    template <class T>
    T* As() const
    {
        return static_cast<T*>(data_);
    }
    ByteView View() const { return {As<const std::uint8_t>(), data_ ? GlobalSize(block_) : 0}; }

private:
    HGLOBAL block_;
    void* data_;
};

// A new movable block holding the bytes. Throws std::bad_alloc.
inline GlobalMemory CopyToGlobalMemory(ByteView bytes)
{
    GlobalMemory block(GlobalAlloc(GHND, bytes.size()));
    if (!block)
        throw std::bad_alloc();
    if (!bytes.empty())
        std::memcpy(LockedMemory(block).As<void>(), bytes.data(), bytes.size());
    return block;
}

} // namespace ovk
