#pragma once

#include "support/Client.h"

#include <algorithm>
#include <array>

namespace ovk::bench {

using test::Client;

// A member of an automation object as a compiled host calls it: the name is looked up once, and a call allocates
// nothing. Whatever the caller spends on each shape would make the control's share look more linear than it is.
class Member {
public:
    explicit Member(const char* name) : name_(name) {}

    template <class... Arguments>
    Client operator()(const Client& object, const Arguments&... arguments)
    {
        return Invoke(object, DISPATCH_METHOD | DISPATCH_PROPERTYGET, arguments...);
    }

    void Set(const Client& object, const Variant& value) { Invoke(object, DISPATCH_PROPERTYPUT, value); }

private:
    template <class... Arguments>
    Client Invoke(const Client& object, WORD flags, const Arguments&... arguments)
    {
        if (id_ == DISPID_UNKNOWN)
            id_ = object.IdOf(name_);
        std::array<Variant, sizeof...(Arguments)> values{Variant(arguments)...};
        std::ranges::reverse(values);
        DISPID put = DISPID_PROPERTYPUT;
        DISPPARAMS parameters{values.data(), &put, sizeof...(Arguments), flags == DISPATCH_PROPERTYPUT};
        Client result;
        ThrowIfFailed(
            object.pdispVal->Invoke(id_, IID_NULL, LOCALE_USER_DEFAULT, flags, &parameters, &result, nullptr, nullptr));
        return result;
    }

    const char* name_;
    DISPID id_ = DISPID_UNKNOWN;
};

} // namespace ovk::bench
