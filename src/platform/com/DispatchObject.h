#pragma once

#include "platform/com/ComObject.h"
#include "platform/com/DispatchTable.h"

namespace ovk {

// IDispatch over a table. The object also answers to the IID of its dispatch interface.
class DispatchObject : public Implements<ComObject, IDispatch> {
public:
    virtual const DispatchTable& Table() const = 0;

    STDMETHODIMP GetTypeInfoCount(UINT* count) override;
    STDMETHODIMP GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override;
    STDMETHODIMP GetIDsOfNames(REFIID reserved, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override;
    STDMETHODIMP Invoke(DISPID id, REFIID reserved, LCID locale, WORD flags, DISPPARAMS* parameters, VARIANT* result,
                        EXCEPINFO* exception, UINT* blamed) override;

protected:
    IUnknown* FindInterface(REFIID iid) override;

private:
    HRESULT NameParameters(const DispatchMember& member, LPOLESTR* names, UINT count, DISPID* ids) const;
};

} // namespace ovk
