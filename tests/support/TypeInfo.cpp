/*
 * Reads the functions of a COM type info through ITypeInfo and reduces each parameter and result
 * type to one VARTYPE. DeclaredMembers walks the function descriptions and has WireType follow
 * pointers and named types recursively.
 */
#include "support/TypeInfo.h"

#include "platform/ScopedValue.h"
#include "platform/com/Bstr.h"
#include "platform/com/ComError.h"

namespace ovk::test {
namespace {

// A pointer to an alias of an enumeration, for example, goes through VT_PTR, TKIND_ALIAS and
// TKIND_ENUM and comes out as VT_BYREF | VT_I4.
VARTYPE WireType(ITypeInfo& info, const TYPEDESC& type)
{
    if (type.vt == VT_PTR) {
        const VARTYPE target = WireType(info, *type.lptdesc);
        return target == VT_DISPATCH ? target : VT_BYREF | target;
    }
    if (type.vt != VT_USERDEFINED)
        return type.vt == VT_INT || type.vt == VT_UI4 ? VARTYPE{VT_I4} : type.vt;

    ComPtr<ITypeInfo> named;
    ThrowIfFailed(info.GetRefTypeInfo(type.hreftype, named.Put()));
    TYPEATTR* attributes = nullptr;
    ThrowIfFailed(named->GetTypeAttr(&attributes));
    // Runs after the recursion below, which still reads tdescAlias from this memory, and before
    // `named` drops its reference.
    const ScopeExit release([&] { named->ReleaseTypeAttr(attributes); });
    if (attributes->typekind == TKIND_ALIAS)
        return WireType(*named, attributes->tdescAlias);
    return attributes->typekind == TKIND_ENUM ? VT_I4 : VT_DISPATCH;
}

} // namespace

std::vector<DeclaredMember> DeclaredMembers(ITypeInfo& info)
{
    std::vector<DeclaredMember> members;
    FUNCDESC* function = nullptr;
    // The first index that fails ends the list, so a type info without functions gives an empty
    // vector.
    for (UINT index = 0; SUCCEEDED(info.GetFuncDesc(index, &function)); ++index) {
        const ScopeExit release([&] { info.ReleaseFuncDesc(function); });
        Bstr name;
        Bstr help;
        ThrowIfFailed(info.GetDocumentation(function->memid, name.Put(), help.Put(), nullptr, nullptr));
        std::vector<VARTYPE> parameters;
        for (SHORT i = 0; i < function->cParams; ++i)
            parameters.push_back(WireType(info, function->lprgelemdescParam[i].tdesc));
        members.push_back({function->memid, name.Text(), function->invkind, parameters,
                           WireType(info, function->elemdescFunc.tdesc), help.Text()});
    }
    return members;
}

} // namespace ovk::test
