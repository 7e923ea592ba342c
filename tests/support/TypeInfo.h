#pragma once

#include "platform/com/ComPtr.h"

#include <string>
#include <vector>

namespace ovk::test {

// A method or property accessor as a type library declares it.
struct DeclaredMember {
    DISPID Id;
    std::string Name;
    INVOKEKIND Kind;
    // As they travel: an alias or an enumeration as its number type, a pointer to a value with VT_BYREF.
    std::vector<VARTYPE> Parameters;
    VARTYPE Result;
    std::string Help;
};

std::vector<DeclaredMember> DeclaredMembers(ITypeInfo& info);

} // namespace ovk::test
