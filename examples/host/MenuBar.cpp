/*
 * Turns a tree of menu items into a Windows menu and runs the commands in it. Fill copies the
 * commands into one list, and a command's place there, counted from 1, is its menu identifier.
 * Clicks and keys both end in WM_COMMAND, which the window hands back to Run.
 */
#include "MenuBar.h"

#include <algorithm>

namespace example {
namespace {

bool IsDown(int key)
{
    return GetKeyState(key) < 0;
}

bool IsAvailable(const MenuItem& command)
{
    return !command.IsEnabled || command.IsEnabled();
}

// As a menu shows it. Empty but for a letter or digit with Ctrl.
std::string ShortcutOf(const MSG& message)
{
    const WPARAM key = message.wParam;
    const bool isLetterOrDigit = (key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9');
    // Ctrl with Alt is left out, for AltGr reports itself that way and types characters on many
    // keyboards.
    if (message.message != WM_KEYDOWN || !isLetterOrDigit || !IsDown(VK_CONTROL) || IsDown(VK_MENU))
        return {};
    return std::string(IsDown(VK_SHIFT) ? "\tCtrl+Shift+" : "\tCtrl+") + static_cast<char>(key);
}

} // namespace

MenuBar::MenuBar(HWND window, const std::vector<MenuItem>& menus) : window_(window)
{
    SetMenu(window, Fill(CreateMenu(), menus));
}

void MenuBar::Update(HMENU menu) const
{
    // Separators and submenus yield identifiers that Find rejects, 0 and the largest UINT.
    for (int position = 0; position < GetMenuItemCount(menu); ++position) {
        const UINT id = GetMenuItemID(menu, position);
        if (const MenuItem* command = Find(id)) {
            EnableMenuItem(menu, id, IsAvailable(*command) ? MF_ENABLED : MF_GRAYED);
            CheckMenuItem(menu, id, command->IsChecked && command->IsChecked() ? MF_CHECKED : MF_UNCHECKED);
        }
    }
}

void MenuBar::Run(UINT id) const
{
    // Asked again here, because a shortcut comes without Update having greyed anything.
    if (const MenuItem* command = Find(id); command && IsAvailable(*command))
        command->Run();
}

bool MenuBar::PreTranslate(const MSG& message) const
{
    const std::string shortcut = ShortcutOf(message);
    if (shortcut.empty())
        return false;
    const auto command =
        std::ranges::find_if(commands_, [&](const MenuItem& item) { return item.Text.ends_with(shortcut); });
    if (command == commands_.end())
        return false;
    // The key counts as taken even when Run finds the command unavailable.
    SendMessageA(window_, WM_COMMAND, command - commands_.begin() + 1, 0);
    return true;
}

HMENU MenuBar::Fill(HMENU menu, const std::vector<MenuItem>& items)
{
    for (const MenuItem& item : items) {
        if (item.Text.empty()) {
            AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
        } else if (item.Run) {
            // Stored first, so that the new size is the identifier: the third command gets 3.
            commands_.push_back(item);
            AppendMenuA(menu, MF_STRING, commands_.size(), item.Text.c_str());
        } else {
            const HMENU submenu = Fill(CreatePopupMenu(), item.Items);
            AppendMenuA(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(submenu), item.Text.c_str());
        }
    }
    return menu;
}

const MenuItem* MenuBar::Find(UINT id) const
{
    return id >= 1 && id <= commands_.size() ? &commands_[id - 1] : nullptr;
}

} // namespace example
