#pragma once

// A late-bound automation client, calling the way a script does:
//
//     const Client line = control.Get("ActivePage").Get("Shapes").Call("AddLine", 1, 2, 3, 4);
//     line.Set("Name", "Edge");
//     EXPECT_EQ(line.Get("Left"), 1);
//     EXPECT_EQ(ErrorOf([&] { line.Set("Left", "wide"); }), DISP_E_TYPEMISMATCH);

#include "platform/com/Variant.h"

#include <functional>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <vector>

namespace ovk::test {

// A call that failed, with what it left in EXCEPINFO.
struct CallError : std::runtime_error {
    using runtime_error::runtime_error;

    // The automation error's own number when there is one, else the HRESULT.
    long Number() const { return Result == DISP_E_EXCEPTION ? Code : Result; }

    HRESULT Result = S_OK;
    WORD Code = 0;
    SCODE Scode = 0;
    std::string Source;
    std::string Description;
    std::string HelpFile;
    DWORD HelpContext = 0;
};

// Any automation value. When it is an object, its members can be called; a failure is thrown as a CallError.
class Client : public Variant {
public:
    Client() = default;
    Client(Variant value) : Variant(std::move(value)) {}

    template <class... Arguments>
    Client Get(const std::string& name, const Arguments&... arguments) const
    {
        return Invoke(name, DISPATCH_METHOD | DISPATCH_PROPERTYGET, {Variant(arguments)...});
    }

    template <class... Arguments>
    Client Call(const std::string& name, const Arguments&... arguments) const
    {
        return Invoke(name, DISPATCH_METHOD, {Variant(arguments)...});
    }

    void Set(const std::string& name, const Variant& value) const { Invoke(name, DISPATCH_PROPERTYPUT, {value}); }

    // The arguments are in the order of the parameters.
    Client Invoke(const std::string& name, WORD flags, std::vector<Variant> arguments) const;
    Client Invoke(DISPID id, WORD flags, std::vector<Variant> arguments = {}) const;
    DISPID IdOf(const std::string& name) const;

    // What For Each would visit.
    std::vector<Client> Items() const;

    long Long() const { return As<long>(); }
    bool Bool() const { return As<bool>(); }
    std::string Text() const { return As<std::string>(); }
    ComPtr<IDispatch> Object() const { return As<ComPtr<IDispatch>>(); }
    bool IsNothing() const { return vt == VT_DISPATCH && !pdispVal; }

    // Numbers compare by value whatever their width, and objects by identity; a flag or a text only with its like.
    friend bool operator==(const Client& left, const Variant& right) { return left.Equals(right); }
    friend bool operator==(const Client& left, const Client& right) { return left.Equals(right); }

private:
    bool Equals(const Variant& other) const;
};

// As Visual Basic would spell it: 12, True, "text", Nothing.
std::ostream& operator<<(std::ostream& stream, const Client& value);

// The failure of the calls that `action` makes; its Result is S_OK when there was none.
CallError FailureOf(const std::function<void()>& action);

// 0, the number of an automation error such as 30003, or an HRESULT.
long ErrorOf(const std::function<void()>& action);

// By-reference arguments. A Variant is passed as a script passes its variables.
Variant ByRef(long& target);
Variant ByRef(VARIANT_BOOL& target);
Variant ByRef(Variant& target);

// A text as it stands, also one that the code page cannot hold.
Variant WideText(std::wstring_view text);

// An optional argument that is left out.
Variant Skipped();

Variant ArrayOf(const std::vector<Variant>& elements, VARTYPE type = VT_VARIANT, long lowerBound = 0);

// An object of a registered class.
Client CreateObject(const std::string& progId);

} // namespace ovk::test
