#pragma once

// The COM, automation and OLE control declarations of the platform.

#include "platform/Win32.h"

#include <ole2.h>

#include <ocidl.h>
#include <olectl.h>

#include <cstdint>
#include <string_view>

namespace ovk {

// A GUID from its usual spelling without braces, so that C++ and the type library source share one definition.
consteval GUID MakeGuid(std::string_view text)
{
    const auto hex = [text](std::size_t start, std::size_t digits) {
        std::uint32_t value = 0;
        for (const char digit : text.substr(start, digits))
            value = value * 16 + static_cast<std::uint32_t>(digit <= '9' ? digit - '0' : (digit | 0x20) - 'a' + 10);
        return value;
    };
    GUID guid{hex(0, 8), static_cast<WORD>(hex(9, 4)), static_cast<WORD>(hex(14, 4)), {}};
    for (std::size_t i = 0; i < sizeof guid.Data4; ++i)
        guid.Data4[i] = static_cast<BYTE>(hex((i < 2 ? 19 : 20) + 2 * i, 2));
    return guid;
}

} // namespace ovk
