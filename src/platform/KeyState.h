#pragma once

// The state of keys and buttons at this moment, whatever messages are still waiting.

#include "platform/Win32.h"

namespace ovk {

inline bool IsKeyDown(int virtualKey)
{
    return GetAsyncKeyState(virtualKey) < 0;
}

// The primary button, which a left-handed user has on the right.
inline bool IsMouseButtonDown()
{
    return IsKeyDown(GetSystemMetrics(SM_SWAPBUTTON) ? VK_RBUTTON : VK_LBUTTON);
}

} // namespace ovk
