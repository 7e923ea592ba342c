#pragma once

#include "platform/com/ComObject.h"
#include "support/Client.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace ovk::test {

using Strings = std::vector<std::string>;

// The arguments of an event, in the order of its parameters.
class EventArguments {
public:
    explicit EventArguments(const DISPPARAMS& parameters) : parameters_(parameters) {}

    Client operator[](UINT index) const { return Variant::ValueOf(At(index)); }
    // Changes a by-reference argument.
    void Set(UINT index, const Variant& value) const { StoreThrough(At(index), value); }

private:
    const VARIANT& At(UINT index) const { return parameters_.rgvarg[parameters_.cArgs - 1 - index]; }

    const DISPPARAMS& parameters_;
};

// Writes down the control's events as `ShapeAdded(True, 1)`, with the names that its type library gives them.
// An event that does not match its declaration there fails the test.
class EventSink final : public Implements<ComObject, IDispatch> {
public:
    using Handler = std::function<void(const EventArguments&)>;

    // Runs inside the event, after it was written down. A null handler removes the previous one.
    void On(const std::string& event, Handler handler) { handlers_[event] = std::move(handler); }

    // The events since the last call: all of them, or those with the given names.
    Strings Take(const Strings& names = {});

    STDMETHODIMP GetTypeInfoCount(UINT* count) override { return Answer(count, 0); }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* parameters, VARIANT*, EXCEPINFO*, UINT*) override;

private:
    Strings log_;
    std::map<std::string, Handler> handlers_;
};

} // namespace ovk::test
