#include "platform/com/Bstr.h"

#include <algorithm>
#include <new>

namespace ovk {

std::wstring ToWide(std::string_view text)
{
    const int length = static_cast<int>(text.size());
    std::wstring wide(MultiByteToWideChar(CP_ACP, 0, text.data(), length, nullptr, 0), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text.data(), length, wide.data(), static_cast<int>(wide.size()));
    return wide;
}

namespace {

// The length first, then the characters. `lacking`, when given, learns whether a character is missing in the code
// page.
std::string Narrow(std::wstring_view text, DWORD flags, BOOL* lacking)
{
    const auto convert = [&](char* target, std::size_t size) {
        return WideCharToMultiByte(CP_ACP, flags, text.data(), static_cast<int>(text.size()), target,
                                   static_cast<int>(size), nullptr, lacking);
    };
    std::string ansi(convert(nullptr, 0), '\0');
    convert(ansi.data(), ansi.size());
    return ansi;
}

} // namespace

std::string ToAnsi(std::wstring_view text)
{
    return Narrow(text, 0, nullptr);
}

std::optional<std::string> ToAnsiExactly(std::wstring_view text)
{
    // UTF-8 holds every character, and the system takes neither the flag nor the question for it.
    if (GetACP() == CP_UTF8)
        return Narrow(text, 0, nullptr);
    BOOL lacking = FALSE;
    std::string ansi = Narrow(text, WC_NO_BEST_FIT_CHARS, &lacking);
    if (lacking)
        return std::nullopt;
    return ansi;
}

std::string BstrText(BSTR text)
{
    return ToAnsi({text, SysStringLen(text)});
}

LPOLESTR AllocateOleString(std::string_view text)
{
    const std::wstring wide = ToWide(text);
    const auto copy = static_cast<LPOLESTR>(CoTaskMemAlloc((wide.size() + 1) * sizeof(OLECHAR)));
    if (!copy)
        throw std::bad_alloc();
    std::copy_n(wide.c_str(), wide.size() + 1, copy);
    return copy;
}

Bstr::Bstr(std::string_view text)
{
    const std::wstring wide = ToWide(text);
    text_ = SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
    if (!text_)
        throw std::bad_alloc();
}

} // namespace ovk
