/*
 * Implements class information and outgoing events for automation objects. Both the enumeration
 * and the search for a connection point go through the virtual ConnectionPoints, so an override
 * changes them together, while FireEvent reaches the sinks of events_ alone.
 */
#include "platform/com/AutomationObject.h"

#include "platform/com/Enumerator.h"
#include "platform/com/TypeLibrary.h"

#include <algorithm>

namespace ovk {

AutomationObject::AutomationObject(const IID& eventsIid) : events_(*this, eventsIid, IID_IDispatch) {}

STDMETHODIMP AutomationObject::GetClassInfo(ITypeInfo** info)
{
    return ComBoundary([&] {
        ITypeInfo*& result = Cleared(info);
        result = ModuleTypeInfo(ClassId()).Detach();
    });
}

STDMETHODIMP AutomationObject::GetGUID(DWORD kind, GUID* guid)
{
    // Other kinds fail with E_INVALIDARG and leave the caller's GUID untouched.
    return kind == GUIDKIND_DEFAULT_SOURCE_DISP_IID ? Answer(guid, events_.Iid()) : E_INVALIDARG;
}

STDMETHODIMP AutomationObject::EnumConnectionPoints(IEnumConnectionPoints** points)
{
    return ComBoundary([&] {
        IEnumConnectionPoints*& result = Cleared(points);
        result = MakeEnumerator<IEnumConnectionPoints>(ConnectionPoints()).Detach();
    });
}

STDMETHODIMP AutomationObject::FindConnectionPoint(REFIID iid, IConnectionPoint** point)
{
    return ComBoundary([&] {
        IConnectionPoint*& result = Cleared(point);
        for (ComPtr<IConnectionPoint>& candidate : ConnectionPoints()) {
            IID offered{};
            if (SUCCEEDED(candidate->GetConnectionInterface(&offered)) && offered == iid) {
                // Detach hands the reference to the caller; the candidates left in the vector are
                // released with it.
                result = candidate.Detach();
                return S_OK;
            }
        }
        return CONNECT_E_NOCONNECTION;
    });
}

std::vector<ComPtr<IConnectionPoint>> AutomationObject::ConnectionPoints()
{
    return {&events_};
}

void AutomationObject::FireEvent(MemberId id, std::vector<Variant> arguments)
{
    // A sink may drop the last outside reference to this object while the loop still uses events_.
    const ComPtr<IDispatch> keepAlive(this);
    // DISPPARAMS wants the last argument first: (x, y) is passed as y, x.
    std::ranges::reverse(arguments);
    events_.ForEachSink<IDispatch>([&](IDispatch& sink) {
        DISPPARAMS parameters{arguments.data(), nullptr, static_cast<UINT>(arguments.size()), 0};
        // What goes wrong in a handler is the host's affair, and must not keep the other sinks from their event.
        sink.Invoke(id.Value, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &parameters, nullptr, nullptr, nullptr);
    });
}

} // namespace ovk
