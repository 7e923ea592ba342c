#include "platform/com/SafeArray.h"

#include <cstddef>
#include <new>

namespace ovk {

SafeArray::SafeArray(VARTYPE type, const std::vector<Variant>& elements, long lowerBound)
    : SafeArray(SafeArrayCreateVector(type, lowerBound, static_cast<ULONG>(elements.size())), type)
{
    if (!array_)
        throw std::bad_alloc();
    for (LONG index = lowerBound; const Variant& element : elements) {
        Variant value = type == VT_VARIANT ? element : element.ChangedTo(type);
        // Strings and objects are passed as themselves, everything else by its address.
        void* data = &value.byref;
        if (type == VT_VARIANT)
            data = &value;
        else if (type == VT_BSTR || type == VT_DISPATCH || type == VT_UNKNOWN)
            data = value.byref;
        ThrowIfFailed(SafeArrayPutElement(array_.get(), &index, data));
        ++index;
    }
}

namespace {

// Whether the elements are as wide as the type that the VARIANT gives them, so that none is read past the end.
bool HoldsElementsOf(SAFEARRAY& array, VARTYPE type)
{
    const std::unique_ptr<SAFEARRAY, decltype(&SafeArrayDestroy)> model(SafeArrayCreateVector(type, 0, 0),
                                                                        SafeArrayDestroy);
    const bool hasData = array.pvData || array.rgsabound[0].cElements == 0;
    return model && hasData && SafeArrayGetElemsize(model.get()) == SafeArrayGetElemsize(&array);
}

} // namespace

std::optional<SafeArray> SafeArray::From(Variant value)
{
    if (value.vt & VT_BYREF)
        value = Variant::ValueOf(value);
    const auto type = static_cast<VARTYPE>(value.vt & VT_TYPEMASK);
    if (!value.IsArray() || !value.parray || SafeArrayGetDim(value.parray) != 1 || type == VT_RECORD ||
        !HoldsElementsOf(*value.parray, type))
        return std::nullopt;
    return SafeArray(value.Detach().parray, type);
}

std::vector<Variant> SafeArray::Elements() const
{
    std::vector<Variant> elements;
    auto* const data = static_cast<std::byte*>(array_->pvData);
    for (std::size_t i = 0; i < array_->rgsabound[0].cElements; ++i)
        elements.push_back(Variant::ValueOf(Variant::Reference(type_, data + i * array_->cbElements)));
    return elements;
}

Variant SafeArray::ToVariant() &&
{
    Variant value;
    value.vt = VT_ARRAY | type_;
    value.parray = array_.release();
    return value;
}

} // namespace ovk
