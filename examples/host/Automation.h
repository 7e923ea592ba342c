#pragma once

#include <windows.h>

#include <ole2.h>
#include <wrl/client.h>

#include <stdexcept>
#include <string>
#include <vector>

// Late-bound calls to automation objects, much as a script makes them.
namespace example {

using Microsoft::WRL::ComPtr;

// Throws a std::runtime_error with the system's text for a failure.
void Check(HRESULT result);

// A VARIANT that owns its contents. A pointer becomes a by-reference argument.
class Value : public VARIANT {
public:
    Value() { VariantInit(this); }
    Value(bool flag);
    Value(int number) : Value(long{number}) {}
    Value(long number);
    Value(COLORREF color) : Value(static_cast<long>(color)) {}
    Value(const char* text);
    Value(const std::string& text) : Value(text.c_str()) {}
    Value(long* number);
    Value(HGLOBAL blob);
    Value(HGLOBAL* blob);
    explicit Value(const VARIANT& source);
    Value(const Value& source) : Value(static_cast<const VARIANT&>(source)) {}
    Value& operator=(const Value&) = delete;
    ~Value() { VariantClear(this); }

    bool Flag() const { return As(VT_BOOL).boolVal != VARIANT_FALSE; }
    long Number() const { return As(VT_I4).lVal; }
    std::string Text() const;

private:
    Value As(VARTYPE type) const;
};

// Failures are thrown as a std::runtime_error with the object's own description.
class Object {
public:
    explicit Object(ComPtr<IDispatch> dispatch) : dispatch_(std::move(dispatch)) {}
    Object(const Value& value);

    Value Get(const char* property) const { return Invoke(property, DISPATCH_PROPERTYGET, {}); }
    Value Call(const char* method, const std::vector<Value>& arguments = {}) const;
    // Returns this object, so that calls can be chained.
    const Object& Set(const char* property, const Value& value) const;
    // A property that is an object itself: shape["Fill"].Set("Color", red).
    Object operator[](const char* property) const { return Get(property); }

private:
    Value Invoke(const char* name, WORD kind, const std::vector<Value>& arguments) const;

    ComPtr<IDispatch> dispatch_;
};

} // namespace example
