#pragma once

#include "platform/Win32.h"

#include <string>

namespace ovk {

// The module that this code is linked into, which also holds its resources.
HINSTANCE ModuleInstance();
std::string ModuleFileName();

// Empty when there is no such string.
std::string LoadResourceString(UINT id);

// Shared by the system; never destroyed.
HCURSOR LoadResourceCursor(UINT id);

} // namespace ovk
