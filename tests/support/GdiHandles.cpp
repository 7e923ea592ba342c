/*
 * Asks the system for the count of GDI objects and, where the answer is zero, counts the used
 * entries of the process's own handle table in a 64-bit build; a 32-bit build then has no answer.
 */
#include "support/GdiHandles.h"

#include "platform/Win32.h"

#include <algorithm>
#include <cstddef>
#include <span>

namespace ovk::test {

std::optional<int> LiveGdiHandles()
{
    if (const DWORD count = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS))
        return static_cast<int>(count);

#ifdef _WIN64
    // Wine's GetGuiResources always answers 0, but the process environment block points to its handle table.
    struct Entry {
        // The members are bytes, so nothing is padded and the span steps by 14 + 1 + 9 = 24 bytes.
        BYTE Before[14];
        BYTE Type; // 0 while the entry is free.
        BYTE After[9];
    };
    constexpr std::size_t kEntryCount = 65536;
    constexpr std::size_t kProcessBlockInThreadBlock = 0x60;
    constexpr std::size_t kTableInProcessBlock = 0xF8;

    const auto pointerAt = [](const void* block, std::size_t offset) {
        return *reinterpret_cast<const void* const*>(static_cast<const BYTE*>(block) + offset);
    };
    const void* table = pointerAt(pointerAt(NtCurrentTeb(), kProcessBlockInThreadBlock), kTableInProcessBlock);
    const std::span entries(static_cast<const Entry*>(table), kEntryCount);
    return static_cast<int>(std::ranges::count_if(entries, [](const Entry& entry) { return entry.Type != 0; }));
#else
    return std::nullopt;
#endif
}

} // namespace ovk::test
