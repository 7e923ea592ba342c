#include "platform/com/Variant.h"

#include "platform/com/Bstr.h"

#include <cstring>
#include <utility>

namespace ovk {
namespace {

constexpr VARTYPE kVariantReference = VT_BYREF | VT_VARIANT;

// Far more than any client uses; a reference to itself must not hang the caller.
constexpr int kMaxReferenceDepth = 8;

// The system's headers declare the sources that its functions only read without const.
VARIANT* Source(const VARIANT& value)
{
    return const_cast<VARIANT*>(&value);
}

// The end of a chain of references to VARIANTs.
struct ChainEnd {
    VARIANT Value;     // a shallow copy, which may still refer to a value of another type
    VARIANT* Variable; // where it lies; null when there was no such reference
};

ChainEnd FollowChain(const VARIANT& start)
{
    ChainEnd end{start, nullptr};
    for (int depth = 0; end.Value.vt == kVariantReference; ++depth) {
        end.Variable = end.Value.pvarVal;
        if (!end.Variable || depth == kMaxReferenceDepth)
            throw ComError(DISP_E_TYPEMISMATCH);
        // Script engines do not align their variables.
        std::memcpy(&end.Value, static_cast<const void*>(end.Variable), sizeof end.Value);
    }
    if ((end.Value.vt & VT_BYREF) && !end.Value.byref)
        throw ComError(DISP_E_TYPEMISMATCH);
    return end;
}

Variant Changed(const VARIANT& from, VARTYPE type)
{
    Variant result;
    const HRESULT status = VariantChangeType(&result, Source(Unwrapped(from)), 0, type);
    if (status == DISP_E_OVERFLOW || status == E_OUTOFMEMORY)
        throw ComError(status);
    if (FAILED(status))
        throw ComError(DISP_E_TYPEMISMATCH);
    return result;
}

} // namespace

VARIANT Unwrapped(const VARIANT& value)
{
    return FollowChain(value).Value;
}

Variant::Variant(bool value) : VARIANT{}
{
    vt = VT_BOOL;
    boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
}

Variant::Variant(short value) : VARIANT{}
{
    vt = VT_I2;
    iVal = value;
}

Variant::Variant(long value) : VARIANT{}
{
    vt = VT_I4;
    lVal = value;
}

Variant::Variant(long long value) : VARIANT{}
{
    vt = VT_I8;
    llVal = value;
}

Variant::Variant(float value) : VARIANT{}
{
    vt = VT_R4;
    fltVal = value;
}

Variant::Variant(double value) : VARIANT{}
{
    vt = VT_R8;
    dblVal = value;
}

Variant::Variant(std::string_view text) : VARIANT{}
{
    bstrVal = Bstr(text).Detach();
    vt = VT_BSTR;
}

Variant::Variant(const Variant& other) : VARIANT{}
{
    ThrowIfFailed(VariantCopy(this, Source(other)));
}

Variant& Variant::operator=(Variant other) noexcept
{
    std::swap<VARIANT>(*this, other);
    return *this;
}

Variant Variant::ValueOf(const VARIANT& source)
{
    Variant value;
    ThrowIfFailed(VariantCopyInd(&value, Source(Unwrapped(source))));
    return value;
}

Variant Variant::Reference(VARTYPE type, void* target)
{
    Variant reference;
    reference.vt = VT_BYREF | type;
    reference.byref = target;
    return reference;
}

VARIANT Variant::Detach() noexcept
{
    return std::exchange<VARIANT>(*this, {});
}

Variant Variant::ChangedTo(VARTYPE type) const
{
    return Changed(*this, type);
}

void Convert(const VARIANT& from, bool& to)
{
    to = Changed(from, VT_BOOL).boolVal != VARIANT_FALSE;
}

void Convert(const VARIANT& from, short& to)
{
    to = Changed(from, VT_I2).iVal;
}

void Convert(const VARIANT& from, long& to)
{
    to = from.vt == VT_I4 ? from.lVal : Changed(from, VT_I4).lVal;
}

void Convert(const VARIANT& from, int& to)
{
    long number = 0;
    Convert(from, number);
    to = number;
}

// A system colour has its top bit set: Visual Basic sends it as a negative number, other clients as a large one.
void Convert(const VARIANT& from, unsigned long& to)
{
    const long long number = Changed(from, VT_I8).llVal;
    if (!std::in_range<long>(number) && !std::in_range<unsigned long>(number))
        throw ComError(DISP_E_OVERFLOW);
    to = static_cast<unsigned long>(number);
}

void Convert(const VARIANT& from, long long& to)
{
    to = Changed(from, VT_I8).llVal;
}

void Convert(const VARIANT& from, float& to)
{
    to = Changed(from, VT_R4).fltVal;
}

void Convert(const VARIANT& from, double& to)
{
    to = Changed(from, VT_R8).dblVal;
}

void Convert(const VARIANT& from, std::string& to)
{
    to = BstrText(Changed(from, VT_BSTR).bstrVal);
}

void Convert(const VARIANT& from, ExactText& to)
{
    const Variant text = Changed(from, VT_BSTR);
    to.Text = ToAnsiExactly({text.bstrVal, SysStringLen(text.bstrVal)});
}

void Convert(const VARIANT& from, Variant& to)
{
    to = Variant::ValueOf(from);
}

void Convert(const VARIANT& from, ComPtr<IUnknown>& to)
{
    const Variant value = Variant::ValueOf(from);
    if (value.vt != VT_DISPATCH && value.vt != VT_UNKNOWN)
        throw ComError(DISP_E_TYPEMISMATCH);
    to = value.punkVal;
}

void StoreThrough(const VARIANT& reference, const Variant& value)
{
    const auto [target, variable] = FollowChain(reference);
    if (!(target.vt & VT_BYREF)) {
        if (variable)
            ThrowIfFailed(VariantCopy(variable, Source(value)));
        return;
    }

    Variant converted = value.ChangedTo(target.vt & ~VT_BYREF);
    switch (converted.vt) {
    case VT_I1:
    case VT_UI1:
        *target.pbVal = converted.bVal;
        break;
    case VT_I2:
    case VT_UI2:
    case VT_BOOL:
        *target.piVal = converted.iVal;
        break;
    case VT_I4:
    case VT_UI4:
    case VT_INT:
    case VT_UINT:
        *target.plVal = converted.lVal;
        break;
    case VT_I8:
    case VT_UI8:
    case VT_CY:
        *target.pllVal = converted.llVal;
        break;
    case VT_R4:
        *target.pfltVal = converted.fltVal;
        break;
    case VT_R8:
    case VT_DATE:
        *target.pdblVal = converted.dblVal;
        break;
    case VT_BSTR:
        std::swap(*target.pbstrVal, converted.bstrVal);
        break;
    default:
        throw ComError(DISP_E_TYPEMISMATCH);
    }
}

} // namespace ovk
