#pragma once

#include "platform/com/ComPtr.h"

#include <vector>

namespace ovk {

// One outgoing interface of an object. It is a member of its container and shares the container's lifetime.
class ConnectionPoint final : public IConnectionPoint {
public:
    // A sink that lacks `iid` is asked for `fallback`: sinks of a dispatch interface often answer IDispatch only.
    ConnectionPoint(IConnectionPointContainer& container, const IID& iid, const IID& fallback);
    ConnectionPoint(const ConnectionPoint&) = delete;
    ConnectionPoint& operator=(const ConnectionPoint&) = delete;

    const IID& Iid() const { return iid_; }

    // Sinks may connect and disconnect meanwhile; one that has left is not called any more.
    template <class Sink, class Call>
    void ForEachSink(Call call) const
    {
        for (const Connection& connection : std::vector(connections_)) {
            if (IsConnected(connection.Cookie))
                call(*static_cast<Sink*>(connection.Sink.Get()));
        }
    }

    STDMETHODIMP QueryInterface(REFIID iid, void** object) override;
    STDMETHODIMP_(ULONG) AddRef() override { return container_.AddRef(); }
    STDMETHODIMP_(ULONG) Release() override { return container_.Release(); }

    STDMETHODIMP GetConnectionInterface(IID* iid) override;
    STDMETHODIMP GetConnectionPointContainer(IConnectionPointContainer** container) override;
    STDMETHODIMP Advise(IUnknown* sink, DWORD* cookie) override;
    STDMETHODIMP Unadvise(DWORD cookie) override;
    STDMETHODIMP EnumConnections(IEnumConnections** connections) override;

private:
    struct Connection {
        CONNECTDATA Detach() { return {Sink.Detach(), Cookie}; }

        ComPtr<IUnknown> Sink; // the outgoing interface itself
        DWORD Cookie;
    };

    bool IsConnected(DWORD cookie) const;

    IConnectionPointContainer& container_;
    IID iid_;
    IID fallback_;
    std::vector<Connection> connections_;
    DWORD lastCookie_ = 0;
};

} // namespace ovk
