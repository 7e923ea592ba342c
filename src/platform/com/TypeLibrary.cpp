#include "platform/com/TypeLibrary.h"

#include "platform/Resources.h"
#include "platform/com/Bstr.h"
#include "platform/com/ComError.h"

namespace ovk {

ComPtr<ITypeLib> ModuleTypeLibrary()
{
    ComPtr<ITypeLib> library;
    ThrowIfFailed(LoadTypeLibEx(ToWide(ModuleFileName()).c_str(), REGKIND_NONE, library.Put()));
    return library;
}

ComPtr<ITypeInfo> ModuleTypeInfo(const GUID& guid)
{
    ComPtr<ITypeInfo> info;
    ThrowIfFailed(ModuleTypeLibrary()->GetTypeInfoOfGuid(guid, info.Put()));
    return info;
}

} // namespace ovk
