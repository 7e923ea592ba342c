#pragma once

#include "platform/com/Com.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace ovk {

// Between the system code page, in which the program keeps its text, and the UTF-16 of COM.
std::wstring ToWide(std::string_view text);
std::string ToAnsi(std::wstring_view text);

// For a file name or a link's address, converted without best fit, which would give a character that the code page
// lacks the look of another that means something else there: a fullwidth backslash would separate folders. Nothing
// when the text holds such a character.
std::optional<std::string> ToAnsiExactly(std::wstring_view text);

// The text of a borrowed BSTR; a null one is empty.
std::string BstrText(BSTR text);

// A copy in task memory, which the receiver frees.
[[nodiscard]] LPOLESTR AllocateOleString(std::string_view text);

// Owns a BSTR.
class Bstr {
public:
    Bstr() = default;
    explicit Bstr(std::string_view text);
    Bstr(Bstr&& other) noexcept : text_(other.Detach()) {}
    ~Bstr() { SysFreeString(text_); }

    Bstr& operator=(Bstr other) noexcept
    {
        std::swap(text_, other.text_);
        return *this;
    }

    static Bstr Adopt(BSTR text)
    {
        Bstr owner;
        owner.text_ = text;
        return owner;
    }

    BSTR Get() const { return text_; }
    std::string Text() const { return BstrText(text_); }
    [[nodiscard]] BSTR Detach() { return std::exchange(text_, nullptr); }

    // Empties the string and lends it as an out parameter.
    BSTR* Put()
    {
        *this = Bstr();
        return &text_;
    }

private:
    BSTR text_ = nullptr;
};

} // namespace ovk
