#pragma once

// The registry entries of this module's classes and type library. Failures are thrown as a ComError.

#include "platform/com/Com.h"

#include <string>

namespace ovk {

// An apartment-threaded class that this module serves.
void RegisterComClass(const CLSID& classId, const std::string& progId, const std::string& typeName);

// What containers need to know of a class that is a control.
void RegisterControlClass(const CLSID& classId, DWORD miscStatus, UINT toolboxBitmap);

// Succeeds for a class that is not registered.
void UnregisterComClass(const CLSID& classId, const std::string& progId);

void RegisterTypeLibrary();
// Fails when the library is not registered.
void UnregisterTypeLibrary();

} // namespace ovk
