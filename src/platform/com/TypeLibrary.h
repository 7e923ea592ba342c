#pragma once

#include "platform/com/ComPtr.h"

namespace ovk {

// The type library embedded in this module, whether it is registered or not. Both throw a ComError.
ComPtr<ITypeLib> ModuleTypeLibrary();
ComPtr<ITypeInfo> ModuleTypeInfo(const GUID& guid);

} // namespace ovk
