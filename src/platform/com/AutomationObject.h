#pragma once

#include "platform/com/ConnectionPoint.h"
#include "platform/com/DispatchObject.h"

#include <vector>

namespace ovk {

// A dispatch object with a coclass in the type library and a connection point for its events.
class AutomationObject : public Implements<DispatchObject, IProvideClassInfo2, IConnectionPointContainer> {
public:
    // An object that never fires anything has no event interface.
    explicit AutomationObject(const IID& eventsIid = GUID_NULL);

    virtual const CLSID& ClassId() const = 0;

    STDMETHODIMP GetClassInfo(ITypeInfo** info) override;
    STDMETHODIMP GetGUID(DWORD kind, GUID* guid) override;

    STDMETHODIMP EnumConnectionPoints(IEnumConnectionPoints** points) override;
    STDMETHODIMP FindConnectionPoint(REFIID iid, IConnectionPoint** point) override;

protected:
    virtual std::vector<ComPtr<IConnectionPoint>> ConnectionPoints();

    // Calls every sink. The arguments are in the order of the event's parameters.
    void FireEvent(MemberId id, std::vector<Variant> arguments = {});

private:
    ConnectionPoint events_;
};

} // namespace ovk
