#include "platform/com/ConnectionPoint.h"

#include "platform/com/Enumerator.h"

#include <algorithm>

namespace ovk {

ConnectionPoint::ConnectionPoint(IConnectionPointContainer& container, const IID& iid, const IID& fallback)
    : container_(container), iid_(iid), fallback_(fallback)
{
}

STDMETHODIMP ConnectionPoint::QueryInterface(REFIID iid, void** object)
{
    if (!object)
        return E_POINTER;
    *object = iid == IID_IUnknown || iid == IID_IConnectionPoint ? ComPtr<IConnectionPoint>(this).Detach() : nullptr;
    return *object ? S_OK : E_NOINTERFACE;
}

STDMETHODIMP ConnectionPoint::GetConnectionInterface(IID* iid)
{
    return Answer(iid, iid_);
}

STDMETHODIMP ConnectionPoint::GetConnectionPointContainer(IConnectionPointContainer** container)
{
    return container_.QueryInterface(IID_IConnectionPointContainer, reinterpret_cast<void**>(container));
}

STDMETHODIMP ConnectionPoint::Advise(IUnknown* sink, DWORD* cookie)
{
    return ComBoundary([&] {
        DWORD& result = Cleared(cookie);
        ComPtr<IUnknown> outgoing;
        if (FAILED(Required(sink).QueryInterface(iid_, outgoing.PutVoid())) &&
            FAILED(sink->QueryInterface(fallback_, outgoing.PutVoid())))
            return CONNECT_E_CANNOTCONNECT;
        connections_.push_back({outgoing, ++lastCookie_});
        result = lastCookie_;
        return S_OK;
    });
}

STDMETHODIMP ConnectionPoint::Unadvise(DWORD cookie)
{
    const auto found = std::ranges::find(connections_, cookie, &Connection::Cookie);
    if (found == connections_.end())
        return CONNECT_E_NOCONNECTION;
    // Released only once the list is in order again: the sink's destructor may call back.
    const Connection leaving = std::move(*found);
    connections_.erase(found);
    return S_OK;
}

STDMETHODIMP ConnectionPoint::EnumConnections(IEnumConnections** connections)
{
    return ComBoundary([&] {
        IEnumConnections*& result = Cleared(connections);
        result = MakeEnumerator<IEnumConnections>(connections_).Detach();
    });
}

bool ConnectionPoint::IsConnected(DWORD cookie) const
{
    return std::ranges::find(connections_, cookie, &Connection::Cookie) != connections_.end();
}

} // namespace ovk
