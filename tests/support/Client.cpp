/*
 * Calls COM objects by name through IDispatch, as a script would, and turns failures into a
 * CallError. A call by name first looks up the member's ID; every call then goes through
 * InvokeMember, which lays out the arguments, and through Check, which throws. The remaining
 * functions catch those errors for tests and make the special variants that automation calls need:
 * references, skipped arguments and arrays.
 */
#include "support/Client.h"

#include "platform/com/Bstr.h"
#include "platform/com/SafeArray.h"

#include <algorithm>
#include <ostream>

namespace ovk::test {
namespace {

// Does nothing on success. Where the object filled in an error code, the message has that code and
// its description, as in "Item: 5 ..."; otherwise it has the text for the HRESULT.
void Check(HRESULT result, const std::string& what, EXCEPINFO info = {})
{
    if (SUCCEEDED(result))
        return;
    const DispatchError raised = TakeDispatchError(info);
    const std::string description = raised.what();
    CallError error(what + ": " +
                    (info.wCode ? std::to_string(info.wCode) + " " + description : ComError(result).what()));
    error.Result = result;
    error.Code = info.wCode;
    error.Scode = info.scode;
    error.Source = raised.Source;
    error.Description = description;
    error.HelpFile = raised.HelpFile;
    error.HelpContext = info.dwHelpContext;
    throw error;
}

// Refuses an empty object pointer as well as other types, VT_UNKNOWN among them. The reference is
// good while the variant holds the object.
IDispatch& ObjectOf(const Variant& value, const std::string& what)
{
    Check(value.vt == VT_DISPATCH && value.pdispVal ? S_OK : E_POINTER, what + " of something that is no object");
    return *value.pdispVal;
}

Client InvokeMember(const Variant& object, DISPID id, const std::string& what, WORD flags,
                    std::vector<Variant> arguments)
{
    // IDispatch expects the last argument first: (type, left, top) goes out as top, left, type.
    // The vector is this function's own copy, so the caller's order stays.
    std::ranges::reverse(arguments);
    DISPID put = DISPID_PROPERTYPUT;
    // A property put must name its new value with DISPID_PROPERTYPUT. The value is the last
    // argument and after the reversal the first, where a named argument has to stand.
    const bool isPut = (flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) != 0;
    DISPPARAMS parameters{arguments.data(), isPut ? &put : nullptr, static_cast<UINT>(arguments.size()),
                          isPut ? 1U : 0U};
    Client result;
    EXCEPINFO info{};
    const HRESULT status =
        ObjectOf(object, what).Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, flags, &parameters, &result, &info, nullptr);
    Check(status, what, info);
    return result;
}

bool IsObject(const Variant& value)
{
    return value.vt == VT_DISPATCH || value.vt == VT_UNKNOWN;
}

bool IsNumber(const Variant& value)
{
    return value.vt == VT_I2 || value.vt == VT_I4 || value.vt == VT_I8 || value.vt == VT_R4 || value.vt == VT_R8;
}

} // namespace

Client Client::Invoke(const std::string& name, WORD flags, std::vector<Variant> arguments) const
{
    return InvokeMember(*this, IdOf(name), name, flags, std::move(arguments));
}

Client Client::Invoke(DISPID id, WORD flags, std::vector<Variant> arguments) const
{
    return InvokeMember(*this, id, "member " + std::to_string(id), flags, std::move(arguments));
}

// The name needs a writable buffer that lives through the call, hence the local wide string.
DISPID Client::IdOf(const std::string& name) const
{
    std::wstring wide = ToWide(name);
    LPOLESTR names = wide.data();
    DISPID id = DISPID_UNKNOWN;
    Check(ObjectOf(*this, name).GetIDsOfNames(IID_NULL, &names, 1, LOCALE_USER_DEFAULT, &id), name);
    return id;
}

std::vector<Client> Client::Items() const
{
    // Both flags are given because an object may offer its enumerator as a method or as a
    // property.
    const auto enumerator = Invoke(DISPID_NEWENUM, DISPATCH_METHOD | DISPATCH_PROPERTYGET).As<ComPtr<IEnumVARIANT>>();
    Check(enumerator ? S_OK : E_POINTER, "_NewEnum");
    std::vector<Client> items;
    // Asks for one element at a time; any status other than S_OK ends the list.
    for (Client item; enumerator->Next(1, &item, nullptr) == S_OK;)
        items.push_back(std::move(item));
    return items;
}

bool Client::Equals(const Variant& other) const
{
    // Compared by value across types, so a VT_I2 of 5 equals a VT_R8 of 5.0.
    if (IsNumber(*this) && IsNumber(other))
        return As<double>() == other.As<double>();
    // One object can have different pointers for different interfaces. COM promises a constant
    // pointer for IUnknown alone, so that one decides.
    if (IsObject(*this) && IsObject(other))
        return Query<IUnknown>(punkVal) == Query<IUnknown>(other.punkVal);
    // Other values must agree in type too: True does not equal the number -1.
    return vt == other.vt && Text() == other.As<std::string>();
}

std::ostream& operator<<(std::ostream& stream, const Client& value)
{
    if (IsObject(value))
        return stream << (value.punkVal ? "object" : "Nothing");
    if (value.vt == VT_BOOL)
        return stream << (value.Bool() ? "True" : "False");
    // The quotes tell the text "5" from the number 5 in a failed check.
    if (value.vt == VT_BSTR)
        return stream << '"' << value.Text() << '"';
    return IsNumber(value) ? stream << value.Text() : stream << "variant of type " << value.vt;
}

// Lets exceptions other than CallError through. An action that succeeds also yields a CallError,
// with the text "no error", so callers need no separate case.
CallError FailureOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const CallError& error) {
        return error;
    }
    return CallError("no error");
}

long ErrorOf(const std::function<void()>& action)
{
    return FailureOf(action).Number();
}

// The length is passed on, so text with null characters inside stays whole.
Variant WideText(std::wstring_view text)
{
    Variant value;
    value.bstrVal = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    value.vt = VT_BSTR;
    return value;
}

// The variant points at the target, which must outlive the call that writes to it.
Variant ByRef(long& target)
{
    return Variant::Reference(VT_I4, &target);
}

Variant ByRef(VARIANT_BOOL& target)
{
    return Variant::Reference(VT_BOOL, &target);
}

Variant ByRef(Variant& target)
{
    return Variant::Reference(VT_VARIANT, &target);
}

// The automation convention for an optional argument left out in the middle of a list.
Variant Skipped()
{
    Variant skipped;
    skipped.vt = VT_ERROR;
    skipped.scode = DISP_E_PARAMNOTFOUND;
    return skipped;
}

Variant ArrayOf(const std::vector<Variant>& elements, VARTYPE type, long lowerBound)
{
    return SafeArray(type, elements, lowerBound).ToVariant();
}

// Loads the server into this process; COM must already be initialised on the calling thread. An
// unknown name and a failed creation both throw with the progId in the message.
Client CreateObject(const std::string& progId)
{
    CLSID classId{};
    Check(CLSIDFromProgID(ToWide(progId).c_str(), &classId), progId);
    ComPtr<IDispatch> object;
    Check(CoCreateInstance(classId, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch, object.PutVoid()), progId);
    return Variant(object);
}

} // namespace ovk::test
