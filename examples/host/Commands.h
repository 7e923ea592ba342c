#pragma once

#include "Drawing.h"
#include "MenuBar.h"

namespace example {

// The menus of the main window, and what each command asks of the control.
std::vector<MenuItem> MakeMenus(HWND window, Drawing& drawing);

} // namespace example
