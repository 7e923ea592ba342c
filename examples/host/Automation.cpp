/*
 * Makes late-bound COM calls from plain C++ values. A Value turns a C++ argument into a VARIANT,
 * Object finds the member by name and invokes it, and the result comes back as another Value.
 * Failures leave as exceptions, through Check or with the text that the called object supplied.
 */
#include "Automation.h"

#include <memory>
#include <system_error>

namespace example {
namespace {

// A handle travels as an integer as wide as a pointer: VT_I4 in a 32-bit build, VT_I8 in a 64-bit
// one, where long still has four bytes.
constexpr VARTYPE kPointerSized = sizeof(void*) == sizeof(long) ? VT_I4 : VT_I8;

using OwnedBstr = std::unique_ptr<OLECHAR, decltype(&SysFreeString)>;

std::string Narrow(BSTR text)
{
    const int length = static_cast<int>(SysStringLen(text));
    std::string narrow(WideCharToMultiByte(CP_ACP, 0, text, length, nullptr, 0, nullptr, nullptr), '\0');
    WideCharToMultiByte(CP_ACP, 0, text, length, narrow.data(), static_cast<int>(narrow.size()), nullptr, nullptr);
    return narrow;
}

} // namespace

void Check(HRESULT result)
{
    if (FAILED(result))
        throw std::system_error(result, std::system_category());
}

Value::Value(bool flag)
{
    vt = VT_BOOL;
    boolVal = flag ? VARIANT_TRUE : VARIANT_FALSE;
}

Value::Value(long number)
{
    vt = VT_I4;
    lVal = number;
}

Value::Value(const char* text)
{
    const int size = MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
    vt = VT_BSTR;
    // The size counts the terminator, which SysAllocStringLen adds by itself: "Cut" gives 4, so 3
    // characters are asked for and all 4 fit.
    bstrVal = SysAllocStringLen(nullptr, size - 1);
    if (!bstrVal)
        throw std::bad_alloc();
    MultiByteToWideChar(CP_ACP, 0, text, -1, bstrVal, size);
}

Value::Value(long* number)
{
    vt = VT_BYREF | VT_I4;
    plVal = number;
}

Value::Value(HGLOBAL blob)
{
    vt = kPointerSized;
    byref = blob;
}

Value::Value(HGLOBAL* blob)
{
    vt = VT_BYREF | kPointerSized;
    byref = blob;
}

Value::Value(const VARIANT& source) : Value()
{
    // VariantCopy clears its target first, so the target must already be initialized; delegating
    // to Value() sees to that. Strings are duplicated, but a by-reference argument still points at
    // the caller's variable.
    Check(VariantCopy(this, const_cast<VARIANT*>(&source)));
}

std::string Value::Text() const
{
    return Narrow(As(VT_BSTR).bstrVal);
}

Value Value::As(VARTYPE type) const
{
    Value converted(*this);
    Check(VariantChangeType(&converted, &converted, 0, type));
    return converted;
}

Object::Object(const Value& value) : dispatch_(value.vt == VT_DISPATCH ? value.pdispVal : nullptr)
{
    if (!dispatch_)
        throw std::runtime_error("An object was expected.");
}

Value Object::Call(const char* method, const std::vector<Value>& arguments) const
{
    return Invoke(method, DISPATCH_METHOD, arguments);
}

const Object& Object::Set(const char* property, const Value& value) const
{
    Invoke(property, DISPATCH_PROPERTYPUT, {value});
    return *this;
}

Value Object::Invoke(const char* name, WORD kind, const std::vector<Value>& arguments) const
{
    Value wideName(name);
    DISPID member = DISPID_UNKNOWN;
    Check(dispatch_->GetIDsOfNames(IID_NULL, &wideName.bstrVal, 1, LOCALE_USER_DEFAULT, &member));

    // The last argument goes first, and the value of a property goes by a name.
    std::vector<VARIANT> reversed(arguments.rbegin(), arguments.rend());
    DISPID valueName = DISPID_PROPERTYPUT;
    DISPPARAMS parameters{reversed.data(), &valueName, static_cast<UINT>(reversed.size()),
                          kind == DISPATCH_PROPERTYPUT ? 1U : 0U};

    Value result;
    EXCEPINFO error{};
    const HRESULT status =
        dispatch_->Invoke(member, IID_NULL, LOCALE_USER_DEFAULT, kind, &parameters, &result, &error, nullptr);
    // The caller has to free these three strings, so they get owners before anything can throw.
    const OwnedBstr source(error.bstrSource, SysFreeString);
    const OwnedBstr helpFile(error.bstrHelpFile, SysFreeString);
    const OwnedBstr description(error.bstrDescription, SysFreeString);
    if (description)
        throw std::runtime_error(Narrow(description.get()));
    Check(status);
    return result;
}

} // namespace example
