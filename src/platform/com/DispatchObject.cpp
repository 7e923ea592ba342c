#include "platform/com/DispatchObject.h"

#include "platform/com/Bstr.h"
#include "platform/com/TypeLibrary.h"

#include <algorithm>

namespace ovk {

STDMETHODIMP DispatchObject::GetTypeInfoCount(UINT* count)
{
    return Answer(count, 1);
}

STDMETHODIMP DispatchObject::GetTypeInfo(UINT index, LCID, ITypeInfo** info)
{
    return ComBoundary([&] {
        ITypeInfo*& result = Cleared(info);
        if (index != 0)
            throw ComError(DISP_E_BADINDEX);
        result = ModuleTypeInfo(Table().Iid()).Detach();
    });
}

STDMETHODIMP DispatchObject::GetIDsOfNames(REFIID reserved, LPOLESTR* names, UINT count, LCID, DISPID* ids)
{
    return ComBoundary([&] {
        if (reserved != IID_NULL)
            return DISP_E_UNKNOWNINTERFACE;
        if (!names || !ids || count == 0 || !names[0])
            return E_INVALIDARG;

        std::fill_n(ids, count, DISPID_UNKNOWN);
        const DispatchMember* member = Table().Find(ToAnsi(names[0]));
        if (!member)
            return DISP_E_UNKNOWNNAME;
        const HRESULT result = count > 1 ? NameParameters(*member, names, count, ids) : S_OK;
        ids[0] = member->Id;
        return result;
    });
}

// Only the type library knows what the parameters are called.
HRESULT DispatchObject::NameParameters(const DispatchMember& member, LPOLESTR* names, UINT count, DISPID* ids) const
{
    std::wstring libraryName = ToWide(member.Names.LibraryName);
    std::vector<LPOLESTR> libraryNames(names, names + count);
    libraryNames[0] = libraryName.data();
    return ModuleTypeInfo(Table().Iid())->GetIDsOfNames(libraryNames.data(), count, ids);
}

STDMETHODIMP DispatchObject::Invoke(DISPID id, REFIID reserved, LCID locale, WORD flags, DISPPARAMS* parameters,
                                    VARIANT* result, EXCEPINFO* exception, UINT* blamed)
{
    // The client may drop its last reference in an event that the member fires.
    const ComPtr<IDispatch> keepAlive(this);
    const auto invoke = [&] {
        if (reserved != IID_NULL)
            return DISP_E_UNKNOWNINTERFACE;
        const bool isPut = (flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) != 0;
        const DispatchMember* member = Table().Find(id);
        if (!member || (isPut && !member->Put) || (!isPut && !(flags & (DISPATCH_METHOD | DISPATCH_PROPERTYGET))))
            return DISP_E_MEMBERNOTFOUND;

        DispatchArguments arguments(Required(parameters), isPut, blamed);
        if (isPut) {
            member->Put(*this, arguments);
            return S_OK;
        }

        if (result)
            VariantInit(result);
        if (!member->IsMethod && !member->HasParameters && parameters->cArgs > 0) {
            // In `page.Shapes(1)` a script leaves it to us to hand the index on to the collection's default member.
            const DISPPARAMS none{};
            DispatchArguments noArguments(none, false, nullptr);
            const Variant object = member->Call(*this, noArguments);
            if (object.vt != VT_DISPATCH || !object.pdispVal)
                return DISP_E_BADPARAMCOUNT;
            const HRESULT status =
                object.pdispVal->Invoke(DISPID_VALUE, IID_NULL, locale, flags, parameters, result, exception, blamed);
            return status == DISP_E_MEMBERNOTFOUND ? DISP_E_BADPARAMCOUNT : status;
        }

        Variant value = member->Call(*this, arguments);
        if (result)
            *result = value.Detach();
        return S_OK;
    };
    return ComBoundary(invoke, exception);
}

IUnknown* DispatchObject::FindInterface(REFIID iid)
{
    IUnknown* const found = Implements::FindInterface(iid);
    return found || iid != Table().Iid() ? found : this;
}

} // namespace ovk
