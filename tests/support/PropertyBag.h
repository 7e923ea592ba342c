#pragma once

#include "platform/com/Bstr.h"
#include "platform/com/ComObject.h"
#include "support/Client.h"

#include <map>
#include <string>
#include <vector>

namespace ovk::test {

// Answers a value as it was given, whatever type is asked for.
class PropertyBag final : public Implements<ComObject, IPropertyBag> {
public:
    STDMETHODIMP Read(LPCOLESTR name, VARIANT* value, IErrorLog*) override
    {
        const auto found = Values.find(ToAnsi(name));
        if (found == Values.end())
            return E_INVALIDARG;
        *value = Variant(found->second).Detach();
        return S_OK;
    }

    STDMETHODIMP Write(LPCOLESTR name, VARIANT* value) override
    {
        Values[Written.emplace_back(ToAnsi(name))] = Variant::ValueOf(*value);
        return S_OK;
    }

    std::map<std::string, Client> Values;
    std::vector<std::string> Written; // the keys in order
};

} // namespace ovk::test
