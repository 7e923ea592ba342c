#pragma once

#include "platform/com/ComError.h"
#include "platform/com/ComPtr.h"

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace ovk {

// What a VARIANT refers to in the end: scripts wrap a variable in one reference, and an array sometimes in two.
// The result borrows what it holds.
VARIANT Unwrapped(const VARIANT& value);

// Owns a VARIANT. It adds no data, so an array of these serves as an array of VARIANTs.
class Variant : public VARIANT {
public:
    Variant() : VARIANT{} {}
    Variant(bool value);
    Variant(short value);
    Variant(long value);
    Variant(int value) : Variant(static_cast<long>(value)) {}
    // Colours and handles travel as VT_I4 as well, because scripts cannot calculate with VT_UI4.
    Variant(unsigned long value) : Variant(static_cast<long>(value)) {}
    Variant(unsigned value) : Variant(static_cast<long>(value)) {}
    Variant(long long value);
    Variant(float value);
    Variant(double value);
    Variant(std::string_view text);
    Variant(const std::string& text) : Variant(std::string_view(text)) {}
    Variant(const char* text) : Variant(std::string_view(text)) {}
    // Other pointers would silently become `true`.
    Variant(const void*) = delete;

    template <class Enum>
    requires std::is_enum_v<Enum> Variant(Enum value) : Variant(static_cast<long>(value)) {}

    // A null pointer is Visual Basic's Nothing.
    template <class T>
    Variant(ComPtr<T> object) : VARIANT{}
    {
        if constexpr (std::convertible_to<T*, IDispatch*>) {
            vt = VT_DISPATCH;
            pdispVal = object.Detach();
        } else {
            vt = VT_UNKNOWN;
            punkVal = object.Detach();
        }
    }

    Variant(const Variant& other);
    Variant(Variant&& other) noexcept : VARIANT(other.Detach()) {}
    Variant& operator=(Variant other) noexcept;
    ~Variant() { VariantClear(this); }

    // The value itself, with every reference followed.
    static Variant ValueOf(const VARIANT& source);

    // A by-reference argument; `target` must outlive it.
    static Variant Reference(VARTYPE type, void* target);

    [[nodiscard]] VARIANT Detach() noexcept;

    bool IsArray() const { return (vt & VT_ARRAY) != 0; }

    // These convert by the rules of automation, and throw DISP_E_TYPEMISMATCH or DISP_E_OVERFLOW as a ComError.
    Variant ChangedTo(VARTYPE type) const;
    template <class T>
    T As() const;
};

// A file name or a link's address, which must not become another on the way (ToAnsiExactly). Nothing when it would.
struct ExactText {
    std::optional<std::string> Text;
};

// One overload for each C++ type that a member may take.
void Convert(const VARIANT& from, bool& to);
void Convert(const VARIANT& from, short& to);
void Convert(const VARIANT& from, long& to);
void Convert(const VARIANT& from, int& to);
void Convert(const VARIANT& from, unsigned long& to);
void Convert(const VARIANT& from, long long& to);
void Convert(const VARIANT& from, float& to);
void Convert(const VARIANT& from, double& to);
void Convert(const VARIANT& from, std::string& to);
void Convert(const VARIANT& from, ExactText& to);
void Convert(const VARIANT& from, Variant& to);
void Convert(const VARIANT& from, ComPtr<IUnknown>& to);

template <class Enum>
requires std::is_enum_v<Enum>
void Convert(const VARIANT& from, Enum& to)
{
    long number = 0;
    Convert(from, number);
    to = static_cast<Enum>(number);
}

template <class Interface>
void Convert(const VARIANT& from, ComPtr<Interface>& to)
{
    ComPtr<IUnknown> object;
    Convert(from, object);
    to = Query<Interface>(object);
    if (object && !to)
        throw ComError(DISP_E_TYPEMISMATCH);
}

template <class T>
T Variant::As() const
{
    T value{};
    Convert(*this, value);
    return value;
}

// Writes through a by-reference argument, in the type that it refers to. An argument passed by value stays as it is.
void StoreThrough(const VARIANT& reference, const Variant& value);

} // namespace ovk
